#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Slider;
}
class EasyJoystick;
class FP_Lookpad;
class SimpleSmoothMouseLook;

// The first-person rig's input switch: feeds both look components from the mouse (keyboard play)
// or from the touch look pad, and keeps the look sensitivity slider in the stored setting "Sen".
class VarDjoy : public engine::Behaviour {
public:
    static constexpr const char* SensitivityKey = "Sen";

    bool isKeyboard = false;
    bool IsRun = false;
    float SpeedRun = 0;
    float SpeedWalk = 0;
    engine::Ref<EasyJoystick> easyJoystick;
    engine::Ref<FP_Lookpad> fP_Lookpad;
    float senMax = 5;
    engine::Ref<engine::Slider> slider;
    engine::Ref<SimpleSmoothMouseLook> simpleMouseRotator1;
    engine::Ref<SimpleSmoothMouseLook> simpleMouseRotator2;

    void Start() override;
    void Update() override;
    // Stores the slider's value as the sensitivity.
    void SliderChange();
    void OnMoveTrigger();
    void Fields(engine::FieldVisitor& v) override;
};
