#pragma once
#include <utility>

namespace engine {

// What an agent does once it is within its arrival distance of the destination.
enum class CloseToDestinationMode { Stop = 0, ContinueToExactDestination = 1 };

constexpr std::pair<CloseToDestinationMode, CloseToDestinationMode> EnumRange(CloseToDestinationMode) {
    return {CloseToDestinationMode::Stop, CloseToDestinationMode::ContinueToExactDestination};
}

}  // namespace engine
