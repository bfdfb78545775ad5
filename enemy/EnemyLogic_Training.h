#pragma once
#include <vector>

#include "enemy/EnemyLogic.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"

// The training target's set-up: the standing brain, the common swordsman's attacks (which the
// arena's drill starts), the common hit reactions and the default interrupt handlers. It never
// goes looking for a fight of its own.
class EnemyLogic_Training : public EnemyLogic {
public:
    static constexpr int AcceptAttackConfigId = 1;
    static inline const std::vector<int> AttackConfigIds{20000, 20001, 20002};

    void Init(GrimholdTest::AIBehaviorManager* manager) override;
    void AttackListInit(GrimholdTest::AIBehaviorManager* manager) override;
    void AcceptAttackConfigInit(GrimholdTest::AIBehaviorManager* manager) override;

private:
    engine::Task<> LoadAttackList(engine::Ref<GrimholdTest::AIBehaviorManager> manager);
    engine::Task<> LoadAcceptAttackConfig(engine::Ref<GrimholdTest::AIBehaviorManager> manager);
};
