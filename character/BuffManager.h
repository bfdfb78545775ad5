#pragma once
#include <memory>
#include <vector>

#include "character/Buff.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"

// A character's live buffs: added under their definition's stacking rule, ticked once per frame in
// priority order and removed when they expire. Some ids serve as flags (6002: the combo window).
class BuffManager : public engine::Behaviour {
public:
    std::vector<std::shared_ptr<Buff>> currBuffs;
    engine::Delegate<Buff*> ActiveBuff;
    engine::Delegate<Buff*> CancelBuff;

    BuffManager() { currBuffs.reserve(20); }

    // False only when id has no definition.
    bool AddBuff(int id, engine::GameObject* create, engine::GameObject* target);
    void RemoveBuff(int id);
    bool HasBuff(int id) const;
    void OnUpdate(float delta);
    void SortBuffList();
    void TriggerOnHurt();
    void TriggerOnKill();
    void TriggerOnBeKill();

    void Fields(engine::FieldVisitor& v) override;

private:
    void TriggerAll(std::function<void()> Buff::*trigger);
};
