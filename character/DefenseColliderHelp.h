#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
}
class CharacterManger;

// The guard volume of a character: a swing that touches it while it is on is absorbed for that
// character. Off until its owner starts guarding.
class DefenseColliderHelp : public engine::Behaviour {
public:
    engine::Ref<CharacterManger> user;
    engine::Ref<engine::Collider> collider;

    void Init(CharacterManger* _user);
    void EnableCollider();
    void DisEnableCollider();

    void Fields(engine::FieldVisitor& v) override;
};
