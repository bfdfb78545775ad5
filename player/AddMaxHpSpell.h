#pragma once
#include "data/SpellItem.h"

// The spell with effects: a warm-up effect and the cast animation on the attempt, then the cast
// effect on success. It changes no statistic of the caster.
class AddMaxHpSpell : public SpellItem {
public:
    engine::Task<> AttemptCastSpell(PlayerManager* playerManager) override;
    engine::Task<> SuccessfullyCastSpell(PlayerManager* playerManager) override;
};
