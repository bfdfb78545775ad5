#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"

// The menu scene's starter: fades the start tip out, runs the game manager's start-up chain, then
// asks for the main-menu window.
class MainMenuManager : public engine::Behaviour {
public:
    // Seconds the tip's image takes to fade out, then milliseconds waited before hiding it.
    static constexpr float kTipFadeSeconds = 2.0f;
    static constexpr int kTipWaitMs = 2000;

    engine::Ref<engine::GameObject> UITip;

    void Awake() override { Run().Forget(); }
    // Registers a 1000 ms count-down that runs Test.
    void AddCountDown();
    void Test();
    void Fields(engine::FieldVisitor& v) override;

private:
    // Ends early when the starter goes away with its scene (a level loaded from the start window
    // before the tip is gone).
    engine::Task<> Run();
};
