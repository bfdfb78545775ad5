#pragma once
#include <string>
#include <vector>

#include "data/StatValue.h"
#include "engine/core/FieldVisitor.h"

namespace GrimholdTest {

// A labelled list of statistic modifiers. Nothing clamps values to the ranges; they are stored only.
class StatList {
public:
    std::vector<StatValue> stats;
    std::string PropName = "List<StatValue>";
    float MaxRange = 500;
    float MinRange = -500;

    StatList() = default;
    StatList(float maxRange, float minRange, std::string propName)
        : PropName(std::move(propName)), MaxRange(maxRange), MinRange(minRange) {}
    StatList(float maxRange, float minRange) : MaxRange(maxRange), MinRange(minRange) {}
    explicit StatList(std::string propName) : PropName(std::move(propName)) {}
    virtual ~StatList() = default;

    int Count() const { return static_cast<int>(stats.size()); }
    // Positional access; positions outside 0..Count()-1 throw std::out_of_range.
    const StatValue& operator[](int position) const { return stats.at(static_cast<size_t>(position)); }
    void Set(int position, const StatValue& value) { stats.at(static_cast<size_t>(position)) = value; }

    // The amount of the first entry of `kind`; 0 when there is none.
    float operator[](CharacterPropMod kind) const;
    // Changes the first entry of `kind`, or appends one with the list's ranges.
    void Set(CharacterPropMod kind, float value);

    void Fields(engine::FieldVisitor& v) {
        v("stats", stats);
        v("PropName", PropName);
        v("MaxRange", MaxRange);
        v("MinRange", MinRange);
    }
};

}  // namespace GrimholdTest
