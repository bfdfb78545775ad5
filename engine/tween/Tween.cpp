/*
 * Animates values and transform properties over time. The factories wrap a getter, a setter and an
 * interpolation into a begin and an apply closure, and Create registers the tween with the current
 * world's TweenSystem. Each Advance first uses up the delay, then runs begin once to capture the
 * start value, then applies the eased fraction until Finish applies the end. Getters, setters and
 * callbacks may kill the tween while it is being stepped, so the active state is tested again
 * after most of these calls.
 */
#include "engine/tween/Tween.h"

#include <cmath>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Vector2.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

namespace {

template <class T, class Lerp>
TweenHandle ValueTween(std::function<T()> getter, std::function<void(T)> setter, T end, float duration,
                       Lerp lerp) {
    // Shared by both closures: begin writes it when the tween starts and apply reads it on each
    // step. With an empty getter it stays value-initialised, which is 0 for a float.
    auto start = std::make_shared<T>();
    auto begin = [getter, start] {
        if (getter) *start = getter();
    };
    auto apply = [setter, start, end, lerp](float e) {
        if (setter) setter(lerp(*start, end, e));
    };
    return Tween::Create(begin, apply, duration);
}

float LerpFloat(float a, float b, float t) {
    return a + (b - a) * t;
}
Vector2 LerpVector2(Vector2 a, Vector2 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}
Vector3 LerpVector3(Vector3 a, Vector3 b, float t) {
    return Vector3::LerpUnclamped(a, b, t);
}
Quaternion SlerpShortest(Quaternion a, Quaternion b, float t) {
    // q and -q are the same rotation, but a negative dot product means interpolating between them
    // as given would take the long way round. Negating b picks the short arc to the same end.
    if (Quaternion::Dot(a, b) < 0) b = Quaternion(-b.x, -b.y, -b.z, -b.w);
    return Quaternion::SlerpUnclamped(a, b, t);
}

// A tween on a transform: reads and writes through a weak handle and dies with the transform.
template <class T, class Get, class Set, class Lerp>
TweenHandle TransformTween(Transform* transform, T end, float duration, Get get, Set set, Lerp lerp) {
    // The closures hold this handle and not the raw pointer, since the tween can outlive the
    // transform; both look it up on each call.
    Ref<Transform> ref(transform);
    TweenHandle tween = ValueTween<T>(
        [ref, get]() -> T {
            Transform* t = ref.get();
            return t ? get(t) : T{};
        },
        [ref, set](T v) {
            if (Transform* t = ref.get()) set(t, v);
        },
        end, duration, lerp);
    // A null transform still yields a usable handle, so chained setters work on it. That tween is
    // already killed and never calls its getter or setter.
    if (transform)
        tween->SetOwner(transform);
    else
        tween->Kill();
    return tween;
}

// One axis of a position: the other axes keep whatever they are at each step.
TweenHandle AxisTween(Transform* transform, int axis, float end, float duration, bool local) {
    return TransformTween<float>(
        transform, end, duration,
        [axis, local](Transform* t) { return (local ? t->localPosition() : t->position())[axis]; },
        [axis, local](Transform* t, float v) {
            // Reads the whole position again at each step and replaces one component, so MoveX and
            // MoveY can run together on one transform. A position captured at the start would make
            // each undo the other's progress.
            Vector3 p = local ? t->localPosition() : t->position();
            p[axis] = v;
            if (local)
                t->set_localPosition(p);
            else
                t->set_position(p);
        },
        LerpFloat);
}

}  // namespace

// A negative, NaN or infinite duration becomes 0, and such a tween finishes on its first step
// after the delay.
Tween::Tween(Begin begin, Apply apply, float duration)
    : begin_(std::move(begin)),
      apply_(std::move(apply)),
      duration_(std::isfinite(duration) && duration > 0 ? duration : 0) {}

TweenHandle Tween::Create(Begin begin, Apply apply, float duration) {
    // Must be owned by a shared_ptr from the outset: the setters and AwaitCompletion call
    // shared_from_this().
    auto tween = std::make_shared<Tween>(std::move(begin), std::move(apply), duration);
    World::Get().System<TweenSystem>().Add(tween);
    return tween;
}

