#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "ui/UIWindow.h"

// The developer console placed in a scene: a sliding panel with a text field whose line runs one of
// a few commands (items, buffs, spells, revive, floating messages).
class UIConsole : public UIWindow {
public:
    static constexpr float kOpenX = -678;
    static constexpr float kClosedX = -1240;
    static constexpr float kSlideSeconds = 0.3f;

    engine::Ref<engine::InputField> InputField;
    engine::Ref<engine::GameObject> Panel;
    engine::Ref<engine::Button> Btn_Show;
    std::string command;
    bool swithUI = false;

    void Update() override;
    void DoShow();
    void DoCanel();
    void DoCommand();

    void AddItem(int id, int num, int level);
    void AddBuff(const std::string& obj, int id);
    engine::Task<> RememberSpell(int id);
    void CameraShake() {}
    void Fields(engine::FieldVisitor& v) override;

private:
    // False when the line lacks an argument or one is not a decimal integer.
    bool Run(const std::vector<std::string>& words);
};
