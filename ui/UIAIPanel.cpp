/*
 * Shows the registered enemies in one list and, for the picked one, its running behaviour nodes
 * sorted into rows by tree level. Awake makes the level rows once; OnShow lists the enemies, and
 * OnHide takes away the enemy and node rows again. After a pick, nodes arrive in two ways, by the
 * timed poll in Test and by the scheduler's start event, with curBehaviorList shared by both so a
 * node isn't listed twice. LateUpdate then clears out nodes that stopped.
 */
#include "ui/UIAIPanel.h"

#include <fmt/format.h>

#include <algorithm>

#include "enemy/AllEnemyManager.h"
#include "enemy/SingleEnemyManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/EventCenter.h"
#include "foundation/PoolManager.h"
#include "ui/UIManager.h"

void UIAIPanel::Awake() {
    startTime = engine::Time::time();
    _AllEnemyManager = AllEnemyManager::Instance();
    PoolManager* pools = PoolManager::Instance();
    if (!pools || !levelGO || !AIBehaviorParentList) {
        engine::Log::Error("UIAIPanel: no pool, level row template or level list; no levels are shown");
        return;
    }
    // Rows are added in level order, because LevelRow looks a level up by its place in this list.
    for (int i = 0; i < EnemyBehaviorLevelMax; ++i) {
        UIAILevelParent* row = pools->GetFromPool<UIAILevelParent>(levelGO.get(), engine::Vector3::zero(),
                                                                   engine::Quaternion::identity());
        if (!row) continue;
        row->transform()->SetParent(_UIAILevelParent.get(), false);
        row->gameObject()->set_name(fmt::format("LevelParent {0}", i));
        AIBehaviorParentList->AddItem(row);
        row->gameObject()->SetActive(true);
    }
}

void UIAIPanel::OnShow(const std::vector<std::any>& showParms) {
    UIWindow::OnShow(showParms);
    // The registry of the running scene, which may have come after this window was made.
    _AllEnemyManager = AllEnemyManager::Instance();
    // A copy taken at this moment: enemies registered later aren't listed until the window is
    // shown again.
    allEnemy = _AllEnemyManager ? _AllEnemyManager->allEnemy
                                : std::map<engine::GameObject*, engine::Ref<SingleEnemyManager>>();
    if (AIList) {
        engine::Ref<UIAIPanel> self(this);
        AIList->onItemSelected = [self](ListView::ListViewItem* item) {
            if (self) self->OnAISelected(item);
        };
    }
    EventCenter::Event_KeyCodeEsc.Push([] { UIManager::Instance().Close(typeid(UIAIPanel)); }, this);
    startTime = engine::Time::time();
    RefreshList();
}

void UIAIPanel::RefreshList() {
    PoolManager* pools = PoolManager::Instance();
    if (!pools || !_UIAIItemGO || !AIList) {
        engine::Log::Error("UIAIPanel: no pool, enemy row template or enemy list; no enemies are shown");
        return;
    }
    // The registry is keyed by address, whose order changes from run to run: rows go in the order the
    // enemies were made.
    std::vector<SingleEnemyManager*> enemies;
    for (auto& [go, enemy] : allEnemy)
        if (enemy) enemies.push_back(enemy.get());
    std::sort(enemies.begin(), enemies.end(), [](SingleEnemyManager* a, SingleEnemyManager* b) {
        return a->gameObject()->GetInstanceID() < b->gameObject()->GetInstanceID();
    });
    // Rows are appended without emptying AIList first; OnHide has to have removed the earlier
    // ones, or enemies would appear twice.
    for (SingleEnemyManager* enemy : enemies) {
        UIAIItem* row = pools->GetFromPool<UIAIItem>(_UIAIItemGO.get(), engine::Vector3::zero(),
                                                     engine::Quaternion::identity());
        if (!row) continue;
        row->transform()->SetParent(_UIAIItemParent.get(), false);
        row->SetInfo(enemy);
        AIList->AddItem(row);
        row->gameObject()->SetActive(true);
    }
}

void UIAIPanel::OnHide() {
    // Detached before the rows go, so a selection change while AIList is emptied can't pick an
    // enemy again.
    if (AIList) AIList->onItemSelected = nullptr;
    EventCenter::Event_KeyCodeEsc.Pop();
    for (size_t i = 0; i < LevelCount(); ++i)
        if (UIAILevelParent* row = LevelRow(i)) row->RemoveAll();
    if (AIList) AIList->RemoveAll();
    // Nodes on this list get no new row, so it must be empty for the next show to list them again.
    curBehaviorList.clear();
    // The next show starts without a pick: the rows of this one are gone.
    currEnemyManager = nullptr;
    Watch(nullptr);
}

