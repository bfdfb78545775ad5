/*
 * Starts an attack child and a long-lived turning child under one countdown; removal of the attack
 * clears the turn as well.
 */
#include "enemy/ai/ComboWithRotate.h"

#include <fmt/format.h>

#include <memory>

#include "enemy/ai/DoCombo.h"
#include "enemy/ai/TurnToTarget.h"

using GrimholdTest::AIBehaviorResult;

std::string ComboWithRotate::ToString() const {
    return CommonText() + fmt::format("  attackId:{0}\n  nextComboNeedDic:{1}\n  isTurn:{2}\n", attackId,
                                      nextComboNeedDic, isTurn);
}

void ComboWithRotate::OnStart() {
    EnemyBehavior::OnStart();
    auto combo = std::make_shared<DoCombo>(10.f, SiblingInterrupt::Common, attackId, nextComboNeedDic);
    // The node owns the child that stores this callback, so a weak reference avoids an ownership
    // cycle, and a node already gone makes the callback do nothing.
    std::weak_ptr<EnemyBehavior> self = weak_from_this();
    combo->AfterRemove = [self] {
        if (auto node = self.lock()) node->ClearSubEnemyAction();
    };
    AddFirstSubEnemyBehavior(combo);
    AddLastSubEnemyBehavior(std::make_shared<TurnToTarget>(9999.f, SiblingInterrupt::Common, 0, false));
}

AIBehaviorResult ComboWithRotate::OnUpdate(float delta) {
    lifeCycle -= delta;
    if (lifeCycle <= 0) return AIBehaviorResult::Success;
    return DefaultOnUpdate();
}
