#pragma once
#include "enemy/EnemyBehavior.h"

// An attack and a turn toward the target side by side; ends with the attack (or its last
// follow-up), or when its time budget is spent.
class ComboWithRotate : public EnemyBehavior {
public:
    float nextComboNeedDic = 0;
    int attackId = 0;
    bool isTurn = false;

    ComboWithRotate(float _lifeCycle, SiblingInterrupt currentSiblingInterrupt, int _attackId,
                    float _nextComboNeedDic)
        : EnemyBehavior(_lifeCycle, currentSiblingInterrupt),
          nextComboNeedDic(_nextComboNeedDic),
          attackId(_attackId) {}
    std::string ToString() const override;
    void OnStart() override;
    GrimholdTest::AIBehaviorResult OnUpdate(float delta) override;
};
