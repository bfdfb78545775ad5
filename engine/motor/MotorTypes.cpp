/*
 * Registers the physics types before the motor type, so they are in place when the motor is added.
 */
#include "engine/motor/MotorTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/motor/KinematicCharacterMotor.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

void RegisterMotorTypes() {
    RegisterPhysicsTypes();
    TypeRegistry::Instance().Register<KinematicCharacterMotor, Behaviour>("KinematicCharacterMotor").Single();
}

}  // namespace engine
