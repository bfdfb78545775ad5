#pragma once
#include "engine/ui/Graphic.h"

// An invisible area that still takes the pointer: it draws nothing (headless runs draw nothing
// anyway), and as a graphic it is a raycast target.
class Empty4Raycast : public engine::Graphic {};
