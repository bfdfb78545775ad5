#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "ui/UIWindow.h"

// The developer console placed in a scene: a sliding panel with a text field whose line runs one of
// a few commands (items, buffs, spells, revive, floating messages). It acts only in debug builds.
class UIConsole : public UIWindow {
public:
#ifdef NDEBUG
    static constexpr bool kDebugBuild = false;
#else
    static constexpr bool kDebugBuild = true;
#endif
    // Whether the console acts; the build's kind unless a test says otherwise.
    static inline bool enabled = kDebugBuild;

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
    static inline const bool reset_ =
        engine::ProcessState::OnReset("UIConsole.enabled", [] { enabled = kDebugBuild; });
};
