/*
 * Divides the call rate: with updateFrameRate 10, nine calls return false and the tenth counts a
 * render.
 */
#include "world/ReflectionProbeHelp.h"

bool ReflectionProbeHelp::OnUpdate() {
    if (++currentUpdateFrameRate < updateFrameRate) return false;
    currentUpdateFrameRate = 0;
    ++renderedCount;
    return true;
}

void ReflectionProbeHelp::Fields(engine::FieldVisitor& v) {
    Behaviour::Fields(v);
    v("updateFrameRate", updateFrameRate);
    v("currentUpdateFrameRate", currentUpdateFrameRate);
}
