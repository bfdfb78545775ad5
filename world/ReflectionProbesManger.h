#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "world/ReflectionProbeHelp.h"

// Ticks the reflection probes on its object and below it, one step a frame each.
class ReflectionProbesManger : public engine::Behaviour {
public:
    std::vector<engine::Ref<ReflectionProbeHelp>> ReflectionProbes;

    void Awake() override;
    void Update() override;
    void Fields(engine::FieldVisitor& v) override;
};
