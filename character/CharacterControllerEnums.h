#pragma once
#include <cstdint>

// States of the movement controller and its tuning choices.
enum class CharacterState : int32_t { Default = 0, Climbing = 1, FullRootMotion = 2 };

enum class ClimbingState : int32_t { Anchoring = 0, Climbing = 1, DeAnchoring = 2 };

enum class OrientationMethod : int32_t { TowardsCamera = 0, TowardsMovement = 1 };

enum class BonusOrientationMethod : int32_t {
    None = 0,
    TowardsGravity = 1,
    TowardsGroundSlopeAndGravity = 2
};
