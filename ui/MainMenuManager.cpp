/*
 * Runs the menu scene's start-up as one coroutine, from the tip to the main-menu window. The
 * object can be destroyed during a wait, so a Ref to it is checked after each one before members
 * are used again.
 */
#include "ui/MainMenuManager.h"

#include "engine/core/Log.h"
#include "engine/task/TaskScheduler.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "foundation/ATimeManager.h"
#include "game/GameManager.h"
#include "ui/UIMainMenu.h"
#include "ui/UIManager.h"

engine::Task<> MainMenuManager::Run() {
    engine::Ref<MainMenuManager> self(this);
    if (UITip) UITip->SetActive(true);
    co_await engine::NextFrame();
    if (!self) co_return;
    if (engine::Image* image = UITip ? UITip->GetComponent<engine::Image>() : nullptr) {
        engine::Ref<engine::Image> img(image);
        // The lambdas hold a Ref to the image, so the tween reads 0 and writes nothing once the
        // image is gone.
        engine::Tween::To([img] { return img ? img->color.a : 0.0f; },
                          [img](float a) {
                              if (img) img->color.a = a;
                          },
                          0.0f, kTipFadeSeconds)
            ->SetOwner(image);
    }
    // The wait of 2000 ms matches the 2 second fade; changing one constant alone hides the tip
    // early or late.
    co_await engine::Delay(kTipWaitMs);
    if (!self) co_return;
    if (UITip) UITip->SetActive(false);
    co_await engine::NextFrame();
    if (!self) co_return;
    if (GameManager* game = GameManager::Instance())
        co_await game->LoadManager();
    else
        engine::Log::Error("MainMenuManager: no game manager in the scene; the start-up chain is skipped");
    // Needs no check of self, as no member is used after LoadManager; the window is requested even
    // without a game manager.
    co_await UIManager::Instance().Show<UIMainMenu>();
}

void MainMenuManager::AddCountDown() {
    engine::Ref<MainMenuManager> self(this);
    if (ATimeManager* timers = ATimeManager::Instance())
        timers->AddCountDown(1000, [self] {
            if (self) self->Test();
        });
}

void MainMenuManager::Test() {
    engine::Log::Message("倒计时结束了");
}

void MainMenuManager::Fields(engine::FieldVisitor& v) {
    Behaviour::Fields(v);
    v("UITip", UITip);
}
