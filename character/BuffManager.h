#pragma once
#include <vector>

#include "engine/core/Behaviour.h"

// A character's buff list, reduced to what the character core asks of it: whether a buff id is
// held, and the per-frame tick. Buffs are held by id only here.
class BuffManager : public engine::Behaviour {
public:
    std::vector<int> currBuffIds;

    bool HasBuff(int id) const;
    void AddBuffId(int id);
    void RemoveBuff(int id);
    // The per-frame tick; ids carry no timers, so there is nothing to count down.
    void OnUpdate(float delta);

    void Fields(engine::FieldVisitor& v) override;
};