TweenHandle Tween::To(std::function<float()> getter, std::function<void(float)> setter, float end,
                      float duration) {
    return ValueTween<float>(std::move(getter), std::move(setter), end, duration, LerpFloat);
}
TweenHandle Tween::To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end,
                      float duration) {
    return ValueTween<Vector2>(std::move(getter), std::move(setter), end, duration, LerpVector2);
}
TweenHandle Tween::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
                      float duration) {
    return ValueTween<Vector3>(std::move(getter), std::move(setter), end, duration, LerpVector3);
}
TweenHandle Tween::To(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
                      Quaternion end, float duration) {
    // The end is brought to unit length here because the spherical interpolation works on unit
    // quaternions.
    return ValueTween<Quaternion>(std::move(getter), std::move(setter), end.normalized(), duration,
                                  SlerpShortest);
}

TweenHandle Tween::Move(Transform* transform, Vector3 end, float duration) {
    return TransformTween<Vector3>(
        transform, end, duration, [](Transform* t) { return t->position(); },
        [](Transform* t, Vector3 v) { t->set_position(v); }, LerpVector3);
}
TweenHandle Tween::MoveX(Transform* transform, float end, float duration) {
    return AxisTween(transform, 0, end, duration, false);
}
TweenHandle Tween::MoveY(Transform* transform, float end, float duration) {
    return AxisTween(transform, 1, end, duration, false);
}
TweenHandle Tween::MoveZ(Transform* transform, float end, float duration) {
    return AxisTween(transform, 2, end, duration, false);
}
TweenHandle Tween::LocalMove(Transform* transform, Vector3 end, float duration) {
    return TransformTween<Vector3>(
        transform, end, duration, [](Transform* t) { return t->localPosition(); },
        [](Transform* t, Vector3 v) { t->set_localPosition(v); }, LerpVector3);
}
TweenHandle Tween::LocalMoveX(Transform* transform, float end, float duration) {
    return AxisTween(transform, 0, end, duration, true);
}
TweenHandle Tween::LocalMoveY(Transform* transform, float end, float duration) {
    return AxisTween(transform, 1, end, duration, true);
}
TweenHandle Tween::LocalMoveZ(Transform* transform, float end, float duration) {
    return AxisTween(transform, 2, end, duration, true);
}
TweenHandle Tween::Rotate(Transform* transform, Vector3 endEuler, float duration) {
    return Rotate(transform, Quaternion::Euler(endEuler), duration);
}
TweenHandle Tween::LocalRotate(Transform* transform, Vector3 endEuler, float duration) {
    return LocalRotate(transform, Quaternion::Euler(endEuler), duration);
}
TweenHandle Tween::Rotate(Transform* transform, Quaternion end, float duration) {
    return TransformTween<Quaternion>(
        transform, end.normalized(), duration, [](Transform* t) { return t->rotation(); },
        [](Transform* t, Quaternion q) { t->set_rotation(q); }, SlerpShortest);
}
TweenHandle Tween::LocalRotate(Transform* transform, Quaternion end, float duration) {
    return TransformTween<Quaternion>(
        transform, end.normalized(), duration, [](Transform* t) { return t->localRotation(); },
        [](Transform* t, Quaternion q) { t->set_localRotation(q); }, SlerpShortest);
}
TweenHandle Tween::Scale(Transform* transform, Vector3 end, float duration) {
    return TransformTween<Vector3>(
        transform, end, duration, [](Transform* t) { return t->localScale(); },
        [](Transform* t, Vector3 v) { t->set_localScale(v); }, LerpVector3);
}

