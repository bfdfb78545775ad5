#pragma once
#include "engine/core/FieldVisitor.h"

namespace GrimholdTest {

// Two signed integers (a reward entry, for instance).
struct IntPair {
    int x = 0;
    int y = 0;
    bool operator==(const IntPair&) const = default;
    void Fields(engine::FieldVisitor& v) {
        v("x", x);
        v("y", y);
    }
};

}  // namespace GrimholdTest
