#pragma once
#include "enemy/EnemyBehavior.h"

namespace engine {
class Animator;
}
class EnemyAttack;

// One attack of the enemy attacker: requests it, chains its follow-up inside the combo window
// when the target is near enough, and ends when its animation is over or its time budget is spent.
class DoCombo : public EnemyBehavior {
public:
    float nextComboNeedDic = 0;
    int attackId = 0;
    bool isWait = false;
    bool isFinishAttck = false;
    bool isReqAttack = false;
    bool reqAttackFail = false;
    EnemyAttack* currentAttack = nullptr;
    bool isPlayerTargetAni = false;

    DoCombo(float _lifeCycle, SiblingInterrupt currentSiblingInterrupt, int _attackId,
            float _nextComboNeedDic);
    std::string ToString() const override;
    void OnStart() override;
    GrimholdTest::AIBehaviorResult OnUpdate(float delta) override;
    void DoAttack();
    // True when the node handed over to its follow-up.
    bool TryNextCombo();
    void WaitAniChangeToNext(const std::string& aniName, engine::Animator* animator, int layer);
    void HandleAfterAttack() {}
};
