#pragma once
#include <nlohmann/json_fwd.hpp>

#include "character/CharacterProperty.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "player/SaveParms.h"
#include "player/SliderControl.h"

class PlayerManager;

// The player's statistics: starting values from the player's definition, stamina regeneration after
// a pause, the bars of the classic HUD when there are any, and the death sequence.
class PlayerProperty : public CharacterProperty {
public:
    engine::Ref<SliderControl> healthBar;
    engine::Ref<SliderControl> staminaBar;
    engine::Ref<PlayerManager> _playerManager;
    float drainsStaminaInterval = 0;
    float regenStaminaSpeed = 0;

    void ChangeCurrentHP(float count) override;
    void ChangeExpandHP(float count) override;
    void RecoverCurrentStamina(float count) override;
    void RecoverExpandStamina(int count) override;
    void InitHp(const PropFloat& health) override;
    void InitStamina(const PropFloat& value) override;

    engine::Task<> Init(PlayerManager* manager);
    engine::Task<> HandleResetPropByConfig();
    void OnFixedUpdate(float delta);
    engine::Task<> HandleDie();
    // `onRevive`: the restore of a revive, which brings the player back alive (a saved dead health is
    // not restored then).
    void HandlePropSave(const SaveParms& record, bool onRevive = false);

    // Whether the death sequence is under way (it runs once per death).
    bool dying() const { return dying_; }

    void Fields(engine::FieldVisitor& v) override;

private:
    void UpdateHealthBar();
    void UpdateStaminaBar();
    bool dying_ = false;
};

// Kept for scenes that carry it; stamina regeneration lives in PlayerProperty.
class StaminaManager : public engine::Behaviour {
public:
    float regenerationSpeed = 0;
    engine::Ref<PlayerProperty> _playerProperty;
    void Init(PlayerManager* manager);
    void Fields(engine::FieldVisitor& v) override {
        Behaviour::Fields(v);
        v("regenerationSpeed", regenerationSpeed);
    }
};
