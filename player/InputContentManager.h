#pragma once
#include <utility>
#include "engine/core/FieldVisitor.h"
#include "foundation/Singleton.h"

enum class InputEngine : int { PC = 0, Mobile = 1 };
// Loading refuses values outside this range.
constexpr std::pair<InputEngine, InputEngine> EnumRange(InputEngine) {
    return {InputEngine::PC, InputEngine::Mobile};
}
enum class InputState : int { Normal = 0, InputContent = 1 };

// Whether player input is accepted or a text-entry window has the keyboard.
class InputContentManager : public Singleton<InputContentManager> {
public:
    InputState _InputState() const { return state_; }
    void Init() { state_ = InputState::Normal; }
    void EnterNormalState() { state_ = InputState::Normal; }
    void EnterInputContentState() { state_ = InputState::InputContent; }

private:
    InputState state_ = InputState::Normal;
};

// The gamepad's axis names and button codes (joystick button n is 330 + n).
struct XBox {
    static inline const char* LeftStickHorizontal = "LeftStickHorizontal";
    static inline const char* LeftStickVertical = "LeftStickVertical";
    static inline const char* RightStickHorizontal = "RightStickHorizontal";
    static inline const char* RightStickVertical = "RightStickVertical";
    static inline const char* DPadHorizontal = "DPadHorizontal";
    static inline const char* DPadVertical = "DPadVertical";
    static inline const char* LT = "LT";
    static inline const char* RT = "RT";
    static constexpr int A = 330, B = 331, X = 332, Y = 333, LB = 334, RB = 335, View = 336, Menu = 337,
                         LeftStick = 338, RightStick = 339;
};

// A one-frame button flag.
struct InputBool {
    bool current = false;
    void Use() { current = false; }
    void Fields(engine::FieldVisitor& v) { v("current", current); }
};
