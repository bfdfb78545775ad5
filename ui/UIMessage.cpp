/*
 * Fits one message cell to its text and plays its rise and fade. UIShowMessage calls ShowMsg and
 * then DoFadeAndMove, whose completion puts the cell back to rest and returns it through Release.
 */
#include "ui/UIMessage.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIShowMessage.h"

void UIMessage::Awake() {
    cg = GetComponent<engine::CanvasGroup>();
}

void UIMessage::ShowMsg(const std::string& text) {
    msg = text;
    engine::Text* label = Tex_Msg.get();
    if (!label) return;
    label->set_text(text);
    auto* own = GetComponent<engine::RectTransform>();
    auto* textRect = label->GetComponent<engine::RectTransform>();
    // With a preferred width of 300 at 2 pixels per unit the cell becomes 150 + 50 = 200 wide. Its
    // height follows the label, or stays as it was when the label has no rect.
    if (own) own->sizeDelta = {CalcTextWidth(*label) + 50, textRect ? textRect->size().y : own->sizeDelta.y};
}

float UIMessage::CalcTextWidth(const engine::Text& text) const {
    // A zero or negative scale counts as 1, which keeps the division defined.
    float perUnit = text.pixelsPerUnit > 0 ? text.pixelsPerUnit : 1;
    return text.preferredWidth() / perUnit;
}

void UIMessage::DoFadeAndMove(UIShowMessage* uiShowMessage) {
    float seconds = uiShowMessage->showMsgTime;
    engine::Ref<engine::CanvasGroup> group = cg;
    if (group)
        engine::Tween::To([group] { return group ? group->alpha : 0.0f; },
                          [group](float a) {
                              if (group) group->alpha = a;
                          },
                          0.0f, seconds)
            ->SetOwner(this);
    engine::Ref<UIMessage> self(this);
    engine::Ref<UIShowMessage> owner(uiShowMessage);
    engine::Vector3 end = transform()->localPosition() + engine::Vector3(0, 100, 0);
    // The cell is hidden, back at zero and opaque before Release offers it to the next text.
    // Either object may be gone by the time the rise ends, so both are tested here.
    engine::Tween::LocalMove(transform(), end, seconds)->OnComplete([self, owner] {
        if (!self) return;
        self->gameObject()->SetActive(false);
        self->transform()->set_localPosition(engine::Vector3::zero());
        if (self->cg) self->cg->alpha = 1;
        if (owner) owner->Release(self.get());
    });
}

void UIMessage::Fields(engine::FieldVisitor& v) {
    Behaviour::Fields(v);
    v("msg", msg);
    v("Tex_Msg", Tex_Msg);
}
