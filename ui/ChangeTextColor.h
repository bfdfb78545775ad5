/*
 * Maps four pointer events and Awake onto three states, all going through ChangeState, which does
 * the painting. Leaving and releasing both lead to Normal, so after a release over the object the
 * enter colour returns only with the next enter event.
 */
#pragma once
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Text.h"

// Recolours texts and images as the pointer enters, presses, leaves and releases.
class ChangeTextColor : public engine::Behaviour,
                        public engine::IPointerEnterHandler,
                        public engine::IPointerDownHandler,
                        public engine::IPointerExitHandler,
                        public engine::IPointerUpHandler {
public:
    enum class TextState { Normal = 0, PointEnter = 1, PointDown = 2 };
    // Gives the first and last enumerators as the valid range; a state added after PointDown must
    // replace it here.
    friend constexpr std::pair<TextState, TextState> EnumRange(TextState) {
        return {TextState::Normal, TextState::PointDown};
    }

    std::vector<engine::Ref<engine::Text>> textArray;
    std::vector<engine::Ref<engine::Image>> imageArray;
    engine::Color NormalColor = engine::Color::white();
    engine::Color PointEnterColor = engine::Color::white();
    engine::Color PointDownColor = engine::Color::white();
    // Also visited by Fields, so a loaded value can differ from Normal; Awake then repaints to
    // Normal, whereas a value already Normal makes that call return at once.
    TextState currentState = TextState::Normal;

    void ChangeState(TextState state);
    void Awake() override { ChangeState(TextState::Normal); }
    void OnPointerEnter(engine::PointerEventData&) override { ChangeState(TextState::PointEnter); }
    void OnPointerDown(engine::PointerEventData&) override { ChangeState(TextState::PointDown); }
    void OnPointerExit(engine::PointerEventData&) override { ChangeState(TextState::Normal); }
    void OnPointerUp(engine::PointerEventData&) override { ChangeState(TextState::Normal); }
    void Fields(engine::FieldVisitor& v) override;
};
