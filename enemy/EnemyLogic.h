#pragma once
#include <functional>
#include <vector>

#include "enemy/AIBehaviorManager.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"

// Base of an enemy's set-up component: the scheduler adds the class its LogicName names and calls
// Init, which builds the standing nodes and loads the enemy's attacks and hit reactions.
class EnemyLogic : public engine::Behaviour {
public:
    virtual void Init(GrimholdTest::AIBehaviorManager* manager);
    virtual void AttackListInit(GrimholdTest::AIBehaviorManager*) {}
    virtual void AcceptAttackConfigInit(GrimholdTest::AIBehaviorManager*) {}
    virtual void InitPatrol(GrimholdTest::AIBehaviorManager* manager);
    virtual void InitEyes(GrimholdTest::AIBehaviorManager* manager);
    virtual void InitEars(GrimholdTest::AIBehaviorManager*) {}
    virtual void InitBrain(GrimholdTest::AIBehaviorManager* manager);

protected:
    // Empties the handler and interrupt tables, refills the interrupt table and registers the
    // default handlers, with `findTarget` (when given) for FindTarget.
    static void RegisterBattleBreakFuns(GrimholdTest::AIBehaviorManager* manager,
                                        GrimholdTest::AIBehaviorManager::BreakFun findTarget);
    // The find-target rule: unless already in battle, stops the patrol and appends `makeRoot`'s
    // battle root to the top list.
    static void StartBattle(
        GrimholdTest::AIBehaviorManager* manager,
        const std::function<EnemyBehavior::Ptr(float, EnemyBehavior::SiblingInterrupt)>& makeRoot);
    // The bosses' note on every find-target: " " + the enemy's name + "找到了玩家".
    static void LogFindTarget(GrimholdTest::AIBehaviorManager* manager);
    // Loads the enemy attacks of `ids` (in order) and hands them to the enemy's attacker.
    static engine::Task<> LoadAttackList(engine::Ref<GrimholdTest::AIBehaviorManager> manager,
                                         std::vector<int> ids);
    // Loads the hit-reaction configuration `id` into the enemy's hit receiver.
    static engine::Task<> LoadAcceptAttackConfig(engine::Ref<GrimholdTest::AIBehaviorManager> manager,
                                                 int id);
};
