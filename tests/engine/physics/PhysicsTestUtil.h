/*
 * Builds a named object at a world position, on a chosen layer, with a single box or sphere
 * collider that may be a trigger. Callers get a plain pointer to the collider and do not delete
 * it.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/SphereCollider.h"

namespace physics_test {

// `size` is the full side length, not half of it: 2 at the origin puts the faces at -1 and 1.
inline engine::BoxCollider* MakeBox(engine::World& world, const std::string& name, const engine::Vector3& pos,
                                    const engine::Vector3& size, int layer = 0, bool trigger = false) {
    engine::GameObject* go = world.CreateGameObject(name);
    go->set_layer(layer);
    go->transform()->set_position(pos);
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->set_size(size);
    box->set_isTrigger(trigger);
    return box;
}

// Sets no scale, so `radius` applies as given until a test scales the transform.
inline engine::SphereCollider* MakeSphere(engine::World& world, const std::string& name,
                                          const engine::Vector3& pos, float radius, int layer = 0,
                                          bool trigger = false) {
    engine::GameObject* go = world.CreateGameObject(name);
    go->set_layer(layer);
    go->transform()->set_position(pos);
    auto* s = go->AddComponent<engine::SphereCollider>();
    s->set_radius(radius);
    s->set_isTrigger(trigger);
    return s;
}

}  // namespace physics_test
