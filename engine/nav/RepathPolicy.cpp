/*
 * Decides when a new path is due by comparing the present time and destination with those stored
 * at the last request. A caller must report its requests through DidRecalculatePath, or the policy
 * goes on measuring from an older one.
 */
#include "engine/nav/RepathPolicy.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace engine {

bool RepathPolicy::ShouldRecalculatePath(const Vector3& position, float radius,
                                         const Vector3& destination) const {
    return ShouldRecalculatePath(position, radius, destination, Time::timeAsDouble());
}

bool RepathPolicy::ShouldRecalculatePath(const Vector3& position, float radius, const Vector3& destination,
                                         double time) const {
    double elapsed = time - lastRepathTime_;
    switch (mode) {
        case Mode::Never:
            return false;
        case Mode::EveryNSeconds:
            return elapsed >= period;
        case Mode::Dynamic: {
            if (elapsed >= maximumPeriod) return true;
            if (elapsed < period) return false;
            float moved = Vector3::Distance(destination, lastDestination_);
            // An infinite or NaN distance cannot be weighed against the remaining way, so it
            // counts as moved.
            if (!std::isfinite(moved)) return true;
            float remaining = std::max(Vector3::Distance(position, destination) - radius, 0.0f);
            // An agent of radius 0.5 at distance 10.5 has 10 left; with sensitivity 10 the
            // threshold is 1, so a move of 1.5 repaths and one of 0.8 does not.
            return moved > remaining / std::max(sensitivity, 1e-3f);
        }
    }
    return false;
}

void RepathPolicy::DidRecalculatePath(const Vector3& destination) {
    DidRecalculatePath(destination, Time::timeAsDouble());
}

void RepathPolicy::DidRecalculatePath(const Vector3& destination, double time) {
    lastRepathTime_ = time;
    lastDestination_ = destination;
}

void RepathPolicy::Reset() {
    // Infinite elapsed time makes both timed modes due at once.
    lastRepathTime_ = -std::numeric_limits<double>::infinity();
    lastDestination_ = Vector3(std::numeric_limits<float>::infinity(), 0, 0);
}

void RepathPolicy::Fields(FieldVisitor& v) {
    int m = static_cast<int>(mode);
    v("mode", m);
    // A loaded number such as 7 names no mode; clamping turns it into 2, Dynamic.
    if (v.Loading()) mode = static_cast<Mode>(std::clamp(m, 0, 2));
    v("period", period);
    v("maximumPeriod", maximumPeriod);
    v("sensitivity", sensitivity);
}

}  // namespace engine
