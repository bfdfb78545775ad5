/*
 * Shows the stored look sensitivity and the sound state, and passes the player's changes on to
 * PlayerPrefs and AudioManager. A caller can also ask for time to stop after PauseGameDeley.
 */
#include "ui/UISetting.h"

#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/task/TaskScheduler.h"
#include "foundation/AudioManager.h"

void UISetting::OnShow(const std::vector<std::any>& showParms) {
    UIWindow::OnShow(showParms);
    // Cleared on each show, so a request from an earlier show does not carry over.
    needPauseGame = false;
    if (showParms.size() >= 2) {
        // The pointer form of any_cast gives null instead of throwing when the first value is not
        // a bool. Arguments {true, 0} start the stop, while {true} alone does not pass the size
        // check.
        const bool* stop = std::any_cast<bool>(&showParms[0]);
        needPauseGame = stop && *stop;
        if (needPauseGame) timeStop_.Start(*this, PauseGameDeley);
    }
    if (engine::Slider* slider = SensitivitySlider.get()) {
        slider->set_value(engine::PlayerPrefs::GetFloat("Sensitivity", 0.5f));
        slider->set_minValue(0);
        slider->set_maxValue(1);
    }
    // The tolerance absorbs float error: a volume of 0.995 shows as on, 0.5 as off.
    if (engine::Toggle* toggle = SoundSwitch.get())
        toggle->set_isOn(std::fabs(engine::AudioListener::volume() - 1.0f) < 0.01f);
}

void UISetting::AudioSwitch(bool state) {
    // The toggle means sound on while the manager expects mute, hence the inversion.
    if (AudioManager* audio = AudioManager::Instance()) audio->SetMute(!state);
}

void UISetting::SetSensitivity(float t) {
    engine::PlayerPrefs::SetFloat("Sensitivity", t);
}

void UISetting::Fields(engine::FieldVisitor& v) {
    UIWindow::Fields(v);
    v("PauseGameDeley", PauseGameDeley);
    v("SensitivitySlider", SensitivitySlider);
    v("SoundSwitch", SoundSwitch);
    v("needPauseGame", needPauseGame);
}