// Like the other setters, returns a handle to this same tween so that calls can be chained.
TweenHandle Tween::SetEase(Ease ease) {
    ease_ = ease;
    return shared_from_this();
}
TweenHandle Tween::SetDelay(float seconds) {
    // Negative and non-finite delays count as none. Advance reads the delay only until the tween
    // has started, so a later change has no effect on its progress.
    delay_ = std::isfinite(seconds) && seconds > 0 ? seconds : 0;
    return shared_from_this();
}
TweenHandle Tween::SetUpdate(bool unscaledTime) {
    unscaled_ = unscaledTime;
    return shared_from_this();
}
TweenHandle Tween::SetOwner(const Object* owner) {
    // OwnerGone() dereferences owner_ whenever hasOwner_ is set, so the two have to change
    // together. The token is held instead of the owner, so it can still be asked after the owner
    // is destroyed.
    hasOwner_ = owner != nullptr;
    owner_ = owner ? owner->token() : nullptr;
    // An owner already destroyed kills the tween at once.
    if (owner && !owner->IsAlive()) Kill();
    return shared_from_this();
}
TweenHandle Tween::OnUpdate(std::function<void()> callback) {
    onUpdate_ = std::move(callback);
    return shared_from_this();
}
TweenHandle Tween::OnComplete(std::function<void()> callback) {
    onComplete_ = std::move(callback);
    return shared_from_this();
}

void Tween::Kill(bool complete) {
    // A tween that has completed or been killed is left as it is, so repeated calls do nothing.
    if (!IsActive()) return;
    // If the owner is gone, a request to complete turns into a plain kill: no value is written and
    // no completion is called.
    if (complete && !OwnerGone()) {
        // Killed during its delay, the tween has not read its start value yet. begin_ must run
        // before Finish so that the interpolation does not work from the placeholder.
        if (!started_) {
            started_ = true;
            if (begin_) begin_();
        }
        elapsed_ = duration_;
        Finish();
        return;
    }
    killed_ = true;
}

ConditionAwaiter Tween::AwaitCompletion() {
    // The predicate holds a strong handle, so the tween stays alive while a task waits on it, even
    // if the caller drops its own. If the tween has already ended, the await does not suspend.
    TweenHandle self = shared_from_this();
    return WaitUntil([self] { return !self->IsActive(); });
}

void Tween::Advance(float dt) {
    if (!IsActive()) return;
    // Checked before any callback runs, so a setter is not stepped once its owner has been
    // destroyed.
    if (OwnerGone()) {
        killed_ = true;
        return;
    }
    // Written as a negated test so that NaN becomes 0 along with negative steps; time never runs
    // backwards.
    if (!(dt > 0)) dt = 0;
    if (!started_) {
        // Time left over from the delay counts towards the tween, so the end comes on time.
        delayElapsed_ += dt;
        if (delayElapsed_ < delay_) return;
        // With a delay of 0.5, 0.48 already waited and a step of 0.04, the total is 0.52 and the
        // remaining 0.02 goes into the tween.
        dt = delayElapsed_ - delay_;
        started_ = true;
        if (begin_) begin_();
        // begin_ calls the user's getter, which may have killed the tween.
        if (!IsActive()) return;
    }
    elapsed_ += dt;
    // A duration of 0 always ends up here, which keeps the division below from dividing by zero.
    // Overshoot is cut off, so elapsed() never reports more than the duration.
    if (elapsed_ >= duration_) {
        elapsed_ = duration_;
        Finish();
        return;
    }
    if (apply_) apply_(Easing::Evaluate(ease_, elapsed_ / duration_));
    // The setter may have killed the tween, in which case no update is reported.
    if (IsActive() && onUpdate_) onUpdate_();
}

void Tween::Finish() {
    // Passes exactly 1 without going through the easing curve, so the last step does not depend on
    // the curve chosen.
    if (apply_) apply_(1.0f);
    if (onUpdate_ && !killed_) onUpdate_();
    // A kill from the setter or the update callback wins over completion: completed_ stays false
    // and onComplete_ is not called.
    if (killed_) return;
    // Set before the callback runs, so code inside it sees the tween as complete and a Kill() from
    // there does nothing.
    completed_ = true;
    // Moved out first: the callback may drop the last reference to this tween's captures.
    std::function<void()> done = std::move(onComplete_);
    if (done) done();
}

}  // namespace engine
