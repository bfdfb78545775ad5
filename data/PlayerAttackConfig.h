#pragma once
#include <memory>

#include "data/AttackConfig.h"

// A player attack: whether another may follow it inside the combo window, and which.
class PlayerAttackConfig : public AttackConfig {
public:
    bool canCombo = false;
    std::shared_ptr<PlayerAttackConfig> comboAttack;

    void Fields(engine::FieldVisitor& v) override {
        AttackConfig::Fields(v);
        v("canCombo", canCombo);
        v("comboAttack", comboAttack);
    }
};
