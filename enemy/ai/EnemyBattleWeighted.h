#pragma once
#include <functional>

#include "enemy/AiCommon.h"
#include "enemy/EnemyBehavior.h"

// What the weighted battle roots share: a table of acts with weights, registered when the root
// starts; whenever the root has no plan and the enemy is free, one act is drawn and fills the
// root's children with a plan. The root never ends by itself.
class EnemyBattleWeighted : public EnemyBehavior {
public:
    AiCommon::ActTable EnemyAct;

    using EnemyBehavior::EnemyBehavior;
    std::string ToString() const override;
    void OnStart() override;
    GrimholdTest::AIBehaviorResult OnUpdate(float delta) override;
    void HandlerStartBattle();
    bool HandlerBreak() { return false; }
    bool GetBehaviorByWeight();
    void HandlerHasPlan() {}

protected:
    virtual void RegisterActs() = 0;
    void AddAct(std::function<void()> act, int weight = 10) { EnemyAct.emplace_back(std::move(act), weight); }
    // Appends the nodes in order.
    void Plan(std::initializer_list<EnemyBehavior::Ptr> nodes);
    // Draws and runs an act; nothing when none can be drawn.
    void RunDrawnAct();
};
