#pragma once
#include "engine/core/Behaviour.h"

namespace GrimholdTest {
class AIBehaviorManager;
}

// Base of an enemy's set-up component: the scheduler adds the class its LogicName names and calls
// Init, which builds the standing nodes and loads the enemy's attacks and hit reactions.
class EnemyLogic : public engine::Behaviour {
public:
    virtual void Init(GrimholdTest::AIBehaviorManager* manager);
    virtual void AttackListInit(GrimholdTest::AIBehaviorManager*) {}
    virtual void AcceptAttackConfigInit(GrimholdTest::AIBehaviorManager*) {}
    // The patrol and the eyes need the path follower and the sight helpers, which come with the
    // navigation; until then an enemy has no standing patrol or eyes node.
    virtual void InitPatrol(GrimholdTest::AIBehaviorManager*) {}
    virtual void InitEyes(GrimholdTest::AIBehaviorManager*) {}
    virtual void InitEars(GrimholdTest::AIBehaviorManager*) {}
    virtual void InitBrain(GrimholdTest::AIBehaviorManager* manager);
};
