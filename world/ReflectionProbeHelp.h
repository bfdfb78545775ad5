#pragma once
#include "engine/core/Behaviour.h"

// Renders its reflection probe every updateFrameRate frames. Headless there is no picture: a render
// only counts.
class ReflectionProbeHelp : public engine::Behaviour {
public:
    int updateFrameRate = 10;
    int currentUpdateFrameRate = 0;
    int renderedCount = 0;

    // True on the frames the probe renders.
    bool OnUpdate();
    void Fields(engine::FieldVisitor& v) override;
};
