/*
 * Turns root motion keys into the movement between two clip times. Delta asks Cumulative for the
 * offset reached at each end and subtracts, adding whole cycles for looping clips. Cumulative
 * interpolates offset keys directly but integrates velocity keys, so only the latter depend on the
 * clip's length.
 */
#include "engine/animation/RootMotionCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

bool RootMotionCurve::movesPosition() const {
    for (const Key& k : keys)
        if (k.position.x != 0 || k.position.y != 0 || k.position.z != 0) return true;
    return false;
}

bool RootMotionCurve::turns() const {
    for (const Key& k : keys)
        if (k.yaw != 0) return true;
    return false;
}

void RootMotionCurve::Cumulative(float t, float length, Vector3& position, float& yaw) const {
    position = Vector3();
    yaw = 0;
    if (keys.empty()) return;
    if (mode == Mode::Offset) {
        // From here on t lies after the first key, so the loop always has a key before t to start
        // from.
        if (t <= keys.front().time) {
            position = keys.front().position;
            yaw = keys.front().yaw;
            return;
        }
        for (size_t i = 1; i < keys.size(); ++i) {
            const Key& a = keys[i - 1];
            const Key& b = keys[i];
            if (t <= b.time) {
                float span = b.time - a.time;
                float f = span > 0 ? (t - a.time) / span : 1.0f;
                position = a.position + (b.position - a.position) * f;
                yaw = a.yaw + (b.yaw - a.yaw) * f;
                return;
            }
        }
        position = keys.back().position;
        yaw = keys.back().yaw;
        return;
    }
    // Velocity keys: integrate the piecewise-linear velocity exactly (trapezoids), in seconds.
    Vector3 sumP;
    float sumY = 0;
    // Starting at time 0 with the first key's velocity makes the stretch before that key count at
    // a constant rate.
    float prevT = 0;
    Vector3 prevP = keys.front().position;
    float prevY = keys.front().yaw;
    auto addSegment = [&](float toT, const Vector3& toP, float toY) {
        float span = std::min(toT, t) - prevT;
        // A key at time 0, or at the same time as the one before, adds no area.
        if (span <= 0) return;
        float full = toT - prevT;
        float f = full > 0 ? span / full : 1.0f;
        Vector3 endP = prevP + (toP - prevP) * f;
        float endY = prevY + (toY - prevY) * f;
        sumP = sumP + (prevP + endP) * (0.5f * span);
        sumY += (prevY + endY) * 0.5f * span;
    };
    for (const Key& k : keys) {
        addSegment(k.time, k.position, k.yaw);
        prevT = std::max(prevT, k.time);
        prevP = k.position;
        prevY = k.yaw;
        if (prevT >= t) break;
    }
    if (prevT < t) addSegment(t, prevP, prevY);
    // The sum is over normalised time, so length turns it into metres. Velocity rising from 0 to 2
    // over a 4-second clip gives, at t 0.5, (0 + 1) * 0.25 = 0.25, times 4 = 1 metre.
    position = sumP * length;
    yaw = sumY * length;
}

void RootMotionCurve::Delta(float t0, float t1, float length, bool loop, Vector3& position,
                            float& yaw) const {
    position = Vector3();
    yaw = 0;
    // Written as a negation so that a NaN time also gives no movement, as equal or backward times
    // do.
    if (keys.empty() || !(t1 > t0)) return;
    Vector3 p0, p1;
    float y0 = 0, y1 = 0;
    if (!loop) {
        Cumulative(std::clamp(t0, 0.0f, 1.0f), length, p0, y0);
        Cumulative(std::clamp(t1, 0.0f, 1.0f), length, p1, y1);
        position = p1 - p0;
        yaw = y1 - y0;
        return;
    }
    float c0 = std::floor(t0), c1 = std::floor(t1);
    Cumulative(t0 - c0, length, p0, y0);
    Cumulative(t1 - c1, length, p1, y1);
    Vector3 start, end;
    float ys = 0, ye = 0;
    Cumulative(0, length, start, ys);
    Cumulative(1, length, end, ye);
    float cycles = c1 - c0;
    // For an offset running from 0 to 2 metres, going from 0.75 to 1.25 gives 0.5 - 1.5 + 2 * 1 =
    // 1 metre.
    position = p1 - p0 + (end - start) * cycles;
    yaw = y1 - y0 + (ye - ys) * cycles;
}

}  // namespace engine
