#pragma once
#include <any>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "enemy/AIBehaviorTypes.h"
#include "enemy/EnemyBehavior.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"

class EnemyLogic;
class SingleEnemyManager;

namespace GrimholdTest {

// What the scheduler reports about a node: started, updated with a result, ended (finished and
// unlinked after Success), or an interrupt serviced while it was being updated.
enum class BehaviorEvent : int32_t { Start = 0, Result = 1, End = 2, Interrupt = 3 };

// One enemy's behaviour scheduler: walks the top nodes once per frame, counts the attack cool-downs
// down and keeps the table of interrupts that the brain node services.
class AIBehaviorManager : public engine::Behaviour {
public:
    using BreakParms = std::vector<std::any>;
    using BreakFun = std::function<void(AIBehaviorManager*, const BreakParms*)>;
    using BreakTable = std::vector<std::pair<AIBehaviorBreakType, BehaviorBreakState>>;

    // Re-initialisations after failed steps in a row before the scheduler gives the enemy up.
    static constexpr int MaxReInit = 3;
    // While the enemy carries it, only forced interrupts are serviced.
    static constexpr int HoldBreakBuffId = 6005;

    std::string LogicName;
    std::optional<EnemyBehavior::List> TopBehaviorList;
    EnemyBehavior::Ptr eyesBehavior;
    EnemyBehavior::Ptr earsBehavior;
    EnemyBehavior::Ptr patrolBehavior;
    EnemyBehavior::Ptr brainBehavior;
    EnemyBehavior::Ptr battleBehavior;
    engine::Ref<SingleEnemyManager> _SingleEnemyManager;
    engine::Ref<EnemyLogic> enemy3;
    bool handlebreakSwitch = false;
    bool isUpDate = true;
    bool isHandling = false;
    std::map<AIBehaviorBreakType, BreakFun> BehaviorBreakFun;
    // The interrupt table, in its fixed order.
    BreakTable BehaviorBreakStateDic;
    std::map<AIBehaviorBreakType, BreakParms> BehaviorBreakStateDicParm;
    int reInitCount = 0;

    // Every node start, result and end, and every interrupt serviced (with the node being updated
    // when it was serviced): enemy, node, event, the node's result, the interrupt kind.
    engine::Delegate<SingleEnemyManager*, EnemyBehavior*, BehaviorEvent, AIBehaviorResult,
                     AIBehaviorBreakType>
        OnBehaviorEvent;

    // False when the set-up class could not be created (the scheduler stays idle).
    bool Init(SingleEnemyManager* enemy);
    void OnUpdate(float delta);

    void AddTopEnemyBehavior(const EnemyBehavior::Ptr& node);
    void AddFirstTopEnemyBehavior(const EnemyBehavior::Ptr& node, bool isCover = false);
    void AddLastTopEnemyBehavior(const EnemyBehavior::Ptr& node, bool isCover = false);
    std::optional<EnemyBehavior::List>& GetTopBehavior() { return TopBehaviorList; }
    // Every node, each top node followed by its subtree in pre-order; none without a top list.
    std::optional<std::vector<EnemyBehavior::Ptr>> GetCurrBehaviorList() const;

    void BehaviorBreakFunReg(AIBehaviorBreakType kind, BreakFun handler);
    void ResetBehaviorBreakState();
    void SetBehaviorBreakState(AIBehaviorBreakType kind, bool state);
    void SetBehaviorBreakState(AIBehaviorBreakType kind, bool state, BreakParms parm);
    void ChangeBreakState(AIBehaviorBreakType kind, bool state);
    bool GetBehaviorBreakState(AIBehaviorBreakType kind) const;
    void CheckBreak();
    bool TryBehaviorBreakFun(AIBehaviorBreakType kind);

    void HandAttackInterval(float delta);
    void HandleBehavior(float delta);
    void HandleBehavior(const EnemyBehavior::Ptr& node, float delta);
    void ClearTopEnemyAction();
    void ClearBattleBehavior();
    void ClearBattleBehaviorSub();
    // After a failed step: the battle root's acts are finished and the enemy is out of battle.
    void EndBattleAfterFailure();

    void Fields(engine::FieldVisitor& v) override;

private:
    BehaviorBreakState* FindBreak(AIBehaviorBreakType kind);
    void Report(EnemyBehavior* node, BehaviorEvent e, AIBehaviorResult r = AIBehaviorResult::None,
                AIBehaviorBreakType kind = AIBehaviorBreakType::None);
    AIBehaviorResult StartAndUpdate(const EnemyBehavior::Ptr& node, float delta);
    EnemyBehavior* updating_ = nullptr;
};

}  // namespace GrimholdTest
