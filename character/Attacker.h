#pragma once
#include <functional>
#include <string>
#include <vector>

#include "character/RangeDetectionConfig.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
}
class AttackConfig;
class CharacterManger;
class Weapon;

// A character's hit dealer: turns the colliders a weapon sweep touches into at most one hit per
// victim per swing; the subclasses decide what a hit does.
class Attacker : public engine::Behaviour {
public:
    engine::Ref<CharacterManger> currBeExecuteEnemy;
    engine::Delegate<CharacterManger*, AttackConfig*, Weapon*> OnAttack;
    std::function<void(CharacterManger*)> ExecuteEvent;
    std::vector<engine::Ref<CharacterManger>> currHitEnemy;

    Attacker() { currHitEnemy.reserve(30); }

    virtual void ClearCurrHitEnemy();
    // False when the character was already hit this swing.
    virtual bool AddHitEnemy(CharacterManger* character);
    // The sink of the character's RangeDetection.
    virtual void HandleCollider(const DetectResult& dr, engine::Transform* drTransform,
                                const engine::Vector3& drVlocity);
    virtual void HandleMeleeDamageCollider(CharacterManger* hitCharacter, engine::Collider* other,
                                           const engine::Vector3& hitpos, const engine::Vector3& hitDir);

    CharacterManger* GetCurrBeExecuteEnemy() const { return currBeExecuteEnemy.get(); }
    // The one-shot reaction of the victim: plays aniName on an enemy or player as a base-layer action.
    void SetBeExecuteEvent(CharacterManger* manger, const std::string& aniName);
    void DoBeExecuteEvent();

    // Subscribes HandleCollider to the RangeDetection on this object, when there is one.
    void SubscribeToRangeDetection();

    void Fields(engine::FieldVisitor& v) override;
};
