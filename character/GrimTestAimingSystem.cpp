/*
 * Runs the aim and look-at solvers from LateUpdate, and offers helpers that move the aim point and
 * blend animator floats. Start disables both solver components because they are stepped by hand
 * here.
 */
#include "character/GrimTestAimingSystem.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

void GrimTestAimingSystem::Start() {
    if (aim) aim->set_enabled(false);
    if (lookAt) lookAt->set_enabled(false);
}

void GrimTestAimingSystem::LateUpdate() {
    engine::AimSolver* solver = aim.get();
    if (!aimSwitch || !solver || !solver->aimTransform) return;
    // An assigned target wins over IKPosition, which is why SetAimTarget writes both.
    engine::Vector3 goal = solver->target ? solver->target->position() : solver->IKPosition;
    // The aim transform is turned first, then the aim chain is solved, and the look-at comes last
    // on top of that pose.
    solver->aimTransform->LookAt(goal);
    solver->UpdateSolver();
    if (engine::LookAtSolver* look = lookAt.get()) look->UpdateSolver();
}

void GrimTestAimingSystem::SetAimTarget(const engine::Vector3& pos) {
    engine::AimSolver* solver = aim.get();
    if (!solver) return;
    if (solver->target) solver->target->set_position(pos);
    solver->IKPosition = pos;
}

void GrimTestAimingSystem::LimitAimTarget() {
    engine::AimSolver* solver = aim.get();
    engine::Transform* first = solver ? solver->FirstBone() : nullptr;
    if (!first) return;
    engine::Vector3 from = first->position();
    engine::Vector3 offset = solver->IKPosition - from;
    if (offset.magnitude() >= minAimDistance) return;
    solver->IKPosition = from + offset.normalized() * minAimDistance;
}

void GrimTestAimingSystem::DirectCrossFade(const std::string& state, float target) {
    engine::Animator* a = animator.get();
    if (!a) return;
    // With crossfadeTime 0.2 and a frame of 0.02 the step is 0.1, so going from 0 to 1 takes ten
    // frames. A time of zero or less gives an infinite step, which lands on the target at once.
    float step = crossfadeTime > 0 ? engine::Time::deltaTime() / crossfadeTime : engine::Mathf::Infinity;
    a->SetFloat(state, engine::Mathf::MoveTowards(a->GetFloat(state), target, step));
}

void GrimTestAimingSystem::Fields(engine::FieldVisitor& v) {
    Behaviour::Fields(v);
    v("aimSwitch", aimSwitch);
    v("aim", aim);
    v("lookAt", lookAt);
    v("animator", animator);
    v("crossfadeTime", crossfadeTime);
    v("minAimDistance", minAimDistance);
}
