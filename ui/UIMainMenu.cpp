/*
 * Handles the main menu's three choices by handing them to the game's managers. A new game
 * prepares player data, then the archive, and only then starts play; an absent archive or game
 * manager is skipped.
 */
#include "ui/UIMainMenu.h"

#include "data/DataManager.h"
#include "game/ArchiveManager.h"
#include "game/GameManager.h"
#include "ui/UIManager.h"
#include "ui/UISelectArchive.h"

engine::Task<> UIMainMenu::OnClickStart() {
    engine::Ref<UIMainMenu> self(this);
    co_await Managers::DataManager::Instance().FristInitPlayerData();
    if (ArchiveManager* archives = ArchiveManager::Instance()) co_await archives->CreateArchive("qad");
    if (GameManager* game = GameManager::Instance()) game->StartGame().Forget();
    // The awaits can outlast the menu, so the close is requested only if it still exists.
    if (self) UIManager::Instance().Close(typeid(UIMainMenu));
}

void UIMainMenu::OnClickCon() {
    UIManager::Instance().Show<UISelectArchive>().Forget();
    UIManager::Instance().Close(typeid(UIMainMenu));
}

void UIMainMenu::OnClickExit() {
    if (GameManager* game = GameManager::Instance()) game->Quit();
}
