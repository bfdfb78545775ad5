/*
 * Fills the type registry with the window layer's components and sets the function hooks through
 * which other code reaches the windows. Each registration ties a type to its base and a name, and
 * may add named messages bound to member functions. The hooks look up the window manager, mission
 * manager or HUD at the moment they are called, so they can be installed before any of those
 * exist. Each one copes with a missing window or manager by its own rule: an empty answer,
 * untouched outputs or a logged error.
 */
#include "ui/GameUITypes.h"

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "foundation/GameUtil.h"
#include "game/MissionManager.h"
#include "player/InteractableUI.h"
#include "player/PlayerHooks.h"
#include "ui/ChangeTextColor.h"
#include "ui/Empty4Raycast.h"
#include "ui/ItemPopTipUIPanelView.h"
#include "ui/ListView.h"
#include "ui/MainMenuManager.h"
#include "ui/MissionPanel.h"
#include "ui/MyScrollView.h"
#include "ui/TextControl.h"
#include "ui/UIAIBehavior.h"
#include "ui/UIAIItem.h"
#include "ui/UIAILevelParent.h"
#include "ui/UIAIPanel.h"
#include "ui/UIArchiveItem.h"
#include "ui/UIBag.h"
#include "ui/UIBagDrag.h"
#include "ui/UICanvas.h"
#include "ui/UICommonItem.h"
#include "ui/UIConsole.h"
#include "ui/UIEquip.h"
#include "ui/UIEquipItem.h"
#include "ui/UIEquipSlot.h"
#include "ui/UIIconItem.h"
#include "ui/UIItemMenu.h"
#include "ui/UILoading.h"
#include "ui/UIMain.h"
#include "ui/UIMainMenu.h"
#include "ui/UIManager.h"
#include "ui/UIMessage.h"
#include "ui/UIPause.h"
#include "ui/UIPlayerMain.h"
#include "ui/UISelectArchive.h"
#include "ui/UISetting.h"
#include "ui/UISettlement.h"
#include "ui/UIShowMessage.h"
#include "ui/UIStart.h"
#include "ui/UISystem.h"
#include "ui/UIWorldElement.h"

