#pragma once
#include <limits>

#include "engine/core/FieldVisitor.h"
#include "engine/math/Vector3.h"

namespace engine {

// Says when an agent following a path should ask for a new one. Times are the world's game time.
class RepathPolicy {
public:
    enum class Mode {
        Never,          // only explicit requests
        EveryNSeconds,  // every `period` seconds
        // At most every `period` seconds, when the destination moved by more than 1/sensitivity
        // of the remaining distance (beyond the agent's radius); at least every `maximumPeriod`.
        Dynamic,
    };

    Mode mode = Mode::Dynamic;
    float period = 0.5f;
    float maximumPeriod = 2.0f;
    float sensitivity = 10.0f;

    // Whether a new path is due for an agent at `position` with `radius` heading to `destination`.
    bool ShouldRecalculatePath(const Vector3& position, float radius, const Vector3& destination) const;
    bool ShouldRecalculatePath(const Vector3& position, float radius, const Vector3& destination,
                               double time) const;
    // A path was requested for `destination` (now, or at `time`).
    void DidRecalculatePath(const Vector3& destination);
    void DidRecalculatePath(const Vector3& destination, double time);
    // Forgets the last request: the next question answers as for a new agent.
    void Reset();

    double lastRepathTime() const { return lastRepathTime_; }

    void Fields(FieldVisitor& v);

private:
    double lastRepathTime_ = -std::numeric_limits<double>::infinity();
    Vector3 lastDestination_{std::numeric_limits<float>::infinity(), 0, 0};
};

}  // namespace engine
