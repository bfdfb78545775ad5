/*
 * Declares a component that pairs a character with one parry collider, with calls to set its user
 * and to switch the collider.
 */
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
}
class CharacterManger;

// A parry volume of a character.
class ParryColliderHelp : public engine::Behaviour {
public:
    engine::Ref<CharacterManger> user;
    engine::Ref<engine::Collider> parryCollider;

    void Init(CharacterManger* _user);
    void EnableCollider();
    void DisableCollider();

    void Fields(engine::FieldVisitor& v) override;
};
