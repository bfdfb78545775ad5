#pragma once
#include <any>
#include <vector>

#include "engine/task/Task.h"
#include "ui/UIWindow.h"

// The system menu: save, back to the main menu, quit. It has no registry entry, so the canvas's
// escape toggle asks for it in vain and it never opens in play.
class UISystem : public UIWindow {
public:
    void OnShow(const std::vector<std::any>& parms) override;
    void OnHide() override;
    void OnClickSave();
    void OnClickBackMainMenu() { BackMainMenu().Forget(); }
    void OnClickExit();
    engine::Task<> BackMainMenu();
};
