/*
 * Converts between positions and the directions around a transform, and reads the first-entry flag
 * of the current archive. A hit position is flattened into the plane across the up axis, then
 * sorted into one of four 90-degree sectors by its signed angle. The reverse conversion combines
 * the forward and right axes and also handles the remaining directions.
 */
#include "foundation/GameCommon.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

using engine::Vector3;

Dir_Type GameCommon::GetDirTypeByHitPos(const engine::Transform* currentTf, const Vector3& hitpos) {
    if (!currentTf) return Dir_Type::None;
    Vector3 up = currentTf->up();
    Vector3 to = hitpos - currentTf->position();
    float upSqr = Vector3::Dot(up, up);
    // Removes the part along the up axis: with up (0,1,0), an offset of (1,2,0) becomes (1,0,0).
    // Dividing by the squared length allows for an up vector that isn't of unit length.
    if (upSqr >= FLT_MIN) to = to - up * (Vector3::Dot(to, up) / upSqr);
    return DirType(currentTf, currentTf->forward(), to);
}

Dir_Type GameCommon::DirType(const engine::Transform* currentTf, const Vector3& forward, const Vector3& to) {
    if (!currentTf) return Dir_Type::None;
    float root = std::sqrt(Vector3::Dot(forward, forward) * Vector3::Dot(to, to));
    float angle = 0;
    // A vector with almost no length has no angle; it keeps 0 and counts as Front. The clamp stops
    // rounding from pushing the cosine past 1, where acos gives NaN.
    if (!(root < 1e-15f))
        angle = std::acos(std::clamp(Vector3::Dot(forward, to) / root, -1.0f, 1.0f)) * 57.29578f;
    // The angle itself has no side, so the cross product supplies it. Forward (0,0,1), to (1,0,0)
    // and up (0,1,0) give +90, which is Front_R.
    float sign = Vector3::Dot(Vector3::Cross(forward, to), currentTf->up()) >= 0 ? 1.0f : -1.0f;
    float a = sign * angle;
    if (a > -45 && a <= 45) return Dir_Type::Front;
    if (a > 45 && a <= 135) return Dir_Type::Front_R;
    if (a > 135 || a <= -135) return Dir_Type::Back;
    if (a > -135 && a <= -45) return Dir_Type::Front_L;
    // Reached only when the angle is NaN, since the sectors above cover the whole circle.
    return Dir_Type::None;
}

Vector3 GameCommon::GetDirByDir_TypeAndTf(const engine::Transform* tf, Dir_Type dirType, float mult) {
    if (!tf) {
        engine::Log::Error("当前没有这个方位");
        return Vector3::zero();
    }
    Vector3 f = tf->forward();
    Vector3 r = tf->right();
    Vector3 dir;
    switch (dirType) {
        case Dir_Type::Left:
            dir = -r;
            break;
        case Dir_Type::Right:
            dir = r;
            break;
        case Dir_Type::Front:
            dir = f;
            break;
        case Dir_Type::Back:
            dir = -f;
            break;
        case Dir_Type::Front_L:
            dir = f - r;
            break;
        case Dir_Type::Front_R:
            dir = f + r;
            break;
        case Dir_Type::Back_L:
            dir = -f - r;
            break;
        case Dir_Type::Back_R:
            dir = r - f;
            break;
        default:
            engine::Log::Error("当前没有这个方位");
            return tf->position();
    }
    return dir * mult;
}

Dir_Type GameCommon::GetRandDirType() {
    // Holds only while the eight directions have the values 1 to 8 and Range leaves out its upper
    // end.
    return static_cast<Dir_Type>(engine::Random::Range(1, 9));
}

bool GameCommon::IsFirstEnterGame() {
    std::optional<std::string> entry = firstEnterGameEntry ? firstEnterGameEntry() : std::nullopt;
    if (!entry) {
        engine::Log::Error("IsFirstEnterGame: no current archive holds the first-entry value");
        return false;
    }
    try {
        size_t used = 0;
        int value = std::stoi(*entry, &used);
        // `used` must reach the end of the text, so "1x" is false even though stoi reads a 1 from
        // it.
        return used == entry->size() && value == 1;
    } catch (const std::exception&) {
        engine::Log::Error("IsFirstEnterGame: the first-entry value '{0}' is not a number", *entry);
        return false;
    }
}
