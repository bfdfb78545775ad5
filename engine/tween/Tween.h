#pragma once
#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/task/TaskScheduler.h"
#include "engine/tween/Easing.h"

namespace engine {

class Transform;
class Tween;
using TweenHandle = std::shared_ptr<Tween>;

// A value animated from its value at the start (read when the delay has passed) to an end value over
// a duration, advanced by the current world's TweenSystem once a frame after Update (and after tasks).
// A tween is stepped by the frame's scaled delta unless SetUpdate(true) asks for unscaled time.
// The default easing is Easing::Default (OutQuad).
//
//   Tween::To([&] { return v; }, [&](float x) { v = x; }, 10.f,
//   0.5f)->SetEase(Ease::Linear)->OnComplete(done); TweenHandle t = Tween::Move(transform, target, 1.f);
//   t->Kill();
//
// Transform tweens are owned by their transform: destroying its object kills them. Any tween may be
// given an owner (component or object) with SetOwner. A killed tween stops where it is and does not
// call its completion.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    // Called with the eased fraction (0 at the start, 1 at the end).
    using Apply = std::function<void(float eased)>;
    // Called once when the tween starts (after its delay), to read start values.
    using Begin = std::function<void()>;

    // Builds a tween and hands it to the current world's TweenSystem.
    static TweenHandle Create(Begin begin, Apply apply, float duration);

    static TweenHandle To(std::function<float()> getter, std::function<void(float)> setter, float end,
                          float duration);
    static TweenHandle To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end,
                          float duration);
    static TweenHandle To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
                          float duration);
    // Rotations go the shortest way from start to end.
    static TweenHandle To(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
                          Quaternion end, float duration);

    // World and local position, all axes or one.
    static TweenHandle Move(Transform* transform, Vector3 end, float duration);
    static TweenHandle MoveX(Transform* transform, float end, float duration);
    static TweenHandle MoveY(Transform* transform, float end, float duration);
    static TweenHandle MoveZ(Transform* transform, float end, float duration);
    static TweenHandle LocalMove(Transform* transform, Vector3 end, float duration);
    static TweenHandle LocalMoveX(Transform* transform, float end, float duration);
    static TweenHandle LocalMoveY(Transform* transform, float end, float duration);
    static TweenHandle LocalMoveZ(Transform* transform, float end, float duration);
    // World and local rotation to Euler angles in degrees, the shortest way.
    static TweenHandle Rotate(Transform* transform, Vector3 endEuler, float duration);
    static TweenHandle LocalRotate(Transform* transform, Vector3 endEuler, float duration);
    static TweenHandle Rotate(Transform* transform, Quaternion end, float duration);
    static TweenHandle LocalRotate(Transform* transform, Quaternion end, float duration);
    static TweenHandle Scale(Transform* transform, Vector3 end, float duration);

    TweenHandle SetEase(Ease ease);
    // Seconds to wait before starting (in the tween's own clock).
    TweenHandle SetDelay(float seconds);
    // true: unscaled time (runs while the time scale is 0); false: scaled time (the default).
    TweenHandle SetUpdate(bool unscaledTime);
    // The tween dies with `owner` (a component or an object); null clears the owner.
    TweenHandle SetOwner(const Object* owner);
    // After each step that changed the value, including the last.
    TweenHandle OnUpdate(std::function<void()> callback);
    // Once, when the end is reached (not when killed).
    TweenHandle OnComplete(std::function<void()> callback);

    // Stops the tween; with complete = true it first jumps to its end and calls its completion.
    void Kill(bool complete = false);

    // Awaitable from a task: resumes once the tween has completed or been killed.
    ConditionAwaiter AwaitCompletion();

    bool IsActive() const { return !completed_ && !killed_; }
    bool IsComplete() const { return completed_; }
    bool IsKilled() const { return killed_; }
    bool started() const { return started_; }
    bool unscaled() const { return unscaled_; }
    Ease ease() const { return ease_; }
    float duration() const { return duration_; }
    float delay() const { return delay_; }
    // Seconds into the tween proper (the delay not counted).
    float elapsed() const { return elapsed_; }

    // Advances by dt seconds of the tween's clock. Called by TweenSystem.
    void Advance(float dt);

    Tween(Begin begin, Apply apply, float duration);

private:
    bool OwnerGone() const { return hasOwner_ && !owner_->object; }
    void Finish();

    Begin begin_;
    Apply apply_;
    std::function<void()> onUpdate_;
    std::function<void()> onComplete_;
    std::shared_ptr<LifeToken> owner_;
    bool hasOwner_ = false;
    float duration_ = 0;
    float delay_ = 0;
    float delayElapsed_ = 0;
    float elapsed_ = 0;
    Ease ease_ = Easing::Default;
    bool unscaled_ = false;
    bool started_ = false;
    bool completed_ = false;
    bool killed_ = false;
};

}  // namespace engine
