/*
 * Passes one look direction per frame to up to two look components and keeps the sensitivity
 * slider in step with the stored preference. Start loads the preference into the slider,
 * SliderChange writes it back, and Update picks the mouse or the pad as the source of the look.
 */
#include "player/VarDjoy.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Slider.h"
#include "player/EasyJoystick.h"
#include "player/FP_Lookpad.h"
#include "player/SimpleSmoothMouseLook.h"

using engine::PlayerPrefs;
using engine::Vector2;

void VarDjoy::Start() {
    // Seeds the setting only when it is missing, so a stored choice survives; this happens even
    // without a slider.
    if (!PlayerPrefs::HasKey(SensitivityKey)) PlayerPrefs::SetFloat(SensitivityKey, 10);
    if (!slider) return;
    slider->set_maxValue(senMax);
    slider->set_value(PlayerPrefs::GetFloat(SensitivityKey));
}

void VarDjoy::SliderChange() {
    if (!slider) {
        engine::Log::Error("VarDjoy '{0}' has no sensitivity slider", name());
        return;
    }
    PlayerPrefs::SetFloat(SensitivityKey, slider->value());
}

void VarDjoy::Update() {
    Vector2 look;
    if (isKeyboard) {
        look = Vector2(engine::Input::GetAxis("Mouse X"), engine::Input::GetAxis("Mouse Y"));
    } else if (fP_Lookpad) {
        Vector2 pad = fP_Lookpad->LookInput();
        // Drops pad input of negligible length: 0.000001 is ignored, while 0.01 passes through
        // unscaled.
        if (pad.magnitude() > 1e-5f) look = pad;
    }
    // Written every frame, even without input, so the last direction does not linger.
    if (simpleMouseRotator1) simpleMouseRotator1->AxisDirection = look;
    if (simpleMouseRotator2) simpleMouseRotator2->AxisDirection = look;
}

void VarDjoy::OnMoveTrigger() {
    engine::Log::Message("Move");
}

void VarDjoy::Fields(engine::FieldVisitor& v) {
    Behaviour::Fields(v);
    v("isKeyboard", isKeyboard);
    v("IsRun", IsRun);
    v("SpeedRun", SpeedRun);
    v("SpeedWalk", SpeedWalk);
    v("easyJoystick", easyJoystick);
    v("fP_Lookpad", fP_Lookpad);
    v("senMax", senMax);
    v("slider", slider);
    v("simpleMouseRotator1", simpleMouseRotator1);
    v("simpleMouseRotator2", simpleMouseRotator2);
}
