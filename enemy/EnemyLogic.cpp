#include "enemy/EnemyLogic.h"

#include <limits>
#include <memory>

#include "enemy/AIBehaviorManager.h"
#include "enemy/BrainThink.h"

void EnemyLogic::Init(GrimholdTest::AIBehaviorManager* manager) {
    InitPatrol(manager);
    InitEyes(manager);
    InitEars(manager);
    InitBrain(manager);
    AttackListInit(manager);
    AcceptAttackConfigInit(manager);
}

void EnemyLogic::InitBrain(GrimholdTest::AIBehaviorManager* manager) {
    auto brain = std::make_shared<BrainThink>(std::numeric_limits<float>::max(),
                                              EnemyBehavior::SiblingInterrupt::Common);
    brain->_AiBehaviorManager = manager;
    manager->brainBehavior = brain;
}
