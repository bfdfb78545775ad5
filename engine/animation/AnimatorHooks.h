#pragma once

namespace engine {

// Implemented by a component on the animator's object that takes the root motion itself (reading
// the animator's deltaPosition and deltaRotation); then the animator leaves the transform alone.
// A component may instead register a message "OnAnimatorMove".
class IAnimatorMoveHandler {
public:
    virtual ~IAnimatorMoveHandler() = default;
    virtual void OnAnimatorMove() = 0;
};

// Implemented by a component on the animator's object that sets IK goals after animation, once per
// layer with its IK pass on. A component may instead register a message "OnAnimatorIK" (int layer).
class IAnimatorIKHandler {
public:
    virtual ~IAnimatorIKHandler() = default;
    virtual void OnAnimatorIK(int layer) = 0;
};

}  // namespace engine
