/*
 * Runs the system menu's actions and lets the escape key close it while it shows.
 */
#include "ui/UISystem.h"

#include "engine/core/Log.h"
#include "foundation/EventCenter.h"
#include "game/ArchiveManager.h"
#include "game/GameManager.h"
#include "game/GrimholdTestSceneManager.h"
#include "ui/UIMainMenu.h"
#include "ui/UIManager.h"

void UISystem::OnShow(const std::vector<std::any>& showParms) {
    UIWindow::OnShow(showParms);
    EventCenter::Event_KeyCodeEsc.Push([] { UIManager::Instance().Close(typeid(UISystem)); }, this);
}

void UISystem::OnHide() {
    // Pop names no handler, so it has to pair with the Push in OnShow, and anything pushed later
    // must be popped before it.
    EventCenter::Event_KeyCodeEsc.Pop();
}

void UISystem::OnClickSave() {
    if (ArchiveManager* archives = ArchiveManager::Instance())
        archives->SaveCurrentArchive();
    else
        engine::Log::Error("UISystem: no archive manager; nothing is saved");
}

void UISystem::OnClickExit() {
    if (GameManager* game = GameManager::Instance())
        game->Quit();
    else
        engine::Log::Error("UISystem: no game manager to quit");
}

engine::Task<> UISystem::BackMainMenu() {
    // This closes the menu itself too, so nothing after it may rely on a member of this window.
    UIManager::Instance().CloseAllUI();
    if (GrimholdTestSceneManager* scenes = GrimholdTestSceneManager::Instance())
        co_await scenes->LoadScene(0);
    else
        engine::Log::Error("UISystem: no scene manager; the running scene is not reset");
    // The main menu waits for the scene load, and is still shown when there is no scene manager.
    co_await UIManager::Instance().Show<UIMainMenu>();
}
