/*
 * Carries a path request from construction to its result: Succeed and Fail both end in the
 * Returned state, each clearing what the other would leave behind, while claims are a list of
 * owner pointers that are compared but not dereferenced.
 */
#include "engine/nav/NavPath.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

std::shared_ptr<NavPath> NavPath::Construct(const Vector3& start, const Vector3& end) {
    auto path = std::make_shared<NavPath>();
    path->startPoint = start;
    path->endPoint = end;
    return path;
}

void NavPath::Claim(const void* owner) {
    claims_.push_back(owner);
}

// Removes one matching entry, so an owner that claimed twice must release twice.
void NavPath::Release(const void* owner) {
    auto it = std::find(claims_.begin(), claims_.end(), owner);
    if (it == claims_.end()) {
        Log::Error("A path was released by an owner that had not claimed it");
        return;
    }
    claims_.erase(it);
}

bool NavPath::ClaimedBy(const void* owner) const {
    return std::find(claims_.begin(), claims_.end(), owner) != claims_.end();
}

void NavPath::Succeed(std::vector<Vector3> corners) {
    vectorPath = std::move(corners);
    error_ = false;
    errorLog_.clear();
    state_ = PathState::Returned;
}

void NavPath::Fail(std::string message) {
    vectorPath.clear();
    error_ = true;
    errorLog_ = std::move(message);
    state_ = PathState::Returned;
}

}  // namespace engine
