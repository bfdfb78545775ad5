/*
 * Filters the colliders reported by a RangeDetection down to one hit per character and passes each
 * accepted hit to HandleMeleeDamageCollider. currHitEnemy is the memory behind this: it grows
 * through AddHitEnemy and must be emptied with ClearCurrHitEnemy before a new swing, or earlier
 * victims stay immune. Separately, SetBeExecuteEvent stores a reaction that DoBeExecuteEvent later
 * plays on currBeExecuteEnemy.
 */
#include "character/Attacker.h"

#include <algorithm>

#include "character/AcceptAttack.h"
#include "character/AnimatorHandler.h"
#include "character/CharacterManger.h"
#include "character/DefenseColliderHelp.h"
#include "character/RangeDetection.h"
#include "data/OdinDataCharacter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"

void Attacker::ClearCurrHitEnemy() {
    currHitEnemy.clear();
}

bool Attacker::AddHitEnemy(CharacterManger* character) {
    for (auto& c : currHitEnemy)
        if (c.get() == character) return false;
    currHitEnemy.emplace_back(character);
    return true;
}

void Attacker::HandleCollider(const DetectResult& dr, engine::Transform* drTransform,
                              const engine::Vector3& drVlocity) {
    engine::Collider* collider = dr.collider;
    if (!collider) return;
    engine::GameObject* go = collider->gameObject();
    if (!go->CompareTag("Player") && !go->CompareTag("Enemy")) return;
    // A guard collider ends the handling here even when it has no user; in that case nobody is
    // recorded.
    if (auto* guard = go->GetComponent<DefenseColliderHelp>()) {
        // The guard absorbs the swing for its owner: its body is not hit again this swing.
        if (guard->user) AddHitEnemy(guard->user.get());
        return;
    }
    auto* character = go->GetComponentInParent<CharacterManger>();
    if (!character) {
        engine::Log::Error("OnTriggerEnterErro:{0}", collider->name());
        return;
    }
    // Recording comes before dealing, so a character with several colliders is hit through the
    // first one only.
    if (!AddHitEnemy(character)) return;
    // The hit point is the spot on the collider's bounds nearest to the detecting transform;
    // without one, the collider's own position is the starting point.
    engine::Vector3 from = drTransform ? drTransform->position() : collider->transform()->position();
    HandleMeleeDamageCollider(character, collider, collider->ClosestPointOnBounds(from), drVlocity);
    engine::Log::Message("攻击者{0}：,受击者:{1}, 受击碰撞体：{2}.", gameObject()->name(),
                         character->gameObject()->name(), collider->name());
}

void Attacker::HandleMeleeDamageCollider(CharacterManger*, engine::Collider*, const engine::Vector3&,
                                         const engine::Vector3&) {}

// The name is copied into the closure because the event runs later, after the caller's string may
// be gone. A second call replaces the pending event.
void Attacker::SetBeExecuteEvent(CharacterManger* /*manger*/, const std::string& aniName) {
    ExecuteEvent = [aniName](CharacterManger* victim) {
        if (!victim || !victim->characterConfig) return;
        Faction f = victim->characterConfig->CharacterFaction;
        if (f != Faction::Enemy && f != Faction::Player) return;
        if (victim->_AnimatiorHandler) victim->_AnimatiorHandler->PlayTargetAnimation(aniName, true);
    };
}

void Attacker::DoBeExecuteEvent() {
    if (ExecuteEvent) {
        // Moved out and cleared before the call, so the event runs once and a new one set during
        // it is not wiped. The victim is whoever currBeExecuteEnemy holds now, not when the event
        // was set.
        auto event = std::move(ExecuteEvent);
        ExecuteEvent = nullptr;
        event(currBeExecuteEnemy.get());
    }
}

void Attacker::SubscribeToRangeDetection() {
    if (auto* rd = GetComponent<RangeDetection>()) {
        engine::Ref<Attacker> self(this);
        // Assignment replaces whatever handler the detection had before.
        rd->HandleAfterDetect = [self](const DetectResult& dr, engine::Transform* t,
                                       const engine::Vector3& v) {
            if (self) self->HandleCollider(dr, t, v);
        };
    }
}

void Attacker::Fields(engine::FieldVisitor& v) {
    engine::Behaviour::Fields(v);
    v("currBeExecuteEnemy", currBeExecuteEnemy);
    v("currHitEnemy", currHitEnemy);
}
