#pragma once
#include <cstddef>
#include <functional>

#include "data/CharacterPropMod.h"
#include "engine/core/FieldVisitor.h"

namespace GrimholdTest {

// One (kind, amount) entry of a statistics list. Equality and hashing look at kind and amount only:
// the ranges are editor hints.
struct StatValue {
    CharacterPropMod Type = CharacterPropMod::Level;
    float Value = 0;
    float MaxRange = 0;
    float MinRange = 0;

    StatValue() = default;
    StatValue(CharacterPropMod type, float value, float maxRange, float minRange)
        : Type(type), Value(value), MaxRange(maxRange), MinRange(minRange) {}
    StatValue(CharacterPropMod type, float maxRange, float minRange)
        : Type(type), Value(0), MaxRange(maxRange), MinRange(minRange) {}

    bool operator==(const StatValue& other) const { return Type == other.Type && Value == other.Value; }
    bool operator!=(const StatValue& other) const { return !(*this == other); }
    size_t Hash() const;

    void Fields(engine::FieldVisitor& v) {
        v("Type", Type);
        v("Value", Value);
        v("MaxRange", MaxRange);
        v("MinRange", MinRange);
    }
};

}  // namespace GrimholdTest

template <>
struct std::hash<GrimholdTest::StatValue> {
    size_t operator()(const GrimholdTest::StatValue& s) const { return s.Hash(); }
};
