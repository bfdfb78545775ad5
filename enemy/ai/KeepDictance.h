#pragma once
#include <functional>

#include "enemy/AIBehaviorTypes.h"
#include "enemy/EnemyBehavior.h"
#include "engine/math/Vector3.h"
#include "foundation/Dir_Type.h"

// Keeps the target inside a band of distance for the time budget: runs toward or away from it
// when outside the band, then side-steps to one side again and again.
class KeepDictance : public EnemyBehavior {
public:
    enum class KeepDicState : int32_t { none = 0, keepDic = 1, farAwayFrom = 2, close = 3 };
    enum class KeepDicWay : int32_t { Simple = 0, Circle = 1 };

    float minKeepDicMove = 0;
    float maxKeepDicMove = 0;
    bool isLeft = false;
    float radiusMul = 0;
    KeepDicState currentState = KeepDicState::none;
    LookSwitch currentLookSwitch = LookSwitch::Target;
    float arriveDistance = 0.1f;
    std::function<void()> CustomArriveDicAC;
    KeepDicWay currentKeepDicWay = KeepDicWay::Simple;

    KeepDictance(float _lifeCycle, SiblingInterrupt currentSiblingInterrupt, float _minKeepDicMove,
                 float _maxKeepDicMove, bool _isLeft, float _radiusMul, float _arriveDistance,
                 LookSwitch lookSwitch, KeepDicWay _currentKeepDicWay,
                 std::function<void()> _CustomArriveDicAC);
    std::string ToString() const override { return CommonText(); }
    void OnStart() override {}
    GrimholdTest::AIBehaviorResult OnUpdate(float delta) override;
    void HanleKeepDictance();
    void AddMove(Dir_Type dirType, bool sprint);
    void AddMove(const engine::Vector3& position, bool sprint);
    // The side-step point on `side` of the enemy.
    engine::Vector3 GetPos(Dir_Type side) const;
};