void RegisterGameUITypes() {
    auto& r = engine::TypeRegistry::Instance();
    // The template arguments are the type and its direct base, and the string is the registered
    // name. Window types below name UIWindow as their base, which carries the shared close, yes
    // and no messages, so those are listed only here.
    r.Register<UIWindow, engine::Behaviour>("UIWindow")
        .Message("OnCloseClick", &UIWindow::OnCloseClick)
        .Message("OnYesClick", &UIWindow::OnYesClick)
        .Message("OnNoClick", &UIWindow::OnNoClick);
    r.Register<UICanvas, engine::Behaviour>("UICanvas");
    r.Register<Empty4Raycast, engine::Graphic>("Empty4Raycast");
    r.Register<ChangeTextColor, engine::Behaviour>("ChangeTextColor");
    r.Register<UIStart, UIWindow>("UIStart")
        .Message("StartBtnClick", &UIStart::StartBtnClick)
        .Message("OpenSettingBtnClick", &UIStart::OpenSettingBtnClick);
    r.Register<UILoading, UIWindow>("UILoading");
    r.Register<UIPause, UIWindow>("UIPause")
        .Message("RestartGameBtn", &UIPause::RestartGameBtn)
        .Message("BackMenu", &UIPause::BackMenu)
        .Message("SettingBtn", &UIPause::SettingBtn);
    r.Register<UISetting, UIWindow>("UISetting")
        .Message("AudioSwitch", &UISetting::AudioSwitch)
        .Message("SetSensitivity", &UISetting::SetSensitivity);
    r.Register<UISettlement, UIWindow>("UISettlement")
        .Message("RestartGame", &UISettlement::RestartGame)
        .Message("BackMenu", &UISettlement::BackMenu);
    r.Register<UIPlayerMain, UIWindow>("UIPlayerMain")
        .Message("PointerDownRunBtn", &UIPlayerMain::PointerDownRunBtn)
        .Message("OnDragBegin", &UIPlayerMain::OnDragBegin)
        .Message("OnDragStop", &UIPlayerMain::OnDragStop)
        .Message("OnJumpBtnDown", &UIPlayerMain::OnJumpBtnDown)
        .Message("OnJumpBtnUp", &UIPlayerMain::OnJumpBtnUp)
        .Message("OnInteractBtnDown", &UIPlayerMain::OnInteractBtnDown)
        .Message("OnInteractBtnUp", &UIPlayerMain::OnInteractBtnUp)
        .Message("OpenPausePanel", &UIPlayerMain::OpenPausePanel)
        .Message("OnPutDownBtnOnClick", &UIPlayerMain::OnPutDownBtnOnClick);
    r.Register<UISystem, UIWindow>("UISystem")
        .Message("OnClickSave", &UISystem::OnClickSave)
        .Message("OnClickBackMainMenu", &UISystem::OnClickBackMainMenu)
        .Message("OnClickExit", &UISystem::OnClickExit);
    r.Register<UIBag, UIWindow>("UIBag");
    r.Register<UIBagDrag, engine::Behaviour>("UIBagDrag");
    r.Register<UIIconItem, engine::Behaviour>("UIIconItem");
    r.Register<UIItemMenu, UIWindow>("UIItemMenu");
    r.Register<UIEquip, UIWindow>("UIEquip");
    r.Register<UIEquipSlot, engine::Behaviour>("UIEquipSlot");
    // The base given is the scroll view's item type rather than Behaviour; UICommonItem below
    // shares it.
    r.Register<UIEquipItem, UIMyScrollViewItemBase>("UIEquipItem");
    r.Register<UIMain, UIWindow>("UIMain");
    r.Register<TextControl, engine::Behaviour>("TextControl");
    r.Register<UIConsole, UIWindow>("UIConsole")
        .Message("DoShow", &UIConsole::DoShow)
        .Message("DoCanel", &UIConsole::DoCanel)
        .Message("DoCommand", &UIConsole::DoCommand);
    r.Register<UIAIPanel, UIWindow>("UIAIPanel");
    r.Register<ListView, engine::Behaviour>("ListView");
    // The nested class is registered under its bare name, without the ListView prefix, and serves
    // as the base of the four list entry types at the end of the list.
    r.Register<ListView::ListViewItem, engine::Behaviour>("ListViewItem");
    r.Register<UIMyScrollViewItemBase, engine::Behaviour>("UIMyScrollViewItemBase");
    r.Register<MyScrollView, engine::Behaviour>("MyScrollView");
    r.Register<UICommonItem, UIMyScrollViewItemBase>("UICommonItem")
        .Message("CloseItemMenu", &UICommonItem::CloseItemMenu);
    r.Register<ItemPopTipUIPanelView, engine::Behaviour>("ItemPopTipUIPanelView");
    r.Register<MissionPanel, engine::Behaviour>("MissionPanel");
    r.Register<UIWorldElement, engine::Behaviour>("UIWorldElement");
    r.Register<UIShowMessage, engine::Behaviour>("UIShowMessage");
    r.Register<UIMessage, engine::Behaviour>("UIMessage");
    r.Register<MainMenuManager, engine::Behaviour>("MainMenuManager");
    // The message name is a string of its own: "OnClickStart" runs StartBtnClick. Renaming a
    // method in C++ therefore leaves the message name as it is, while changing the string changes
    // what callers must ask for.
    r.Register<UIMainMenu, UIWindow>("UIMainMenu")
        .Message("OnClickStart", &UIMainMenu::StartBtnClick)
        .Message("OnClickCon", &UIMainMenu::OnClickCon)
        .Message("OnClickExit", &UIMainMenu::OnClickExit);
    r.Register<UISelectArchive, UIWindow>("UISelectArchive")
        .Message("OnBtnDelectClick", &UISelectArchive::OnBtnDelectClick);
    r.Register<UIArchiveItem, ListView::ListViewItem>("UIArchiveItem");
    r.Register<UIAIItem, ListView::ListViewItem>("UIAIItem");
    r.Register<UIAILevelParent, ListView::ListViewItem>("UIAILevelParent");
    r.Register<UIAIBehavior, ListView::ListViewItem>("UIAIBehavior");

    // The prompt holder's item cells are the owned-item cells.
    InteractableUI::CellOf = [](engine::GameObject* go) -> engine::Behaviour* {
        // The result is null when the object carries no UICommonItem.
        return go->GetComponent<UICommonItem>();
    };
    // The cell arrives as a plain Behaviour, so it is cast back to UICommonItem; a null cell or
    // one of another type is ignored.
    InteractableUI::FillCell = [](engine::Behaviour* cell, const InventoryItem& item, bool canClick) {
        if (auto* c = dynamic_cast<UICommonItem*>(cell)) c->SetInfo(item, canClick);
    };
    // MissionPanel clears this function on a process reset, so this registration has to run again
    // afterwards, or the panel shows an empty text.
    MissionPanel::currentMission = []() -> std::optional<MissionPanelInfo> {
        MissionManager* missions = MissionManager::Instance();
        // Covers both a level without a mission manager and a manager between missions; the panel
        // blanks its text on this answer.
        if (!missions || !missions->currentMission) return std::nullopt;
        const Mission& m = *missions->currentMission;
        // The values are a snapshot taken on each call, so the panel asks again every Update to
        // see progress and the count-down move.
        return MissionPanelInfo{m.GetMissionContent(), m.currentProgress, m.GetTargetCount(),
                                m.currentCountDown};
    };

    // Floating messages go to the classic HUD window's message view.
    GameUtil::messageSink = [](const std::vector<std::string>& msg) {
        // Asks the manager to show the HUD window and takes the task's result on the spot, since
        // the sink is an ordinary function that cannot await.
        UIMain* hud = UIManager::Instance().Show<UIMain>().Result();
        UIShowMessage* view = hud ? hud->_UIShowMessage.get() : nullptr;
        // A missing window and a window without a message view end the same way: the whole batch
        // is dropped, and the log gives only its size.
        if (!view) {
            engine::Log::Error("AddMsg: no message window, {0} message(s) dropped", msg.size());
            return;
        }
        view->AddMsg(msg);
    };
    // The two parameters are references to the caller's pointers and act as outputs. Without a
    // touch HUD both keep the values they had; with one, both are overwritten.
    PlayerHooks::TouchHudParts = [](engine::GameObject*& label, engine::GameObject*& aim) {
        auto* hud = dynamic_cast<UIPlayerMain*>(UIManager::Instance().GetScriptFromUI(typeid(UIPlayerMain)));
        if (!hud) return;
        // The label is the object that holds the interaction text, and it becomes null if the HUD
        // has no such text.
        label = hud->interTex ? hud->interTex->gameObject() : nullptr;
        aim = hud->aimImage.get();
    };
    // UIPlayerMain is passed as the exception, so the HUD being open does not by itself count as
    // an open window.
    PlayerHooks::HasUIOpenExclude = [] {
        return UIManager::Instance().HasUIOpenExclude(typeid(UIPlayerMain));
    };
    // One hook serves both directions: the manager decides whether the call shows or closes the
    // panel.
    PlayerHooks::ShowOrCloseAIPanel = [] { UIManager::Instance().ShowORCloseUI<UIAIPanel>(); };
}
