#pragma once
#include <cstdint>
#include <utility>

// Locomotion sub-state of a character's animator.
enum class LockMoveState : std::int32_t {
    Idle = 0,
    Fast = 1,
    Front = 2,
    LockFront = 3,
    LockBack = 4,
    LockRight = 5,
    LockLeft = 6,
    LockFrontRight = 7,
    LockFrontLeft = 8,
    LockBackRight = 9,
    LockBackLeft = 10,
};
// Loading refuses values outside this range.
constexpr std::pair<LockMoveState, LockMoveState> EnumRange(LockMoveState) {
    return {LockMoveState::Idle, LockMoveState::LockBackLeft};
}
