#pragma once
#include <functional>

#include "enemy/AIBehaviorTypes.h"
#include "enemy/EnemyBehavior.h"

// Walks up to the target (one move child) and ends when that move has ended.
class Approach : public EnemyBehavior {
public:
    enum class ApproachWay : int32_t { Common = 0, PincerOffensive = 1 };

    std::function<void()> ArriveTargetAC;
    LookSwitch lookSwitch = LookSwitch::Target;
    ApproachWay currentApproachWay = ApproachWay::Common;
    bool isSprint = false;
    float arriveDistance = 0;

    Approach(float _lifeCycle, SiblingInterrupt currentSiblingInterrupt, LookSwitch _lookSwitch,
             bool _isSprint, float _arriveDistance, ApproachWay _currentApproachWay,
             std::function<void()> _ArriveTargetAC);
    void OnStart() override;
};
