#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

class UIShowMessage;

// One floating-message cell: shows its text, then rises while it fades and goes back to rest.
class UIMessage : public engine::Behaviour {
public:
    std::string msg;
    engine::Ref<engine::Text> Tex_Msg;
    engine::Ref<engine::CanvasGroup> cg;

    void Awake() override;
    void ShowMsg(const std::string& text);
    float CalcTextWidth(const engine::Text& text) const;
    void DoFadeAndMove(UIShowMessage* uiShowMessage);
    void Fields(engine::FieldVisitor& v) override;
};
