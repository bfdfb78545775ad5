/*
 * Runs one link of an attack chain. OnStart asks the attacker for the attack; OnUpdate then spends
 * budget, tries to hand over to the configured follow-up, and watches the animation for its end.
 * Handing over puts a new DoCombo into the same parent and removes this one, so a chain is a row
 * of short-lived nodes.
 */
#include "enemy/ai/DoCombo.h"

#include <fmt/format.h>

#include <memory>

#include "character/AnimatorHandler.h"
#include "enemy/EnemyAttacker.h"
#include "enemy/SingleEnemyManager.h"
#include "enemy/ai/AiSteer.h"
#include "engine/animation/Animator.h"
#include "engine/core/Transform.h"

using GrimholdTest::AIBehaviorResult;

DoCombo::DoCombo(float _lifeCycle, SiblingInterrupt currentSiblingInterrupt, int _attackId,
                 float _nextComboNeedDic)
    : EnemyBehavior(_lifeCycle, currentSiblingInterrupt),
      nextComboNeedDic(_nextComboNeedDic),
      attackId(_attackId) {}

std::string DoCombo::ToString() const {
    return CommonText() + fmt::format("  attackId:{0}\n  nextComboNeedDic:{1}\n", attackId, nextComboNeedDic);
}

void DoCombo::OnStart() {
    EnemyBehavior::OnStart();
    DoAttack();
}

void DoCombo::DoAttack() {
    SingleEnemyManager* enemy = _SingleEnemyManager();
    EnemyAttacker* attacker = _EnemyAttacker();
    // A busy enemy may still attack while its combo window is open. A refused request sets
    // isFinishAttck, so the first update ends the node.
    if (enemy && attacker && (!AiSteer::IsInteracting(*this) || enemy->canDoCombo())) {
        currentAttack = nullptr;
        if (attacker->HandleEnemyAttack(enemy, attackId, currentAttack)) {
            isReqAttack = true;
            return;
        }
    }
    isFinishAttck = true;
}

AIBehaviorResult DoCombo::OnUpdate(float delta) {
    if (isFinishAttck) return AIBehaviorResult::Success;
    lifeCycle -= delta;
    if (lifeCycle <= 0) return AIBehaviorResult::Success;
    if (TryNextCombo()) return AIBehaviorResult::Continue;
    if (!currentAttack) {
        isFinishAttck = true;
    } else {
        AnimatorHandler* handler = _AnimatiorHandler();
        WaitAniChangeToNext(currentAttack->GetFirstAniName(), handler ? handler->anim.get() : nullptr, 0);
    }
    return isFinishAttck ? AIBehaviorResult::Success : AIBehaviorResult::Continue;
}

bool DoCombo::TryNextCombo() {
    SingleEnemyManager* enemy = _SingleEnemyManager();
    EnemyAttacker* attacker = _EnemyAttacker();
    if (!enemy || !attacker || !enemy->canDoCombo()) return false;
    EnemyAttack* current = attacker->GetCurrAttack();
    if (!current || !current->Config) return false;
    const auto& config = *current->Config;
    // With no follow-up configured the node finishes here, inside the combo window, without
    // waiting for the animation to end.
    if (!config.comboAttack) {
        isFinishAttck = true;
        return false;
    }
    engine::Transform* t = target();
    // Failing here is not final, as the test repeats on later updates. With a limit of 5, a target
    // at 5 chains and one at 5.1 does not.
    if (!config.canCombo || !t ||
        engine::Vector3::Distance(AiSteer::Position(*this), t->position()) > nextComboNeedDic)
        return false;
    auto parent = Parent.lock();
    if (!parent) return false;
    auto next = std::make_shared<DoCombo>(10.f, SiblingInterrupt::Common, config.comboAttack->id,
                                          config.comboAttack->maximumDictanceNeedToAttack);
    // The follow-up takes over this node's hand-over to its parent, so the parent ends with the
    // last attack of the chain instead of waiting on its other children.
    next->AfterRemove = std::move(AfterRemove);
    // A moved-from std::function has an unspecified state; emptying it keeps this node's removal
    // from ending the parent mid-chain.
    AfterRemove = nullptr;
    parent->AddFirstSubEnemyBehavior(next);
    RemoveParentSubBehavior(this);
    return true;
}

void DoCombo::WaitAniChangeToNext(const std::string& aniName, engine::Animator* animator, int layer) {
    if (!animator) return;
    const bool playing = animator->GetCurrentAnimatorStateInfo(layer).IsName(aniName);
    // The animation must be seen playing once before its absence counts, so a late start is not
    // taken for the end: absent, playing, absent finishes on the third check.
    if (playing) {
        isPlayerTargetAni = true;
    } else if (isPlayerTargetAni) {
        isFinishAttck = true;
        isPlayerTargetAni = false;
    }
}
