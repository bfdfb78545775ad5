#pragma once
#include "engine/core/Behaviour.h"

// The guard volume of a character; found by the character's set-up by child path.
class DefenseColliderHelp : public engine::Behaviour {};
