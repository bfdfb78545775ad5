#pragma once
#include <string>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class Collider;
class Renderer;
class Terrain;
class Transform;
}  // namespace engine
class FootStepHelp;

// One step of a foot on a ground collider, and the surface name worked out for it.
class FootStepObject {
public:
    std::string name;
    engine::Ref<engine::Transform> origin;
    engine::Ref<engine::Collider> ground;
    engine::Ref<engine::Terrain> terrain;
    engine::Ref<FootStepHelp> setpHelp;
    engine::Vector3 Position;
    engine::Ref<engine::Renderer> renderer;
    bool spawnSoundEffect = true;
    bool spawnStepMarkEffect = true;
    bool spawnParticleEffect = true;
    float volume = 1;

    FootStepObject() = default;
    // Takes the ground's terrain, renderer and help, and names the surface from the material the
    // help points at (nothing names it for index 0, a missing material or a missing help).
    FootStepObject(engine::Transform* foot, engine::Collider* groundCollider);

    bool isTerrain() const { return static_cast<bool>(terrain); }

    void Fields(engine::FieldVisitor& v);
};
