#pragma once
#include "engine/task/Task.h"
#include "engine/ui/LocalizedStringBinding.h"
#include "engine/ui/Text.h"
#include "ui/DelayedTimeStop.h"
#include "ui/UIWindow.h"

// The end of a play-through: the outcome text (also the entry name of its localised string), and
// restart or back to the menu. The game stops 500 ms after it shows.
class UISettlement : public UIWindow {
public:
    engine::Ref<engine::Text> SettlementConetnt;
    engine::Ref<engine::LocalizedStringBinding> SettlementConetntLocalizeStringEvent;

    // Argument: the outcome text.
    void OnShow(const std::vector<std::any>& parms) override;
    void OnHide() override;
    void RestartGame();
    void BackMenu();
    void Fields(engine::FieldVisitor& v) override;

private:
    void OnRestartAd(bool watched);
    DelayedTimeStop timeStop_;
};
