/*
 * Advances the registered character motors by one fixed step, looping over a copy of the list so
 * that a motor's Simulate may register or unregister others. A motor registered during the loop
 * first runs on the next step.
 */
#include "engine/motor/MotorSystem.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/motor/KinematicCharacterMotor.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void MotorSystem::FixedStep() {
    if (motors_.empty()) return;
    world_.System<PhysicsWorld>().SyncTransforms();
    float dt = world_.time().fixedDeltaTime;
    // Motors may be disabled or destroyed by controllers during the loop.
    std::vector<KinematicCharacterMotor*> snapshot = motors_;
    const uint64_t removals = removals_;
    for (KinematicCharacterMotor* m : snapshot) {
        // The search is paid for only after a removal, and it precedes the calls on m, whose
        // object may be gone.
        if (removals_ != removals && std::find(motors_.begin(), motors_.end(), m) == motors_.end()) continue;
        if (m->IsAlive() && m->isActiveAndEnabled()) m->Simulate(dt);
    }
}

void MotorSystem::Register(KinematicCharacterMotor* motor) {
    if (std::find(motors_.begin(), motors_.end(), motor) == motors_.end()) motors_.push_back(motor);
}

void MotorSystem::Unregister(KinematicCharacterMotor* motor) {
    ++removals_;
    motors_.erase(std::remove(motors_.begin(), motors_.end(), motor), motors_.end());
}

}  // namespace engine
