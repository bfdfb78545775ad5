/*
 * Follows a calculated path and turns it into move and look inputs for the character controller.
 * OnUpdate requests a path when one is due, advances the corner index and hands over the inputs.
 * The seeker answers through OnPathComplete, which claims the path and chooses the first corner,
 * and the controller calls AfterCharacterMove, which may pass a corner or search again. These
 * steps share the path, its index, the waiting flag and reachedEndOfPath. Awake has to find the
 * components before OnEnable subscribes to them.
 */
#include "enemy/path/GrimholdTestBuildPath.h"

#include <cmath>
#include <limits>
#include <sstream>
#include <stdexcept>

#include "character/AnimatorHandler.h"
#include "character/CharacterManger.h"
#include "character/GrimholdTestCharacterController.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/motor/KinematicCharacterMotor.h"
#include "engine/nav/RVOController.h"
#include "engine/nav/Seeker.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Rigidbody2D.h"

namespace GrimholdTest {

using engine::Vector3;

const engine::Color GrimholdTestBuildPath::ShapeGizmoColor{240 / 255.0f, 213 / 255.0f, 30 / 255.0f, 1.0f};

// ---------------------------------------------------------------- properties

bool GrimholdTestBuildPath::canSearch() const {
    return autoRepath.mode != engine::RepathPolicy::Mode::Never;
}

// Switching off overwrites the mode, so switching on again gives EveryNSeconds whatever was set
// before. Switching on leaves a mode other than Never as it is.
void GrimholdTestBuildPath::set_canSearch(bool value) {
    if (!value)
        autoRepath.mode = engine::RepathPolicy::Mode::Never;
    else if (autoRepath.mode == engine::RepathPolicy::Mode::Never)
        autoRepath.mode = engine::RepathPolicy::Mode::EveryNSeconds;
}

// Clamps to the path, so callers can pass the index plus one without a check: with 5 points, 7
// becomes 4 and -1 becomes 0.
void GrimholdTestBuildPath::set_CurrentPathIndex(int value) {
    if (!path || path->vectorPath.empty()) {
        currentPathIndex = 0;
        return;
    }
    int last = static_cast<int>(path->vectorPath.size()) - 1;
    currentPathIndex = value < 0 ? 0 : value > last ? last : value;
}

// The flag compares only with the previous destination. If endReachedDistance is 0.5, a goal that
// creeps along in steps of 0.1 does not raise it, though the destination follows each step.
void GrimholdTestBuildPath::set_Destination(const Vector3& value) {
    hasChangeDes = Vector3::Distance(destination, value) > endReachedDistance;
    destination = value;
}

// Without a path the target is the feet themselves, which makes the move vector zero.
Vector3 GrimholdTestBuildPath::currentPathTargetV3() const {
    if (!path || path->vectorPath.empty()) return GetFeetPosition();
    int i = currentPathIndex < 0 ? 0 : currentPathIndex;
    if (i >= static_cast<int>(path->vectorPath.size())) i = static_cast<int>(path->vectorPath.size()) - 1;
    return path->vectorPath[i];
}

bool GrimholdTestBuildPath::isLastIndex() const {
    return !path || path->vectorPath.empty() ||
           currentPathIndex == static_cast<int>(path->vectorPath.size()) - 1;
}

// Measures a straight line to the last point, not the length of the path: for legs of 3 and 4 at a
// right angle it gives 5, not 7. It is 0 without a path, and also once the feet are near enough to
// the destination, wherever the path ends.
float GrimholdTestBuildPath::remainingDistance() const {
    if (!path || path->vectorPath.empty()) return 0;
    Vector3 feet = GetFeetPosition();
    if (Vector3::Distance(feet, destination) < endReachedDistance) return 0;
    return Vector3::Distance(feet, path->vectorPath.back());
}

// Having no path counts as having arrived, so true does not prove that the enemy has walked
// anywhere.
bool GrimholdTestBuildPath::reachedDestination() const {
    if (!path || reachedEndOfPath) return true;
    return remainingDistance() <= endReachedDistance;
}

// Allows one request at a time. The waiting flag has to be lowered by OnPathComplete or by a
// cancel, or no further automatic search would start.
bool GrimholdTestBuildPath::shouldRecalculatePath() const {
    if (waitingForPathCalculation) return false;
    return autoRepath.ShouldRecalculatePath(position(), radius(), destination);
}

Vector3 GrimholdTestBuildPath::position() const {
    return tr ? tr->position() : transform()->position();
}

engine::Quaternion GrimholdTestBuildPath::rotation() const {
    return tr ? tr->rotation() : transform()->rotation();
}

// Without a controller, motor or capsule, a radius of 0.5 stands in, and height does the same with
// 2.
float GrimholdTestBuildPath::radius() const {
    if (GrimController && GrimController->Motor && GrimController->Motor->Capsule)
        return GrimController->Motor->Capsule->radius();
    return 0.5f;
}

float GrimholdTestBuildPath::height() const {
    if (GrimController && GrimController->Motor && GrimController->Motor->Capsule)
        return GrimController->Motor->Capsule->height();
    return 2.0f;
}

// The object's origin is taken to be at the feet; distances and path starts rest on this.
Vector3 GrimholdTestBuildPath::GetFeetPosition() const {
    return position();
}

void GrimholdTestBuildPath::CalculatePathRequestEndpoints(Vector3& start, Vector3& end) const {
    start = GetFeetPosition();
    end = destination;
}

// ---------------------------------------------------------------- set-up

void GrimholdTestBuildPath::FindComponents() {
    tr = engine::Ref<engine::Transform>(transform());
    seeker = engine::Ref<engine::Seeker>(GetComponent<engine::Seeker>());
    rigid = engine::Ref<engine::Rigidbody>(GetComponent<engine::Rigidbody>());
    rigid2D = engine::Ref<engine::Rigidbody2D>(GetComponent<engine::Rigidbody2D>());
    rvoController = engine::Ref<engine::RVOController>(GetComponent<engine::RVOController>());
    characterManger = engine::Ref<CharacterManger>(GetComponent<CharacterManger>());
    GrimController =
        engine::Ref<GrimholdTestCharacterController>(GetComponent<GrimholdTestCharacterController>());
}

void GrimholdTestBuildPath::Awake() {
    FindComponents();
    // Starting with its own position as the goal keeps the enemy in place until a destination is
    // given.
    set_Destination(position());
    targetLookVector3 = transform()->forward();
}

// Unsubscribing first keeps a second call from adding the handlers twice. The subscribed objects
// are remembered separately, so that Unsubscribe reaches the same ones even if the component
// references change later.
void GrimholdTestBuildPath::Subscribe() {
    Unsubscribe();
    if (seeker) {
        seeker->pathCallback.Add(this, &GrimholdTestBuildPath::OnPathComplete);
        subscribedSeeker_ = seeker;
    }
    if (GrimController) {
        GrimController->AfterCharacterMoveAC.Remove(this, &GrimholdTestBuildPath::AfterCharacterMove);
        GrimController->AfterCharacterMoveAC.Add(this, &GrimholdTestBuildPath::AfterCharacterMove);
        subscribedController_ = GrimController;
    }
}

void GrimholdTestBuildPath::Unsubscribe() {
    if (subscribedSeeker_)
        subscribedSeeker_->pathCallback.Remove(this, &GrimholdTestBuildPath::OnPathComplete);
    if (subscribedController_)
        subscribedController_->AfterCharacterMoveAC.Remove(this, &GrimholdTestBuildPath::AfterCharacterMove);
    subscribedSeeker_ = {};
    subscribedController_ = {};
}

void GrimholdTestBuildPath::OnEnable() {
    Subscribe();
}

void GrimholdTestBuildPath::OnDisable() {
    // Handlers go first, so that whatever the cancel sets off no longer comes back into
    // OnPathComplete.
    Unsubscribe();
    // A request left running would never reach this follower, and its waiting flag would hold back
    // every later request.
    CancelCurrentPathRequest();
    ReleasePath();
    reachedEndOfPath = false;
}

void GrimholdTestBuildPath::OnDestroy() {
    Unsubscribe();
    ReleasePath();
}

// ---------------------------------------------------------------- paths

void GrimholdTestBuildPath::ReleasePath() {
    // Gives back the claim taken in OnPathComplete. The path is null afterwards, so a second call
    // does nothing.
    if (path) path->Release(this);
    path = nullptr;
}

void GrimholdTestBuildPath::ClearPath() {
    CancelCurrentPathRequest();
    ReleasePath();
    reachedEndOfPath = false;
}

void GrimholdTestBuildPath::CancelCurrentPathRequest() {
    waitingForPathCalculation = false;
    if (seeker) seeker->CancelCurrentPathRequest();
}

void GrimholdTestBuildPath::SearchPath() {
    // Positive infinity in x marks a destination that is not set.
    if (destination.x == std::numeric_limits<float>::infinity()) return;
    // The callback runs before the endpoints are read, so a destination it changes already counts
    // for this search.
    if (onSearchPath) onSearchPath();
    Vector3 start, end;
    CalculatePathRequestEndpoints(start, end);
    SetPath(engine::NavPath::Construct(start, end), false);
}

// Null clears the follower, a finished path is taken up at once, and a path not yet started goes
// to the seeker and comes back through OnPathComplete. A path still being calculated is refused
// with an exception.
void GrimholdTestBuildPath::SetPath(const engine::NavPathPtr& p, bool updateDestinationFromPath) {
    if (!p) {
        CancelCurrentPathRequest();
        ClearPath();
        return;
    }
    if (updateDestinationFromPath) set_Destination(p->endPoint);
    switch (p->state()) {
        case engine::PathState::Returned:
            if (seeker && seeker->GetCurrentPath() == p)
                throw std::invalid_argument(
                    "a path the requester calculated reaches the follower by itself; it must not be handed "
                    "over again");
            if (seeker) seeker->CancelCurrentPathRequest();
            OnPathComplete(p);
            return;
        case engine::PathState::Calculating:
            throw std::invalid_argument(
                "a path must be handed over either fully calculated or not yet started");
        case engine::PathState::Created:
            break;
    }
    if (!seeker) {
        engine::Log::Error("{0}: no path requester (Seeker) on the object", gameObject()->name());
        return;
    }
    if (isDebug) engine::Log::Message("创建了一个路径请求：{0}", engine::Time::frameCount());
    // The flag is raised before StartPath: if the path completed within that call, raising it
    // afterwards would leave it up and block later searches.
    waitingForPathCalculation = true;
    seeker->CancelCurrentPathRequest();
    seeker->StartPath(p);
    autoRepath.DidRecalculatePath(destination);
}

void GrimholdTestBuildPath::OnPathComplete(engine::NavPathPtr p) {
    if (!p) {
        engine::Log::Error("{0}: only point-to-point paths are handled", gameObject()->name());
        return;
    }
    waitingForPathCalculation = false;
    // The claim is held until ReleasePath; the error branch returns it at once.
    p->Claim(this);
    if (p->error()) {
        p->Release(this);
        // A failed request also drops the path being followed, so the enemy stops instead of
        // walking on along the old one.
        SetPath(nullptr, true);
        engine::Log::Message(p->errorLog());
        return;
    }
    ReleasePath();
    path = p;
    reachedEndOfPath = false;

    std::vector<Vector3>& points = path->vectorPath;
    // An empty result becomes a single point at the feet, so the indexing below has an element to
    // work on.
    if (points.empty()) points.push_back(GetFeetPosition());
    Vector3 feet = GetFeetPosition();
    int k = 0;
    float best = std::numeric_limits<float>::infinity();
    for (int i = 0; i < static_cast<int>(points.size()); ++i) {
        float d = Vector3::Distance(points[i], feet);
        if (d < best) {
            best = d;
            k = i;
        }
    }
    // The walk starts at the corner after the nearest one, so the enemy does not turn back. With
    // corners 3, 1 and 4 away, k is 1, the target is index 2, and point 1 is replaced by the feet.
    set_CurrentPathIndex(k + 1);
    points[k] = feet;

    if (isDebug) {
        std::ostringstream text;
        text << engine::Log::Format("路径请求计算完毕：{0}", engine::Time::frameCount());
        for (const Vector3& point : points) text << '\n' << engine::Log::Format("{0}", point);
        text << '\n'
             << engine::Log::Format("目标所在点为:{0}，当前所在的点为:{1}", currentPathTargetV3(), points[k]);
        engine::Log::Message(text.str());
    }
    // A path that ends within reach is finished on receipt. Walking to the end does not raise
    // reachedEndOfPath in these methods, which is why they test remainingDistance as well.
    if (remainingDistance() <= endReachedDistance) {
        reachedEndOfPath = true;
        OnTargetReached();
    }
}

void GrimholdTestBuildPath::OnTargetReached() {
    if (shouldRecalculatePath() && canSearch()) SearchPath();
}

// ---------------------------------------------------------------- per frame

void GrimholdTestBuildPath::UpdatePathIndex() {
    if (!reachedEndOfPath && path && remainingDistance() > endReachedDistance) {
        // The mesh's corners lie a little above the ground the feet stand on: a corner is reached
        // in the ground plane.
        Vector3 toCorner = currentPathTargetV3() - GetFeetPosition();
        toCorner.y = 0;
        // At the last corner the setter's clamp keeps the index where it is.
        if (toCorner.magnitude() < 0.01f) set_CurrentPathIndex(currentPathIndex + 1);
    } else {
        currentPathIndex = 0;
    }
}

// Returns the plain offset to the corner, so its length is the distance and not 1.
Vector3 GrimholdTestBuildPath::GetMoveDirTemp() {
    simulatedPosition = position();
    return currentPathTargetV3() - simulatedPosition;
}

// An offset of (3, 0, 4) gives (0.6, 0, 0.8) for a corner on the way, but stays (3, 0, 4) for the
// last one, where the length shrinks on approach. Offsets up to 1e-5 become zero instead of being
// normalised.
Vector3 GrimholdTestBuildPath::GetMoveDir() {
    simulatedPosition = position();
    if (remainingDistance() <= endReachedDistance) return Vector3::zero();
    Vector3 d = currentPathTargetV3() - simulatedPosition;
    if (isLastIndex()) return d;
    return d.magnitude() > 1e-5f ? d.normalized() : Vector3::zero();
}

void GrimholdTestBuildPath::OnUpdate(float deltime) {
    if (shouldRecalculatePath() && canSearch()) SearchPath();
    UpdatePathIndex();

    if (!reachedEndOfPath && path && remainingDistance() > endReachedDistance) {
        // A character busy with an animation stands still but keeps its path, and walks on when
        // the animation lets go.
        if (characterManger && characterManger->isInteracting_Base()) {
            needAgent = false;
            aiCharacterInputs.MoveVector = Vector3::zero();
        } else {
            needAgent = true;
            aiCharacterInputs.MoveVector = GetMoveDirTemp();
        }
    } else {
        needAgent = false;
        aiCharacterInputs.MoveVector = Vector3::zero();
    }

    GrimholdTestCharacterController* controller = GrimController.get();
    if (controller && controller->_AnimatorHandler && controller->_AnimatorHandler->anim) {
        // The animator gets 0 or 1 rather than a speed; the damping time of 0.1 smooths the change
        // between them.
        float goal = aiCharacterInputs.MoveVector.magnitude() < 0.01f ? 0.0f : 1.0f;
        controller->_AnimatorHandler->anim->SetFloat("targetMoveAmout", goal, 0.1f, deltime);
    }

    Vector3 facing =
        controller && controller->Motor ? controller->Motor->CharacterForward() : transform()->forward();
    // The lengths are tested before the angle, which has no meaning for a zero vector. A missing
    // look direction, or one within 0.1 degrees, keeps the present facing.
    if (targetLookVector3.magnitude() * facing.magnitude() < 1e-15f ||
        Vector3::Angle(targetLookVector3, facing) <= 0.1f)
        aiCharacterInputs.LookVector = facing;
    else
        aiCharacterInputs.LookVector = targetLookVector3;

    aiCharacterInputs.isLockOnTarget = characterManger && characterManger->lockOnFlag;
    if (controller) controller->SetInputs(aiCharacterInputs);
    // The inputs start afresh each update, so a move vector cannot carry over; targetLookVector3
    // is kept and goes on steering the look.
    aiCharacterInputs = AICharacterInputs{};
    hasChangeDes = false;
    lastFrameHasMove = needAgent;
}

void GrimholdTestBuildPath::AfterCharacterMove() {
    // This search is for a follower that has arrived or has no path; one still under way searches
    // in OnUpdate.
    if ((reachedEndOfPath || !path || remainingDistance() <= endReachedDistance) && shouldRecalculatePath() &&
        canSearch())
        SearchPath();
    if (path && !path->vectorPath.empty()) {
        // A corner counts as passed once the feet are as near to the end as the corner is. If the
        // corner lies 4 from the end and the feet 3.5, the index moves on even though the corner
        // was not touched.
        if (remainingDistance() <= Vector3::Distance(path->vectorPath.back(), currentPathTargetV3()))
            set_CurrentPathIndex(currentPathIndex + 1);
    }
}

// The index is visited but the path is not, so an index can be present without a path;
// currentPathTargetV3 then falls back to the feet.
void GrimholdTestBuildPath::Fields(engine::FieldVisitor& v) {
    engine::Behaviour::Fields(v);
    v("isDebug", isDebug);
    v("simulatedPosition", simulatedPosition);
    v("waitingForPathCalculation", waitingForPathCalculation);
    v("autoRepath", autoRepath);
    v("reachedEndOfPath", reachedEndOfPath);
    v("hasChangeDes", hasChangeDes);
    v("aiCharacterInputs", aiCharacterInputs);
    v("lastFrameHasMove", lastFrameHasMove);
    v("currentPathIndex", currentPathIndex);
    v("destination", destination);
    v("targetLookVector3", targetLookVector3);
    v("endReachedDistance", endReachedDistance);
    v("needAgent", needAgent);
}

}  // namespace GrimholdTest
