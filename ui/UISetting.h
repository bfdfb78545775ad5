#pragma once
#include "engine/task/Task.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "ui/DelayedTimeStop.h"
#include "ui/UIWindow.h"

// Look sensitivity (the stored setting "Sensitivity") and sound on or off.
class UISetting : public UIWindow {
public:
    int PauseGameDeley = 2000;
    engine::Ref<engine::Slider> SensitivitySlider;
    engine::Ref<engine::Toggle> SoundSwitch;
    bool needPauseGame = false;

    // Arguments (optional): whether to stop time, and any second value.
    void OnShow(const std::vector<std::any>& parms) override;
    void AudioSwitch(bool state);
    void SetSensitivity(float t);
    void Fields(engine::FieldVisitor& v) override;

private:
    DelayedTimeStop timeStop_;  // never called off: the window restores no time scale
};
