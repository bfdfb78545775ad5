/*
 * Declares the behaviour through which a character receives hits. Whoever lands a hit invokes
 * HandleAcceptAttack; once SubscribeReceiver has run, that leads to AttempAccpetAttack, the method
 * a subclass overrides.
 */
#pragma once
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/math/Vector3.h"
#include "engine/task/Task.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine
// Declarations are enough here because the header uses these types only through pointers; code
// that looks inside them includes their headers.
class AcceptAttackConfig;
class AttackConfig;
class CharacterProperty;

// A character's hit receiver; the subclasses implement the reaction to an accepted hit.
class AcceptAttack : public engine::Behaviour {
public:
    std::shared_ptr<AcceptAttackConfig> _AcceptAttackConfig;
    std::string pathPos = "Assets/AB/CommonPrefabs/Debug/Sphere.prefab";
    std::string bloodFXPath = "Assets/AB/CommonPrefabs/FX/Blood.prefab";
    // The parameters match ForgetAttempAccpetAttack one for one, so changing either list means
    // changing the other and AttempAccpetAttack too.
    engine::Delegate<CharacterProperty*, CharacterProperty*, AttackConfig*, engine::Collider*,
                     engine::Vector3, engine::Vector3>
        HandleAcceptAttack;

    virtual engine::Task<> AttempAccpetAttack(CharacterProperty* fromProp, CharacterProperty* ToProp,
                                              AttackConfig* attackConfig, engine::Collider* acceptCollider,
                                              engine::Vector3 hitpos, engine::Vector3 hitVolcity);
    void ForgetAttempAccpetAttack(CharacterProperty* fromProp, CharacterProperty* ToProp,
                                  AttackConfig* attackConfig, engine::Collider* acceptCollider,
                                  engine::Vector3 hitpos, engine::Vector3 hitVolcity);
    // No effect is spawned.
    engine::Task<> SetBloodFX(engine::Vector3 hitPos, engine::Transform* currentTf);
    // Clears HandleAcceptAttack and subscribes ForgetAttempAccpetAttack.
    void SubscribeReceiver();

    // An override should call this version as well, or the config and both paths are not visited.
    void Fields(engine::FieldVisitor& v) override;
};
