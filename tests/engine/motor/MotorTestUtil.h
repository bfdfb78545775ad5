/*
 * Gives motor tests a scripted character and simple box obstacles. Box and Character create
 * objects in the given World and return raw pointers, through which a test sets walk, gravity,
 * impulse or ignored colliders. The controller hooks itself to the motor in Awake, and the motor's
 * callbacks then ask it for a velocity and for which colliders count. With logCalls set, the
 * callbacks that go through Log leave their names in order in calls.
 */
#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/motor/KinematicCharacterMotor.h"
#include "engine/motor/MotorTypes.h"
#include "engine/physics/BoxCollider.h"

namespace motor_test {

using namespace engine;

// Walks at a fixed velocity on stable ground, falls under gravity otherwise, and logs the calls.
class WalkController : public Behaviour, public ICharacterController {
public:
    KinematicCharacterMotor* Motor = nullptr;
    Vector3 walk;
    Vector3 gravity{0, -30, 0};
    Vector3 impulse;  // added once at the next step
    std::vector<Collider*> ignored;
    std::vector<std::string> calls;
    bool logCalls = false;

    // The motor must already sit on the same object, since the pointer is used at once; Character
    // adds it before this component.
    void Awake() override {
        Motor = GetComponent<KinematicCharacterMotor>();
        Motor->CharacterController = this;
    }
    void UpdateRotation(Quaternion&, float) override { Log("Rotation"); }
    void UpdateVelocity(Vector3& v, float dt) override {
        Log("Velocity");
        if (Motor->GroundingStatus().IsStableOnGround) {
            // The direction is normalised, laid along the slope, then scaled back, so slopes do
            // not change the speed: walk (3, 0, 4) gives speed 5 and direction (0.6, 0, 0.8). Zero
            // speed is split off to avoid dividing by zero.
            float speed = walk.magnitude();
            v = speed > 0 ? Motor->GetDirectionTangentToSurface(walk / speed,
                                                                Motor->GroundingStatus().GroundNormal) *
                                speed
                          : Vector3::zero();
        } else {
            // Only x and z are replaced; y carries over so that falling speeds up, by 0.6 per step
            // at dt 0.02.
            v.x = walk.x;
            v.z = walk.z;
            v += gravity * dt;
        }
        // Added after both branches, because the ground branch overwrites v and would lose it.
        v += impulse;
        impulse = Vector3::zero();
    }
    void BeforeCharacterUpdate(float) override { Log("Before"); }
    void PostGroundingUpdate(float) override { Log("PostGrounding"); }
    void AfterCharacterUpdate(float, const Vector3&) override { Log("After"); }
    bool IsColliderValidForCollisions(Collider* c) override {
        return std::find(ignored.begin(), ignored.end(), c) == ignored.end();
    }
    void OnGroundHit(Collider*, const Vector3&, const Vector3&, HitStabilityReport&) override {
        Log("GroundHit");
    }
    void OnMovementHit(Collider*, const Vector3&, const Vector3&, HitStabilityReport&) override {
        Log("MovementHit");
    }
    void ProcessHitStabilityReport(Collider*, const Vector3&, const Vector3&, const Vector3&,
                                   const Quaternion&, HitStabilityReport&) override {
        Log("Stability");
    }
    void OnDiscreteCollisionDetected(Collider*) override { Log("Discrete"); }
    void AfterCharacterMove(const Vector3&) override { Log("AfterMove"); }

private:
    void Log(const char* what) {
        if (logCalls) calls.push_back(what);
    }
};

inline BoxCollider* Box(World& world, const std::string& name, const Vector3& pos, const Vector3& size,
                        const Vector3& euler = Vector3::zero()) {
    GameObject* go = world.CreateGameObject(name);
    go->transform()->set_position(pos);
    go->transform()->set_eulerAngles(euler);
    auto* box = go->AddComponent<BoxCollider>();
    box->set_size(size);
    return box;
}

// A character standing on a floor whose top is at y = 0.
inline WalkController* Character(World& world, const Vector3& at) {
    GameObject* go = world.CreateGameObject("Character");
    go->transform()->set_position(at);
    go->AddComponent<KinematicCharacterMotor>();
    return go->AddComponent<WalkController>();
}

}  // namespace motor_test
