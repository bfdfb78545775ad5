/*
 * Keeps a battle root busy by drawing an act when it has no children and the enemy is free,
 * letting the act fill in the next plan.
 */
#include "enemy/ai/EnemyBattleWeighted.h"

#include <fmt/format.h>

#include "enemy/ai/AiSteer.h"

using GrimholdTest::AIBehaviorResult;

std::string EnemyBattleWeighted::ToString() const {
    return EnemyBehavior::ToString() + fmt::format("当前身体是否空闲：{0}\n", AiSteer::IsInteracting(*this));
}

void EnemyBattleWeighted::OnStart() {
    HandlerStartBattle();
}

void EnemyBattleWeighted::HandlerStartBattle() {
    // Emptied first, so a restart does not leave the acts in the table twice.
    EnemyAct.clear();
    RegisterActs();
}

void EnemyBattleWeighted::RunDrawnAct() {
    if (const auto* act = AiCommon::GetActionFormActionList(EnemyAct))
        if (*act) (*act)();
}

AIBehaviorResult EnemyBattleWeighted::OnUpdate(float) {
    HandlerBreak();
    if (HasChildren() || AiSteer::IsInteracting(*this)) return AIBehaviorResult::Continue;
    RunDrawnAct();
    return AIBehaviorResult::Continue;
}

bool EnemyBattleWeighted::GetBehaviorByWeight() {
    RunDrawnAct();
    // The result is false whether or not an act ran.
    return false;
}

void EnemyBattleWeighted::Plan(std::initializer_list<EnemyBehavior::Ptr> nodes) {
    for (const auto& node : nodes) AddLastSubEnemyBehavior(node);
}
