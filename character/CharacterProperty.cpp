/*
 * Keeps a character's health, stamina, attack and element values, and holds the changed current
 * values between zero and their maximum. InitFromDefinition sets the starting values; later
 * changes either add to a current value or replace it, then pass through ClampToMax. Death is not
 * stored but follows from health at or below zero, and the gameplay changes to health stop there.
 */
#include "character/CharacterProperty.h"

#include "engine/task/TaskScheduler.h"

// With a maximum of 100, -5 gives 0, 130 gives 100 and 40 stays 40.
float CharacterProperty::ClampToMax(float value, const PropFloat& prop) {
    if (value < 0) return 0;
    if (value > prop.Max()) return prop.Max();
    return value;
}

void CharacterProperty::RecoverCurrentAttack(float count) {
    PhysicalAttack.current = ClampToMax(PhysicalAttack.current + count, PhysicalAttack);
}

// count is a signed difference: damage is negative, healing positive. Only isInvincibilityByHand
// blocks it; isInvincibility is not consulted here.
void CharacterProperty::ChangeCurrentHP(float count) {
    if (isDie() || isInvincibilityByHand) return;
    hp.current = ClampToMax(hp.current + count, hp);
}

// Sets health to count instead of adding it. At 40 of 100, a count of 30 gives 30 here but 70 in
// ChangeCurrentHP.
void CharacterProperty::RecoverCurrentHp(float count) {
    if (isDie() || isInvincibilityByHand) return;
    hp.current = ClampToMax(count, hp);
}

// Skips the death and isInvincibilityByHand checks, so it can bring a dead character back above
// zero. It is not virtual, so no override sees the change.
void CharacterProperty::SetCurrentHp(float count) {
    hp.current = ClampToMax(count, hp);
}

void CharacterProperty::ChangeExpandHP(float count) {
    if (isDie()) return;
    hp.expand += count;
    // Clamped again so that current stays within whatever hp.Max() returns after the expansion
    // changed.
    hp.current = ClampToMax(hp.current, hp);
}

void CharacterProperty::RecoverCurrentStamina(float count) {
    stamina.current = ClampToMax(stamina.current + count, stamina);
}

void CharacterProperty::RecoverExpandStamina(int count) {
    if (isDie()) return;
    stamina.expand += static_cast<float>(count);
}

void CharacterProperty::InitHp(const PropFloat& health) {
    hp = health;
}

void CharacterProperty::InitStamina(const PropFloat& value) {
    stamina = value;
}

// Passes the missing amounts as differences. A dead character gets no health back, because
// ChangeCurrentHP returns early, but its stamina is still filled.
void CharacterProperty::HandleRest() {
    ChangeCurrentHP(hp.Max() - hp.current);
    RecoverCurrentStamina(stamina.Max() - stamina.current);
}

// Uses the virtual call so that a subclass override learns of the death. It has no effect while
// isInvincibilityByHand is set.
void CharacterProperty::SetDie() {
    RecoverCurrentHp(0);
}

// The flag is written after the wait, so this object must still exist when the task resumes.
engine::Task<> CharacterProperty::InvincibilityToFasle() {
    co_await engine::Delay(400);
    isInvincibility = false;
}

void CharacterProperty::Fields(engine::FieldVisitor& v) {
    engine::Behaviour::Fields(v);
    v("isInvincibility", isInvincibility);
    v("isInvincibilityByHand", isInvincibilityByHand);
    v("currLevel", currLevel);
    v("hp", hp);
    v("stamina", stamina);
    v("robust", robust);
    v("PhysicalDefense", PhysicalDefense);
    v("MagicDefense", MagicDefense);
    v("PhysicalAttack", PhysicalAttack);
    v("MagicAttack", MagicAttack);
    v("JinPropInt", JinPropInt);
    v("MuPropInt", MuPropInt);
    v("ShuiPropInt", ShuiPropInt);
    v("HuoPropInt", HuoPropInt);
    v("TuPropInt", TuPropInt);
    v("JinPropIntDef", JinPropIntDef);
    v("ShuiPropIntDef", ShuiPropIntDef);
    v("HuoPropIntDef", HuoPropIntDef);
}

// Goes through the virtual InitHp and InitStamina, so overrides take part. Values not assigned
// here, such as robust and MagicAttack, keep what they had.
void CharacterProperty::InitFromDefinition(const GrimholdTest::CharacterProp& p) {
    InitHp(PropFloat(static_cast<float>(p.MaxHealth), 0));
    InitStamina(PropFloat(static_cast<float>(p.MaxStamina), 0));
    PhysicalAttack = PropFloat(p.PhysicalAttack, 0);
    JinPropInt = PropInt(p.Jin, 0);
    JinPropIntDef = PropInt(p.JinDefense, 0);
    MuPropInt = PropInt(p.Mu, 0);
    ShuiPropInt = PropInt(p.Shui, 0);
    ShuiPropIntDef = PropInt(p.ShuiDefense, 0);
    HuoPropInt = PropInt(p.Huo, 0);
    HuoPropIntDef = PropInt(p.HuoDefense, 0);
    TuPropInt = PropInt(p.Tu, 0);
}
