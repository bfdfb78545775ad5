#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {
class Collider;
}
class CharacterManger;

// The execution or back-stab volume of a character; ExecutePoint is where the executing character
// is placed.
class ExecuteColliderHelp : public engine::Behaviour {
public:
    engine::Ref<CharacterManger> user;
    engine::Ref<engine::Collider> collider;
    engine::Ref<engine::Transform> ExecutePoint;

    void Init(CharacterManger* _user, engine::Transform* _transform);

    void Fields(engine::FieldVisitor& v) override;
};
