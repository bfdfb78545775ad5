/*
 * Enters the physics components in the shared TypeRegistry, each with its direct base and its
 * name. Bases come before the types that name them, an order to keep when adding one.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

void RegisterPhysicsTypes() {
    auto& r = TypeRegistry::Instance();
    // Collider is abstract, so registering it cannot involve creating one.
    r.Register<Collider, Behaviour>("Collider");
    r.Register<BoxCollider, Collider>("BoxCollider");
    r.Register<SphereCollider, Collider>("SphereCollider");
    r.Register<CapsuleCollider, Collider>("CapsuleCollider");
    r.Register<MeshCollider, Collider>("MeshCollider");
    // Derives from CapsuleCollider, so it is itself a collider.
    r.Register<CharacterController, CapsuleCollider>("CharacterController").Single();
    r.Register<Rigidbody, Component>("Rigidbody").Single();
    r.Register<Rigidbody2D, Component>("Rigidbody2D").Single();
}

}  // namespace engine
