/*
 * Makes a row of body bones trail the head, FirstTail. Start initiates the tails; each frame
 * Update lets the limb solvers fix their transforms, then LateUpdate measures how far the head has
 * come since the last follow and either pulls the bones along or holds them. Each Tail remembers
 * its last place and turn in lastFramePos and boneDefaultRotation, so both branches start from
 * there and not from where a parent has carried the bone.
 */
#include "world/SnakeController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

bool SnakeController::Tail::IsValid(std::string& errorMessage) const {
    if (!bone) {
        errorMessage = "dont has bone, can not initiate solvers.";
        return false;
    }
    return true;
}

void SnakeController::Tail::Initiate(engine::Transform* hand, int /*idex*/) {
    initiated = false;
    std::string message;
    if (!IsValid(message)) {
        engine::Log::Warning("{0} ({1})", message, hand ? hand->gameObject()->name() : std::string());
        return;
    }
    engine::Transform* b = bone.get();
    std::vector<engine::Transform*> chain{b};
    // Walks down the first children until the chain has three bones or the children run out.
    for (engine::Transform* t = b; chain.size() < 3 && t->childCount() > 0;)
        chain.push_back(t = t->GetChild(0));
    solver.bendModifier = engine::LimbSolver::BendModifier::Target;
    solver.bendModifierWeight = 1;
    solver.IKPositionWeight = weight;
    solver.bendNormal = defaultBendNormal;
    solver.IKPosition = chain.back()->position();
    solver.IKRotation = chain.back()->rotation();
    // The starting pose counts as the last follow, so holding before any movement leaves the bone
    // in place.
    boneDefaultRotation = b->rotation();
    boneDefaultLocalPosition = b->localPosition();
    lastFramePos = b->position();
    initiated = solver.Initiate(hand, chain);
}

// Solves the limb first, then places the bone. moveDic only chooses between following and holding;
// the path itself runs from lastFramePos to lastTail. A negative step means the frame time is
// used.
void SnakeController::Tail::Update(engine::Transform* lastTail, const engine::Vector3& moveDic,
                                   float masterWeight, float smooth, float step) {
    engine::Transform* b = bone.get();
    if (!initiated || !b || !lastTail || weight * masterWeight <= 0) return;
    solver.target = target;
    if (engine::Transform* goal = target.get()) {
        solver.IKPosition = goal->position();
        solver.IKRotation = goal->rotation();
    }
    solver.IKPositionWeight = weight * masterWeight;
    solver.IKRotationWeight = rotationWeight;
    solver.Update();
    float dt = step >= 0 ? step : engine::Time::deltaTime();
    if (moveDic.magnitude() > kFollowDistance) {
        // The share of the gap closed in this step: dt 0.05 with smooth 0.2 gives 0.25. A smooth
        // of zero or less jumps straight onto the bone ahead.
        float t = smooth > 0 ? engine::Mathf::Clamp01(dt / smooth) : 1.0f;
        engine::Vector3 ahead = lastTail->position();
        b->set_position(lastFramePos + (ahead - lastFramePos) * t);
        engine::Vector3 look = ahead - lastFramePos;
        // Two bones at the same point give no direction to look in, so the turn is kept.
        if (look.sqrMagnitude() > 1e-12f) {
            engine::Quaternion facing = engine::Quaternion::LookRotation(look, b->up());
            b->set_rotation(engine::Quaternion::Slerp(b->rotation(), facing, 1 - std::exp(-10 * dt)));
        }
    } else {
        // Still: the turn and the place of the last follow, even where a parent carried the bone.
        b->set_rotation(boneDefaultRotation);
        b->set_position(lastFramePos);
    }
    // Stored after both branches: the next call continues from this pose.
    boneDefaultRotation = b->rotation();
    lastFramePos = b->position();
}

void SnakeController::Tail::FixTransforms() {
    if (!initiated || weight <= 0 || !bone) return;
    solver.FixTransforms(1);
}

void SnakeController::Tail::StoreDefaultLocalState() {
    if (initiated) solver.StoreDefaultLocalState();
}

void SnakeController::Tail::Fields(engine::FieldVisitor& v) {
    v("weight", weight);
    v("rotationWeight", rotationWeight);
    v("fixBoneTwist", fixBoneTwist);
    v("bone", bone);
    v("target", target);
    v("initiated", initiated);
    v("defaultBendNormal", defaultBendNormal);
    v("lastFramePos", lastFramePos);
}

// One tail that fails clears the controller's flag, but the others still run, as each Tail checks
// its own.
void SnakeController::InitiateSolver() {
    initiated = true;
    for (int i = 0; i < static_cast<int>(tails.size()); ++i) {
        tails[i].Initiate(transform(), i);
        if (!tails[i].initiated) initiated = false;
    }
    // Gives LateUpdate a real starting point to measure the head's first movement from.
    if (FirstTail) firstTailsLastFramePos = FirstTail->position();
}

