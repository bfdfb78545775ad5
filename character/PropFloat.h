#pragma once
#include "engine/core/FieldVisitor.h"

// A statistic as base value, bonus and present value; its maximum is base plus bonus.
struct PropFloat {
    float origin = 0;
    float expand = 0;
    float current = 0;

    PropFloat() = default;
    PropFloat(float origin, float expand) : origin(origin), expand(expand), current(origin + expand) {}

    float Max() const { return origin + expand; }
    // The sum of two statistics is the sum of their present values.
    float operator+(const PropFloat& other) const { return current + other.current; }

    void Fields(engine::FieldVisitor& v) {
        v("origin", origin);
        v("expand", expand);
        v("current", current);
    }
};

struct PropInt {
    int origin = 0;
    int expand = 0;
    int current = 0;

    PropInt() = default;
    PropInt(int origin, int expand) : origin(origin), expand(expand), current(origin + expand) {}

    int Max() const { return origin + expand; }
    int operator+(const PropInt& other) const { return current + other.current; }

    void Fields(engine::FieldVisitor& v) {
        v("origin", origin);
        v("expand", expand);
        v("current", current);
    }
};
