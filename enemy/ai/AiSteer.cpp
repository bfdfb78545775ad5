/*
 * Gives behaviour nodes one place to read an enemy's state and to send movement requests to its
 * path follower. Each call looks up the parts afresh through the node and copes with missing ones.
 * Requests are then dropped silently, and queries return a fallback value.
 */
#include "enemy/ai/AiSteer.h"

#include "character/GrimholdTestCharacterController.h"
#include "enemy/EnemyBehavior.h"
#include "enemy/SingleEnemyManager.h"
#include "enemy/path/GrimholdTestBuildPath.h"
#include "engine/core/Transform.h"
#include "engine/motor/KinematicCharacterMotor.h"
#include "engine/physics/CapsuleCollider.h"

using engine::Vector3;

namespace {
// The lookup behind every follower call here; null when either the enemy or its follower is
// missing, so callers must test it.
GrimholdTest::GrimholdTestBuildPath* Follower(const EnemyBehavior& node) {
    auto* enemy = node._SingleEnemyManager();
    return enemy ? enemy->grimholdTestBuildPath.get() : nullptr;
}
}  // namespace

// Lets a node find out beforehand whether its requests will reach anything, since the setters
// report nothing.
bool AiSteer::HasFollower(const EnemyBehavior& node) {
    return Follower(node) != nullptr;
}

void AiSteer::SetDestination(const EnemyBehavior& node, const Vector3& destination) {
    if (auto* f = Follower(node)) f->SetDestination(destination);
}

void AiSteer::SetLook(const EnemyBehavior& node, const Vector3& look) {
    if (auto* f = Follower(node)) f->SetLookVector3(look);
}

void AiSteer::SetSprint(const EnemyBehavior& node, bool sprint) {
    if (auto* f = Follower(node)) f->SetAiInputSprint(sprint);
}

void AiSteer::ClearPath(const EnemyBehavior& node) {
    if (auto* f = Follower(node)) f->ClearPath();
}

float AiSteer::EndReachedDistance(const EnemyBehavior& node) {
    auto* f = Follower(node);
    return f ? f->endReachedDistance : 0;
}

// Controller, motor and capsule may each be missing, and a gap at any step gives 0.
float AiSteer::CapsuleRadius(const EnemyBehavior& node) {
    auto* controller = node._GrimholdController();
    auto* motor = controller ? controller->Motor.get() : nullptr;
    auto* capsule = motor ? motor->Capsule.get() : nullptr;
    return capsule ? capsule->radius() : 0;
}

Vector3 AiSteer::TransientPosition(const EnemyBehavior& node) {
    auto* controller = node._GrimholdController();
    if (controller && controller->Motor) return controller->Motor->TransientPosition();
    return Position(node);
}

// Without a transform this returns the world origin, which a caller cannot tell from a real
// position there.
Vector3 AiSteer::Position(const EnemyBehavior& node) {
    auto* t = node._MyTransform();
    return t ? t->position() : Vector3::zero();
}

Vector3 AiSteer::Forward(const EnemyBehavior& node) {
    auto* t = node._MyTransform();
    return t ? t->forward() : Vector3::forward();
}

bool AiSteer::IsInteracting(const EnemyBehavior& node) {
    auto* enemy = node._SingleEnemyManager();
    return enemy && enemy->isInteracting_Base();
}

// False without an enemy, but true for an enemy without statistics, because IsDie counts that as
// dead.
bool AiSteer::IsDead(const EnemyBehavior& node) {
    auto* enemy = node._SingleEnemyManager();
    return enemy && enemy->IsDie();
}
