#pragma once
#include "engine/core/Behaviour.h"

// The hit-shake trigger of a character; referenced by the character, not driven here.
class GrimTestHitReactionTrigger : public engine::Behaviour {};
