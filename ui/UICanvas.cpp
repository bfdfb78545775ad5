/*
 * Turns input events and scene loads into window manager calls. Each input handler starts a
 * coroutine that toggles one window type through the shared Switch template, and nobody waits for
 * it. The scene handler clears the windows and shows the first one for build index 0 or 1.
 */
#include "ui/UICanvas.h"

#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/EventCenter.h"
#include "ui/UIBag.h"
#include "ui/UIEquip.h"
#include "ui/UIManager.h"
#include "ui/UIPlayerMain.h"
#include "ui/UIStart.h"
#include "ui/UISystem.h"

namespace {

const char* StateName(UIManager::UIState state) {
    switch (state) {
        case UIManager::UIState::Opened:
            return "Opened";
        case UIManager::UIState::Cache:
            return "Cache";
        default:
            return "Closed";
    }
}

template <class W>
engine::Task<> Switch(bool logState) {
    UIManager& manager = UIManager::Instance();
    UIManager::UIState state = manager.GetUIState(typeid(W));
    if (logState) engine::Log::Message("目前UI的状态为:{0}", StateName(state));
    // Only an opened window is closed; a cached one counts as not showing and goes through Show
    // like a closed one.
    if (state == UIManager::UIState::Opened)
        manager.Close(typeid(W));
    else
        co_await manager.Show<W>();
}

}  // namespace

void UICanvas::OnStart() {
    EventCenter::Event_BagInput.Add(this, &UICanvas::UIBagPanelAsyncSwitch);
    EventCenter::Event_EquipInput.Add(this, &UICanvas::UIEquipPanelAsyncSwitch);
    // Pushed at start, before the entries that the bag and equipment windows push while shown and
    // pop when hidden.
    EventCenter::Event_KeyCodeEsc.Push([this] { UISystemPanelAsyncSwitch(); }, this);
    // Written only when absent, so the value chosen in the settings window survives the next start.
    if (!engine::PlayerPrefs::HasKey("Sensitivity")) engine::PlayerPrefs::SetFloat("Sensitivity", 0.5f);
}

void UICanvas::OnEnable() {
    engine::World::Get().sceneLoaded.Add(this, &UICanvas::AfterSceneLoaded);
}

void UICanvas::OnDisable() {
    engine::World::Get().sceneLoaded.Remove(this, &UICanvas::AfterSceneLoaded);
}

void UICanvas::AfterSceneLoaded(engine::Scene* scene, engine::LoadSceneMode) {
    if (!scene) return;
    UIManager& manager = UIManager::Instance();
    // Scenes with other build indexes leave the windows as they are.
    if (scene->buildIndex() == 0) {
        // Closing has to come before Show, or the new window would be closed with the rest.
        manager.CloseAllUI();
        manager.Show<UIStart>().Forget();
    } else if (scene->buildIndex() == 1) {
        manager.CloseAllUI();
        manager.Show<UIPlayerMain>().Forget();
    }
}

engine::Task<> UICanvas::SystemPanelSwitch() {
    return Switch<UISystem>(true);
}
engine::Task<> UICanvas::EquipPanelSwitch() {
    return Switch<UIEquip>(true);
}
engine::Task<> UICanvas::BagPanelSwitch() {
    return Switch<UIBag>(false);
}

void UICanvas::Fields(engine::FieldVisitor& v) {
    MonoSingleton<UICanvas>::Fields(v);
    v("levels", levels);
}
