/*
 * Turns a buff definition into timers and six callbacks that change the statistics of two
 * characters. The constructor fills the timers and binds the callbacks but fires none; the owner
 * calls OnCreate and OnRemove itself. Each callback leads to Fire, which applies the modifiers of
 * its trigger and then that trigger's handler. OnUpdate drives OnTick and lets the duration run
 * down to zero, which is what Expired reads.
 */
#include "character/Buff.h"

#include <cmath>

#include "character/CharacterProperty.h"
#include "data/StatList.h"
#include "engine/core/GameObject.h"

using GrimholdTest::CharacterPropMod;

Buff::Buff(std::shared_ptr<GrimholdTest::OdinDataBuff> config, engine::GameObject* creator,
           engine::GameObject* target)
    : CurrCreater(creator), CurrTarget(target), config_(std::move(config)) {
    // Without a definition the duration stays 0 and IsForever is false, so such a buff counts as
    // expired from the start.
    if (!config_) return;
    id = config_->Id;
    CurrDurationTimer = config_->Duration;
    CurrTickTimer = config_->TickTime;
    CurrStack = 0;
    InitBuff(*config_);
}

void Buff::InitBuff(const GrimholdTest::OdinDataBuff&) {
    // The callbacks capture this, so a copied Buff would still fire on the original. Share it by
    // pointer instead.
    OnCreate = [this] { Fire(CreateModifiersIdx); };
    OnTick = [this] { Fire(TickModifiersIdx); };
    OnBeHurt = [this] { Fire(BeHurtModifiersIdx); };
    OnKill = [this] { Fire(KillModifiersIdx); };
    OnBeKill = [this] { Fire(BeKillModifiersIdx); };
    OnRemove = [this] { Fire(RemoveModifiersIdx); };
}

// One index selects both the entry in each modifier list and the handler: 1 means the second
// StatList and OnTickHandle. A list too short for the index simply changes nothing, and a
// character without CharacterProperty is skipped.
void Buff::Fire(int k) {
    if (!config_) return;
    const auto& c = *config_;
    auto* creator = CurrCreater ? CurrCreater->GetComponent<CharacterProperty>() : nullptr;
    auto* target = CurrTarget ? CurrTarget->GetComponent<CharacterProperty>() : nullptr;
    auto at = [k](const std::vector<GrimholdTest::StatList>& lists) -> const GrimholdTest::StatList* {
        return k < static_cast<int>(lists.size()) ? &lists[static_cast<size_t>(k)] : nullptr;
    };
    if (creator)
        if (auto* sl = at(c.FixedCreateModifiers)) ChangeProptyBySL(creator, *sl);
    if (target)
        if (auto* sl = at(c.FixedTargetModifiers)) ChangeProptyBySL(target, *sl);
    if (creator)
        if (auto* sl = at(c.PercentCreateModifiers)) ChangeProptyPercentByType(creator, *sl);
    if (target)
        if (auto* sl = at(c.PercentTargetModifiers)) ChangeProptyPercentByType(target, *sl);
    // The order must match the six index constants in the header.
    const std::shared_ptr<BuffHandleBase>* handlers[] = {&c.OnCreateHandle, &c.OnTickHandle,
                                                         &c.OnBeHurtHandle, &c.OnKillHandle,
                                                         &c.OnBeKillHandle, &c.OnRemoveHandle};
    if (k >= 0 && k < 6 && *handlers[k]) (*handlers[k])->ApplyBuff(*this);
}

void Buff::ChangeProptyBySL(CharacterProperty* property, const GrimholdTest::StatList& sl) {
    for (const auto& s : sl.stats) ChangeProptyByType(property, s.Type, s.Value);
}

void Buff::ChangeProptyPercentByType(CharacterProperty* property, const GrimholdTest::StatList& sl) {
    for (const auto& s : sl.stats) ChangeProptyPercentByType(property, s.Type, s.Value);
}

void Buff::ChangeProptyByType(CharacterProperty* property, CharacterPropMod modType, float num) {
    if (!property) return;
    if (modType == CharacterPropMod::PhysicalAttack)
        property->RecoverCurrentAttack(num);
    else if (modType == CharacterPropMod::CurrentHP)
        property->ChangeCurrentHP(num);
}

// The value is a fraction of the origin, not of the current amount: with hp.origin 200, 0.1 gives
// +20 and -0.05 gives -10. Types other than these two are ignored.
void Buff::ChangeProptyPercentByType(CharacterProperty* property, CharacterPropMod modType, float num) {
    if (!property) return;
    if (modType == CharacterPropMod::PhysicalAttack)
        property->RecoverCurrentAttack(property->PhysicalAttack.origin * num);
    else if (modType == CharacterPropMod::CurrentHP)
        property->ChangeCurrentHP(property->hp.origin * num);
}

void Buff::OnUpdate(float delta) {
    // Returning before the countdown means a forever buff neither expires nor ticks.
    if (IsForever()) return;
    CurrDurationTimer -= delta;
    CurrTickTimer -= delta;
    if (CurrTickTimer <= 0) {
        if (OnTick) OnTick();
        float period = config_ ? config_->TickTime : 0;
        // Carries the overshoot into the next period: with TickTime 1, a timer at 0.25 and delta
        // 0.5 reach -0.25, so the next tick is 0.75 away. At most one tick fires per call.
        CurrTickTimer = period - std::abs(CurrTickTimer);
    }
    if (CurrDurationTimer <= 0) {
        CurrDurationTimer = 0;
        CurrTickTimer = 0;
    }
}