void SnakeController::FixTransforms() {
    if (weight <= 0) return;
    FixFingerTransforms();
}

void SnakeController::FixFingerTransforms() {
    for (Tail& tail : tails) tail.FixTransforms();
}

// Moves no bone: it restarts the head's sound once more than kSoundInterval has passed since the
// last start.
void SnakeController::UpdateSolver() {
    float now = engine::Time::time();
    if (now - lastPlaySnakeSplitSound <= kSoundInterval) return;
    lastPlaySnakeSplitSound = now;
    if (headAS) {
        headAS->Stop();
        headAS->Play();
    }
}

// Goes from front to back, so each bone follows the one ahead at the place it has just reached in
// this pass.
void SnakeController::UpdateFingerSolvers() {
    for (size_t i = 0; i < tails.size(); ++i) {
        engine::Transform* ahead = i == 0 ? FirstTail.get() : tails[i - 1].bone.get();
        tails[i].Update(ahead, currentVelocity, weight, bodySpeed, followTime_);
    }
}

void SnakeController::SetUpdateState(const engine::Vector3& velocity) {
    isUpdateThisFrame = velocity.magnitude() > 0.01f;
    currentVelocity = velocity;
    UpdateFingerSolvers();
    isUpdateThisFrame = false;
}

// Makes two passes, one inside SetUpdateState and one directly. With a share of 0.25 the first
// bone is left with 0.75 * 0.75 = 0.5625 of its gap, so dropping a pass would slow the body. The
// head's position is stored last, because the velocity is measured from the old one.
void SnakeController::UpdateAtferHeadMove() {
    if (!FirstTail) return;
    currentVelocity = FirstTail->position() - firstTailsLastFramePos;
    SetUpdateState(currentVelocity);
    UpdateFingerSolvers();
    firstTailsLastFramePos = FirstTail->position();
    isUpdateThisFrame = false;
}

void SnakeController::UpdateAtferHeadMove1() {
    UpdateFingerSolvers();
    isUpdateThisFrame = false;
}

// Lists the gaps between neighbouring bones, three for four tails. A pair with a missing bone is
// skipped, which shifts the later entries; with fewer than two tails the old list stays.
void SnakeController::GetInterval() {
    if (tails.size() < 2) return;
    tailsInterval.clear();
    for (size_t i = 0; i + 1 < tails.size(); ++i) {
        if (!tails[i].bone || !tails[i + 1].bone) continue;
        engine::Vector3 gap = tails[i].bone->position() - tails[i + 1].bone->position();
        tailsInterval.push_back(gap);
        engine::Log::Message("间隔长度：{0}", gap.magnitude());
    }
}

void SnakeController::Start() {
    InitiateSolver();
}

// Runs ahead of LateUpdate, so the fix comes before the same frame's solve.
void SnakeController::Update() {
    FixTransforms();
}

void SnakeController::LateUpdate() {
    // After the head moved this frame. The follow covers the time since the last one, so the body
    // trails a head of a given speed alike at every frame rate.
    sinceFollow_ += engine::Time::deltaTime();
    // The stored position moves only on a follow, so the small steps of a slow head add up until
    // they pass the threshold.
    if (FirstTail && (FirstTail->position() - firstTailsLastFramePos).magnitude() > kFollowDistance) {
        // The cap keeps a long rest from turning into one huge step when the head sets off again.
        followTime_ = std::min(sinceFollow_, kMaxFollowTime);
        UpdateAtferHeadMove();
        // Negative again, so a pass started from elsewhere uses the frame time.
        followTime_ = -1;
        sinceFollow_ = 0;
    } else {
        // Not far enough yet: each bone keeps its place and turn, and its limb goal still tracks.
        for (size_t i = 0; i < tails.size(); ++i) {
            engine::Transform* ahead = i == 0 ? FirstTail.get() : tails[i - 1].bone.get();
            // A zero velocity selects the holding branch in Tail::Update.
            tails[i].Update(ahead, engine::Vector3::zero(), weight, bodySpeed);
        }
    }
    UpdateSolver();
}

void SnakeController::Fields(engine::FieldVisitor& v) {
    Behaviour::Fields(v);
    v("headAS", headAS);
    v("FirstTail", FirstTail);
    v("bodySpeed", bodySpeed);
    v("bodySpeedAttenuation", bodySpeedAttenuation);
    v("weight", weight);
    v("tails", tails);
    v("initiated", initiated);
    v("lastPlaySnakeSplitSound", lastPlaySnakeSplitSound);
}
