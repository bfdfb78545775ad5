/*
 * Keeps the current pointer state and, when it changes, paints every listed text and image in that
 * state's colour.
 */
#include "ui/ChangeTextColor.h"

void ChangeTextColor::ChangeState(TextState state) {
    // A repeated state paints nothing, so colours set elsewhere in the meantime stay until the
    // state really changes.
    if (state == currentState) return;
    currentState = state;
    const engine::Color& c = state == TextState::PointEnter  ? PointEnterColor
                             : state == TextState::PointDown ? PointDownColor
                                                             : NormalColor;
    for (auto& text : textArray)
        if (text) text->color = c;
    for (auto& image : imageArray)
        if (image) image->color = c;
}

void ChangeTextColor::Fields(engine::FieldVisitor& v) {
    Behaviour::Fields(v);
    v("textArray", textArray);
    v("imageArray", imageArray);
    v("NormalColor", NormalColor);
    v("PointEnterColor", PointEnterColor);
    v("PointDownColor", PointDownColor);
    v("currentState", currentState);
}
