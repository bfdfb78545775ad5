#pragma once
#include "enemy/EnemyLogic.h"
#include "engine/task/Task.h"

// The training target's set-up: the standing brain, no attacks, the common hit reactions.
class EnemyLogic_Training : public EnemyLogic {
public:
    static constexpr int AcceptAttackConfigId = 1;

    void Init(GrimholdTest::AIBehaviorManager* manager) override;
    void AcceptAttackConfigInit(GrimholdTest::AIBehaviorManager* manager) override;

private:
    engine::Task<> LoadAcceptAttackConfig(engine::Ref<GrimholdTest::AIBehaviorManager> manager);
};
