#pragma once
#include "character/PropFloat.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
class Slider;
}  // namespace engine

// A stat bar: a slider whose maximum and value follow a statistic, and whose rectangle grows or
// shrinks over a second until it is as many units wide as the maximum.
class SliderControl : public engine::Behaviour {
public:
    static constexpr float kWidthSeconds = 1;

    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::RectTransform> rectTf;

    void Awake() override;
    void SetMaxState(int maxState);
    void SetSliderValue(int currentState);
    void SetSliderByPropIntWithoutMove(const PropInt& prop);
    void SetSliderByPropInt(const PropFloat& prop);
    void SetSliderByPropInt(const PropInt& prop);
    void Fields(engine::FieldVisitor& v) override;

private:
    void Set(float max, float current);
    void TweenWidth();
};
