#pragma once
#include "character/PropFloat.h"
#include "data/CharacterProp.h"
#include "engine/core/Behaviour.h"
#include "engine/task/Task.h"

// Base of the player's and the enemies' statistics. Every change of health goes through the virtual
// operations, so that the subclasses can hand a death on to their character.
class CharacterProperty : public engine::Behaviour {
public:
    bool isInvincibility = false;
    bool isInvincibilityByHand = false;
    int currLevel = 0;
    PropFloat hp;
    PropFloat stamina;
    PropInt robust;
    PropFloat PhysicalDefense;
    PropFloat MagicDefense;
    PropFloat PhysicalAttack;
    PropFloat MagicAttack;
    PropInt JinPropInt;
    PropInt MuPropInt;
    PropInt ShuiPropInt;
    PropInt HuoPropInt;
    PropInt TuPropInt;
    PropInt JinPropIntDef;
    PropInt ShuiPropIntDef;
    PropInt HuoPropIntDef;

    bool isDie() const { return hp.current <= 0; }

    virtual void RecoverCurrentAttack(float count);
    virtual void ChangeCurrentHP(float count);
    virtual void RecoverCurrentHp(float count);
    virtual void ChangeExpandHP(float count);
    virtual void RecoverCurrentStamina(float count);
    virtual void RecoverExpandStamina(int count);
    virtual void InitHp(const PropFloat& health);
    virtual void InitStamina(const PropFloat& value);
    virtual void HandleRest();

    // Health and stamina full at the definition's maxima; physical attack and the element triples
    // from the definition's values.
    void InitFromDefinition(const GrimholdTest::CharacterProp& p);
    void SetCurrentHp(float count);
    void SetDie();
    // Clears the invincibility flag after 400 ms of game time.
    engine::Task<> InvincibilityToFasle();

    void Fields(engine::FieldVisitor& v) override;

protected:
    static float ClampToMax(float value, const PropFloat& prop);
};
