#pragma once
#include "engine/core/FieldVisitor.h"

// The idle and pressed alpha of an on-screen stick.
struct AlphaControll {
    float idleAlpha = 0.5f;
    float pressedAlpha = 1;

    void Fields(engine::FieldVisitor& v) {
        v("idleAlpha", idleAlpha);
        v("pressedAlpha", pressedAlpha);
    }
};
