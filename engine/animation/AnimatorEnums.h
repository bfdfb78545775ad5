/*
 * Holds the text hash and the numbered enumerations that the animation code shares. The hash is
 * constexpr, so a literal name can be hashed at compile time.
 */
#pragma once
#include <cstdint>
#include <string_view>
#include <utility>

namespace engine {

// The hash by which states, tags and parameters are also found (32-bit FNV-1a of the text).
constexpr int AnimatorHash(std::string_view text) {
    uint32_t h = 2166136261u;
    for (char c : text) {
        // The cast keeps a byte above 127 from sign-extending into the upper bits where char is
        // signed, which would give another hash for the same text.
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    // Results can be negative: empty text keeps the start value 2166136261, which comes out as
    // -2128831035.
    return static_cast<int>(h);
}

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };
enum class AnimatorConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };
enum class AnimatorLayerBlendingMode { Override = 0, Additive = 1 };
enum class AnimatorUpdateMode { Normal = 0, UnscaledTime = 2 };
// Loading refuses values outside this range.
constexpr std::pair<AnimatorUpdateMode, AnimatorUpdateMode> EnumRange(AnimatorUpdateMode) {
    return {AnimatorUpdateMode::Normal, AnimatorUpdateMode::UnscaledTime};
}
// These values index HumanoidIKRequest::goals, so they must stay within 0 to 3.
enum class AvatarIKGoal { LeftFoot = 0, RightFoot = 1, LeftHand = 2, RightHand = 3 };
enum class HumanBodyBones {
    Hips,
    LeftUpperLeg,
    RightUpperLeg,
    LeftLowerLeg,
    RightLowerLeg,
    LeftFoot,
    RightFoot,
    Spine,
    Chest,
    Neck,
    Head,
    LeftShoulder,
    RightShoulder,
    LeftUpperArm,
    RightUpperArm,
    LeftLowerArm,
    RightLowerArm,
    LeftHand,
    RightHand,
    LeftToes,
    RightToes,
    UpperChest,
    LastBone
};

}  // namespace engine
