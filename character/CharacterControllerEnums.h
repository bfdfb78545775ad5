/*
 * Defines the movement controller's enumerations with fixed 32-bit values, and gives three of them
 * an EnumRange overload returning the first and last valid value.
 */
#pragma once
#include <cstdint>
#include <utility>

// States of the movement controller and its tuning choices.
enum class CharacterState : int32_t { Default = 0, Climbing = 1, FullRootMotion = 2 };

enum class ClimbingState : int32_t { Anchoring = 0, Climbing = 1, DeAnchoring = 2 };

enum class OrientationMethod : int32_t { TowardsCamera = 0, TowardsMovement = 1 };

enum class BonusOrientationMethod : int32_t {
    None = 0,
    TowardsGravity = 1,
    TowardsGroundSlopeAndGravity = 2
};

// Loading refuses values outside these ranges.
constexpr std::pair<CharacterState, CharacterState> EnumRange(CharacterState) {
    // The parameter's type alone selects the overload. Both ends are inclusive, so 0 to 2 pass
    // here; an enumerator added after the last one must also replace it here.
    return {CharacterState::Default, CharacterState::FullRootMotion};
}
constexpr std::pair<OrientationMethod, OrientationMethod> EnumRange(OrientationMethod) {
    return {OrientationMethod::TowardsCamera, OrientationMethod::TowardsMovement};
}
constexpr std::pair<BonusOrientationMethod, BonusOrientationMethod> EnumRange(BonusOrientationMethod) {
    return {BonusOrientationMethod::None, BonusOrientationMethod::TowardsGroundSlopeAndGravity};
}
