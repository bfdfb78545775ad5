/*
 * Gathers the probes once in Awake and steps them from Update; probes added later are not ticked,
 * and empty references are skipped.
 */
#include "world/ReflectionProbesManger.h"

#include "engine/core/GameObject.h"

void ReflectionProbesManger::Awake() {
    ReflectionProbes.clear();
    for (ReflectionProbeHelp* probe : gameObject()->GetComponentsInChildren<ReflectionProbeHelp>())
        ReflectionProbes.emplace_back(probe);
}

void ReflectionProbesManger::Update() {
    for (auto& probe : ReflectionProbes)
        if (probe) probe->OnUpdate();
}

void ReflectionProbesManger::Fields(engine::FieldVisitor& v) {
    Behaviour::Fields(v);
    v("ReflectionProbes", ReflectionProbes);
}
