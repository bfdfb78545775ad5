#pragma once
#include <cstdint>

// An authored event is an opener with a matching closer at its end time, or a single event.
enum class AnimtionEventType : std::int32_t { continued = 0, single = 1 };
