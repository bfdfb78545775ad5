#pragma once
#include "engine/task/Task.h"
#include "ui/UIWindow.h"

// New game, continue (the archive window) or quit.
class UIMainMenu : public UIWindow {
public:
    // Player data and an archive named "qad", then the game starts.
    engine::Task<> OnClickStart();
    void OnClickCon();
    void OnClickExit();
    // The button bindings: the new game runs without anyone waiting.
    void StartBtnClick() { OnClickStart().Forget(); }
};
