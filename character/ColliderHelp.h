#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
}
class CharacterManger;

// Marks a body-part collider with the character it belongs to.
class ColliderHelp : public engine::Behaviour {
public:
    engine::Ref<CharacterManger> _characterManger;
    engine::Ref<engine::Collider> _Collider;

    void Awake() override;
    void Fields(engine::FieldVisitor& v) override;
};
