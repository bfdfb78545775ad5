#pragma once
#include "engine/core/Behaviour.h"

// The execution or back-stab volume of a character; found by the character's set-up by child path.
class ExecuteColliderHelp : public engine::Behaviour {};
