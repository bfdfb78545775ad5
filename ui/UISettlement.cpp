/*
 * Shows the outcome, stops time after a short delay and offers two ways out. The menu is reached
 * at once, but a restart goes through a rewarded video whose result comes back to OnRestartAd.
 * Both ways call off the pending stop and set time running before the next scene opens.
 */
#include "ui/UISettlement.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/task/TaskScheduler.h"
#include "ui/ShowArgs.h"
#include "ui/UILoading.h"
#include "ui/UIManager.h"
#include "ui/WindowHooks.h"

void UISettlement::OnShow(const std::vector<std::any>& showParms) {
    UIWindow::OnShow(showParms);
    std::string outcome = ShowArgs::String(showParms, 0);
    if (engine::Text* text = SettlementConetnt.get()) text->set_text(outcome);
    // The outcome is used a second time as an entry name, so it must match one for a translation
    // to be found.
    if (engine::LocalizedStringBinding* binding = SettlementConetntLocalizeStringEvent.get())
        binding->SetEntry(outcome);
    timeStop_.Start(*this, 500);
}

void UISettlement::OnHide() {
    // A hidden settlement window must not leave the game stopped.
    timeStop_.CallOff();
    engine::Time::set_timeScale(1);
}

void UISettlement::RestartGame() {
    // With no advert layer installed the button does nothing.
    if (!WindowHooks::ShowVideoAd) return;
    // The video ends later, when the window may be gone, so the callback tests a reference.
    engine::Ref<UISettlement> self(this);
    WindowHooks::ShowVideoAd("RestartGameByAD", true, [self](bool watched) {
        if (self) self->OnRestartAd(watched);
    });
}

void UISettlement::OnRestartAd(bool watched) {
    // An unfinished video leaves the window open and the time stop untouched.
    if (!watched) return;
    timeStop_.CallOff();
    engine::Time::set_timeScale(1);
    UILoading::Open("Ossery");
}

void UISettlement::BackMenu() {
    timeStop_.CallOff();
    engine::Time::set_timeScale(1);
    WindowHooks::Request("ShowAd103");
    UILoading::Open("MainMenu");
}

void UISettlement::Fields(engine::FieldVisitor& v) {
    UIWindow::Fields(v);
    v("SettlementConetnt", SettlementConetnt);
    v("SettlementConetntLocalizeStringEvent", SettlementConetntLocalizeStringEvent);
}
