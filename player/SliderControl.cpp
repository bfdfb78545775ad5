/*
 * Passes a maximum and a current value to a slider and, in SetSliderByPropInt, also animates the
 * bar's width toward the maximum, so a higher maximum gives a longer bar. Without a slider these
 * calls do nothing.
 */
#include "player/SliderControl.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

void SliderControl::Awake() {
    // References that are already set are kept; only empty ones are looked up.
    if (!slider) slider = GetComponent<engine::Slider>();
    if (!rectTf) rectTf = GetComponent<engine::RectTransform>();
}

void SliderControl::SetMaxState(int maxState) {
    if (engine::Slider* s = slider.get()) s->set_maxValue(static_cast<float>(maxState));
}

void SliderControl::SetSliderValue(int currentState) {
    if (engine::Slider* s = slider.get()) s->set_value(static_cast<float>(currentState));
}

void SliderControl::Set(float max, float current) {
    engine::Slider* s = slider.get();
    if (!s) return;
    // The maximum goes first: on a change from 100 to 150 with 140 current, 140 is never set
    // against the old limit.
    s->set_maxValue(max);
    s->set_value(current);
}

void SliderControl::SetSliderByPropIntWithoutMove(const PropInt& prop) {
    Set(static_cast<float>(prop.Max()), static_cast<float>(prop.current));
}

void SliderControl::SetSliderByPropInt(const PropFloat& prop) {
    Set(prop.Max(), prop.current);
    TweenWidth();
}

void SliderControl::SetSliderByPropInt(const PropInt& prop) {
    SetSliderByPropIntWithoutMove(prop);
    TweenWidth();
}

void SliderControl::TweenWidth() {
    engine::Slider* s = slider.get();
    if (!s || !rectTf) return;
    // Earlier tweens keep running; the last one started ends last, at the newest maximum.
    engine::Ref<engine::RectTransform> rt = rectTf;
    // The maximum serves directly as the width, so 150 gives a width of 150. The lambdas hold
    // their own handle and test it on each call, as the rectangle may be destroyed during the
    // tween.
    engine::Tween::To([rt] { return rt ? rt->sizeDelta.x : 0.0f; },
                      [rt](float width) {
                          if (rt) rt->sizeDelta.x = width;
                      },
                      s->maxValue, kWidthSeconds)
        ->SetOwner(this);
}

void SliderControl::Fields(engine::FieldVisitor& v) {
    Behaviour::Fields(v);
    v("slider", slider);
    v("rectTf", rectTf);
}
