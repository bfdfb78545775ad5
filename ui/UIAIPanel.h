#pragma once
#include <any>
#include <map>
#include <vector>

#include "enemy/AIBehaviorManager.h"
#include "enemy/EnemyBehavior.h"
#include "engine/core/Ref.h"
#include "ui/ListView.h"
#include "ui/UIAIItem.h"
#include "ui/UIAILevelParent.h"
#include "ui/UIWindow.h"

class AllEnemyManager;
class SingleEnemyManager;

// The developer window listing every registered enemy and, for the one picked, its running behaviour
// nodes by tree level. Rows come from the pools and go back to them. It has no registry entry, so the
// window manager never opens it in play.
class UIAIPanel : public UIWindow {
public:
    engine::Ref<AllEnemyManager> _AllEnemyManager;
    std::map<engine::GameObject*, engine::Ref<SingleEnemyManager>> allEnemy;
    engine::Ref<SingleEnemyManager> currEnemyManager;
    engine::Ref<engine::Transform> _UIAIItemParent;
    engine::Ref<engine::Transform> _UIAILevelParent;
    engine::Ref<UIAIItem> _UIAIItemGO;
    engine::Ref<UIAILevelParent> levelGO;
    engine::Ref<ListView> AIList;
    engine::Ref<ListView> AIBehaviorParentList;
    int EnemyBehaviorLevelMax = 10;
    float updateTime = 0;
    float startTime = 0;
    std::vector<EnemyBehavior::Ptr> curBehaviorList;

    void Awake() override;
    void OnShow(const std::vector<std::any>& parms) override;
    void OnHide() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override { Watch(nullptr); }
    void RefreshList();
    void OnAISelected(ListView::ListViewItem* item);
    void Test();
    void Fields(engine::FieldVisitor& v) override;

private:
    // Listens to the picked enemy's scheduler, so a node that starts gets its row at once.
    void Watch(SingleEnemyManager* enemy);
    void OnBehaviorEvent(SingleEnemyManager* enemy, EnemyBehavior* node, GrimholdTest::BehaviorEvent e,
                         GrimholdTest::AIBehaviorResult, GrimholdTest::AIBehaviorBreakType);
    GrimholdTest::AIBehaviorManager* Scheduler() const;
    UIAILevelParent* LevelRow(size_t i) const;
    size_t LevelCount() const { return AIBehaviorParentList ? AIBehaviorParentList->items.size() : 0; }
    engine::Ref<GrimholdTest::AIBehaviorManager> watched_;
};
