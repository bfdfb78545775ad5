#pragma once
#include "enemy/EnemyBehavior.h"
#include "foundation/Dir_Type.h"

// Plays the dodge animation of its direction, unless the enemy is busy; ends in its first update.
class SideWayMove : public EnemyBehavior {
public:
    Dir_Type _DirType = Dir_Type::None;
    bool rollFlag = false;

    SideWayMove(float _lifeCycle, SiblingInterrupt currentSiblingInterrupt, Dir_Type dirType)
        : EnemyBehavior(_lifeCycle, currentSiblingInterrupt), _DirType(dirType) {}
    void OnStart() override;
    void HandleRollingAndSprinting();
};
