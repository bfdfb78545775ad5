#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

// Where a path request is in its life.
enum class PathState {
    Created,      // built, not yet handed to a requester
    Calculating,  // queued or being searched
    Returned,     // finished: corners or an error
};

// A point-to-point path request and, once returned, its result. Holders claim a path while they
// use it and release it when done; a path is never reused while claimed.
class NavPath {
public:
    // A new unstarted request from `start` to `end`.
    static std::shared_ptr<NavPath> Construct(const Vector3& start, const Vector3& end);

    Vector3 startPoint;  // as requested
    Vector3 endPoint;    // as requested
    // The corners from start to end, both projected onto the mesh; empty after an error.
    std::vector<Vector3> vectorPath;

    PathState state() const { return state_; }
    bool IsDone() const { return state_ == PathState::Returned; }
    bool error() const { return error_; }
    const std::string& errorLog() const { return errorLog_; }

    // Claims and releases are counted per owner; releasing a claim that was not made is refused
    // with an error in the log.
    void Claim(const void* owner);
    void Release(const void* owner);
    int claimCount() const { return static_cast<int>(claims_.size()); }
    bool ClaimedBy(const void* owner) const;

    // Used by the requester as the path moves through its life.
    void MarkCalculating() { state_ = PathState::Calculating; }
    void Succeed(std::vector<Vector3> corners);
    void Fail(std::string message);

private:
    PathState state_ = PathState::Created;
    bool error_ = false;
    std::string errorLog_;
    std::vector<const void*> claims_;
};

using NavPathPtr = std::shared_ptr<NavPath>;

}  // namespace engine
