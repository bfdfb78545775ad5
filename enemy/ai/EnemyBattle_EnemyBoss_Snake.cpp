/*
 * Replaces the inherited first act with a charge: it takes the target's position once, extends the
 * line from the snake through it, and gives a single move that fixed end point. The target moving
 * later does not change the destination.
 */
#include "enemy/ai/EnemyBattle_EnemyBoss_Snake.h"

#include <memory>

#include "enemy/ai/AiSteer.h"
#include "enemy/ai/MoveSomeWhere.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/MathFormat.h"

using SI = EnemyBehavior::SiblingInterrupt;

void EnemyBattle_EnemyBoss_Snake::ScytheWarriors_Act_1() {
    // Done before the target check, so with no target the old actions are gone and no new one is
    // added.
    ClearSubEnemyAction();
    engine::Transform* t = target();
    if (!t) return;
    const engine::Vector3 goal = t->position();
    const engine::Vector3 dir = (goal - AiSteer::TransientPosition(*this)).normalized();
    // With the snake at (0,0,0) and the target at (3,0,4), dir is (0.6,0,0.8) and the destination
    // is (6,0,8).
    const engine::Vector3 destination = goal + dir * ChargeBeyond;
    engine::Log::Message("目标所在地为:{0}当前的目的地为:{1}", engine::ToString(goal),
                         engine::ToString(destination));
    // Weak, because a shared pointer kept in the child's callback could tie battle and child into
    // an ownership cycle.
    std::weak_ptr<EnemyBehavior> self = weak_from_this();
    AddFirstSubEnemyBehavior(std::make_shared<MoveSomeWhere>(ChargeTime, SI::Break, MoveSwitch::ByGlobalPos,
                                                             destination, Dir_Type::None, false, 0.01f,
                                                             LookSwitch::Target, [self] {
                                                                 if (auto root = self.lock())
                                                                     root->ClearSubEnemyAction();
                                                             }));
}
