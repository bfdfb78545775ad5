#pragma once
#include <cstdint>
#include <utility>

// Where something lies relative to a character. Hit classification yields only Front, Front_R,
// Back and Front_L (or None for an undefined angle).
enum class Dir_Type : int32_t {
    None = 0,
    Left = 1,
    Right = 2,
    Front = 3,
    Back = 4,
    Front_L = 5,
    Front_R = 6,
    Back_L = 7,
    Back_R = 8,
    LastDir = 9,
};
constexpr std::pair<Dir_Type, Dir_Type> EnumRange(Dir_Type) {
    return {Dir_Type::None, Dir_Type::LastDir};
}
