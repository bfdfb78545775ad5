#pragma once
#include "enemy/AIBehaviorTypes.h"
#include "enemy/EnemyBehavior.h"
#include "enemy/ai/Approach.h"

class EnemyAttack;

// Approaches until the target is inside the attack's distance and angle windows, then attacks;
// gives up when its time runs out before the attack.
class App_ComboRotate : public EnemyBehavior {
public:
    bool isAreadlyAttack = false;
    float nextComboNeedDic = 0;
    int attackId = 0;
    LookSwitch lookSwitch = LookSwitch::Target;
    Approach::ApproachWay currentApproachWay = Approach::ApproachWay::Common;
    bool isSprint = false;

    App_ComboRotate(float _lifeCycle, SiblingInterrupt currentSiblingInterrupt, int _attackId,
                    LookSwitch _lookSwitch, bool _isSprint, float _nextComboNeedDic,
                    Approach::ApproachWay _currentApproachWay);
    std::string ToString() const override;
    void OnStart() override;
    GrimholdTest::AIBehaviorResult OnUpdate(float delta) override;
    void HandlerAttack();
    bool IsEnterAttackDic() const;
    // The signed angle to the target (right positive) inside the attack's angle window.
    bool IsEnterAttackAngle() const;
    void DoAttack();

private:
    EnemyAttack* Attack() const;
};