UIAILevelParent* UIAIPanel::LevelRow(size_t i) const {
    // A level without a row gives null, and the callers skip it.
    if (!AIBehaviorParentList || i >= AIBehaviorParentList->items.size()) return nullptr;
    return dynamic_cast<UIAILevelParent*>(AIBehaviorParentList->items[i].get());
}

GrimholdTest::AIBehaviorManager* UIAIPanel::Scheduler() const {
    SingleEnemyManager* enemy = currEnemyManager.get();
    return enemy ? enemy->_AIBehaviorManager.get() : nullptr;
}

void UIAIPanel::OnAISelected(ListView::ListViewItem* item) {
    auto* row = dynamic_cast<UIAIItem*>(item);
    // A null item or one of another type clears the pick.
    currEnemyManager = row ? row->EnemyManager : nullptr;
    Watch(currEnemyManager.get());
    // Fills the levels at once instead of waiting for the next timed poll. Rows of the previous
    // enemy's nodes go in LateUpdate, since they aren't in the new scheduler's running list.
    Test();
}

void UIAIPanel::Watch(SingleEnemyManager* enemy) {
    // currEnemyManager has already changed by now, so the scheduler to leave is kept in watched_.
    // Leaving it first keeps the panel subscribed to one scheduler at most, even when the same
    // enemy is picked again.
    if (GrimholdTest::AIBehaviorManager* old = watched_.get())
        old->OnBehaviorEvent.Remove(this, &UIAIPanel::OnBehaviorEvent);
    watched_ = enemy ? enemy->_AIBehaviorManager : nullptr;
    if (GrimholdTest::AIBehaviorManager* scheduler = watched_.get())
        scheduler->OnBehaviorEvent.Add(this, &UIAIPanel::OnBehaviorEvent);
}

void UIAIPanel::OnBehaviorEvent(SingleEnemyManager* enemy, EnemyBehavior* node, GrimholdTest::BehaviorEvent e,
                                GrimholdTest::AIBehaviorResult, GrimholdTest::AIBehaviorBreakType) {
    // Nodes that start between two polls get their row here right away; events from an enemy that
    // isn't picked are dropped.
    if (e != GrimholdTest::BehaviorEvent::Start || !node || enemy != currEnemyManager.get()) return;
    EnemyBehavior::Ptr started = node->weak_from_this().lock();
    // The lock gives null for a node no shared pointer owns. The level is checked before the cast
    // to size_t, which would turn -1 into a huge index.
    if (!started || started->Level < 0) return;
    if (UIAILevelParent* row = LevelRow(static_cast<size_t>(started->Level)))
        row->HandleEnemyBehaviorByCurrList(started, started->Level, curBehaviorList);
}

void UIAIPanel::Test() {
    GrimholdTest::AIBehaviorManager* scheduler = Scheduler();
    if (!scheduler) return;
    UIAIBehavior::NodeList running = scheduler->GetCurrBehaviorList();
    for (size_t i = 0; i < LevelCount(); ++i)
        if (UIAILevelParent* row = LevelRow(i))
            row->RefreshList(running, static_cast<int>(i), curBehaviorList);
}

void UIAIPanel::Update() {
    if (!currEnemyManager) return;
    const float now = engine::Time::time();
    if (now - startTime >= updateTime) {
        startTime = now;
        Test();
    }
}

void UIAIPanel::LateUpdate() {
    GrimholdTest::AIBehaviorManager* scheduler = Scheduler();
    if (!scheduler) return;
    // Done each frame, not at the updateTime pace of Test, so a stopped node's row goes without
    // waiting for the next poll.
    UIAIBehavior::NodeList running = scheduler->GetCurrBehaviorList();
    for (size_t i = 0; i < LevelCount(); ++i)
        if (UIAILevelParent* row = LevelRow(i)) row->LateRefresh(running);
}

void UIAIPanel::Fields(engine::FieldVisitor& v) {
    UIWindow::Fields(v);
    v("_AllEnemyManager", _AllEnemyManager);
    v("currEnemyManager", currEnemyManager);
    v("_UIAIItemParent", _UIAIItemParent);
    v("_UIAILevelParent", _UIAILevelParent);
    v("_UIAIItemGO", _UIAIItemGO);
    v("levelGO", levelGO);
    v("AIList", AIList);
    v("AIBehaviorParentList", AIBehaviorParentList);
    v("EnemyBehaviorLevelMax", EnemyBehaviorLevelMax);
    v("updateTime", updateTime);
    v("startTime", startTime);
}
