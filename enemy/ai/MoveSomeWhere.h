#pragma once
#include <functional>

#include "enemy/AIBehaviorTypes.h"
#include "enemy/EnemyBehavior.h"
#include "engine/math/Vector3.h"
#include "foundation/Dir_Type.h"

// Walks to a point, to the target, or along a direction of the enemy's facing, through the path
// follower; ends on arrival or when its time budget (when above 0) runs out.
class MoveSomeWhere : public EnemyBehavior {
public:
    MoveSwitch moveSwith = MoveSwitch::ByGlobalPos;
    LookSwitch lookSwith = LookSwitch::Target;
    engine::Vector3 globalPos;
    Dir_Type _DirType = Dir_Type::None;
    engine::Vector3 destination;
    float arriveDistance = 0.1f;
    bool isSprint = false;
    std::function<void()> ArriveTargetAC;

    MoveSomeWhere(float _lifeCycle, SiblingInterrupt currentSiblingInterrupt, MoveSwitch _moveSwitch,
                  const engine::Vector3& _globalPos, Dir_Type dirType, bool _isSprint, float _arriveDistance,
                  LookSwitch _lookSwitch, std::function<void()> _ArriveTargetAC);
    std::string ToString() const override;
    void OnFinish() override;
    GrimholdTest::AIBehaviorResult OnUpdate(float delta) override;
    // The enemy's position plus the direction of `dirType` in its frame times `mult`.
    engine::Vector3 GetNextPosByDir_Type2(Dir_Type dirType, float mult) const;
    // The point just beyond arrival reach along `direction`, at the target's height.
    engine::Vector3 GetPos(const engine::Vector3& direction) const;

private:
    void Arrive();
};
