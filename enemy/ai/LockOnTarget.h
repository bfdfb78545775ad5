#pragma once
#include "enemy/EnemyBehavior.h"

// Locks on to the target's lock-on point and turns toward it for the time budget.
class LockOnTarget : public EnemyBehavior {
public:
    engine::Ref<engine::Transform> lockOnTargetTf;

    using EnemyBehavior::EnemyBehavior;
    std::string ToString() const override { return CommonText(); }
    void OnStart() override;
    void OnFinish() override;
    GrimholdTest::AIBehaviorResult OnUpdate(float delta) override;
};
