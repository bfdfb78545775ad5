/*
 * Builds a small world with a floor and one enemy rig, and steps it by hand so that tests can
 * watch a path follower move. Project settings come first, then the scene, then Spawn, and only
 * after that Frame or Pos, which use the rig's pointers unchecked. Frame hands the follower its
 * wishes and then steps the world by the same time.
 */
#pragma once
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "../character/ControllerTestUtil.h"
#include "../engine/nav/NavTestUtil.h"
#include "character/AnimatorHandler.h"
#include "character/CharacterManger.h"
#include "character/GrimholdTestCharacterController.h"
#include "enemy/EnemyTypes.h"
#include "enemy/path/GrimholdTestBuildPath.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/ProjectSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/motor/KinematicCharacterMotor.h"
#include "engine/nav/NavSystem.h"
#include "engine/nav/Seeker.h"
#include "engine/physics/BoxCollider.h"

namespace pathtest {

using namespace engine;
using ctrltest::Character;
using ctrltest::Handler;
using GrimholdTest::GrimholdTestBuildPath;

// The base layer loops one state that names no motion, and the two other layers have weight 0, so
// the graph loads without any animation asset.
inline const char* kFollowerController = R"({
  "name": "FollowerTest",
  "parameters": [
    {"name": "targetMoveAmout", "type": "Float"}, {"name": "IsLockOn", "type": "Float"},
    {"name": "isInteracting_Base", "type": "Bool"}, {"name": "isInteracting_LowerBody", "type": "Bool"},
    {"name": "isInteracting_UpBody", "type": "Bool"}, {"name": "isInAir", "type": "Bool"}
  ],
  "layers": [
    {"name": "Base Layer", "defaultState": "Locomotion", "states": [{"name": "Locomotion", "length": 1.0, "loop": true}]},
    {"name": "LowerBody", "weight": 0, "states": [{"name": "Empty"}]},
    {"name": "UpBody", "weight": 0, "states": [{"name": "Empty"}]}
  ]
})";

// A 40 x 40 m floor (top at y = 0) and an enemy rig on the characters' layer: motor, animator,
// animator handler, character component, controller, requester and follower.
class FollowerWorld : public ::testing::Test {
protected:
    // Serves as both the fixed step and the frame time, so one Frame advances the follower and the
    // physics by the same 0.02 s.
    static constexpr float dt = 0.02f;

    void SetUp() override {
        RegisterEnemyTypes();
        // The settings are shared by the whole process, so values left by an earlier test are
        // dropped before the ones needed here go in.
        ProjectSettings::Current() = ProjectSettings();
        // Spawn puts the enemy on layer 9, and the navigation settings exclude that layer by its
        // name; number and name have to stay in step, or the enemy's own body could count as an
        // obstacle.
        ProjectSettings::Current().layers = {{"Default", 0}, {"Character", 9}};
        ProjectSettings::Current().nav = nlohmann::json{{"agentRadius", 0.35},
                                                        {"agentHeight", 1.8},
                                                        {"agentClimb", 0.35},
                                                        {"excludedLayers", {"Character"}}};
        world.time().fixedDeltaTime = dt;
        scene = world.CreateScene("Yard");
        world.SetActiveScene(scene);
        // The centre at -0.5 with a height of 1 puts the top at 0; x and z run from -20 to 20.
        Box("Floor", {0, -0.5f, 0}, {40, 1, 40});
    }
    void TearDown() override { ProjectSettings::Current() = ProjectSettings(); }

    BoxCollider* Box(const std::string& name, const Vector3& pos, const Vector3& size) {
        GameObject* go = world.CreateGameObject(name, nullptr, scene);
        go->transform()->set_position(pos);
        auto* box = go->AddComponent<BoxCollider>();
        box->set_size(size);
        return box;
    }

    // The enemy's character component is `C`; the follower comes last, so it finds the others.
    template <class C = Character>
    GrimholdTestBuildPath* Spawn(const Vector3& at) {
        // A second call builds another enemy and points the fields at it; the earlier one stays in
        // the world.
        enemyObject = world.CreateGameObject("Enemy", nullptr, scene);
        enemyObject->set_layer(9);
        enemyObject->transform()->set_position(at);
        motor = enemyObject->AddComponent<KinematicCharacterMotor>();
        animator = enemyObject->AddComponent<Animator>();
        std::vector<std::string> errors;
        animator->set_runtimeAnimatorController(
            AnimatorController::LoadFromText(kFollowerController, "Follower", errors));
        // A parse error marks the test as failed but does not stop the set-up.
        for (const auto& e : errors) ADD_FAILURE() << e;
        handler = enemyObject->AddComponent<Handler>();
        // The animator is assigned before Init, so the handler is never initialised without one.
        handler->anim = animator;
        handler->Init();
        character = enemyObject->AddComponent<C>();
        character->_AnimatiorHandler = handler;
        ctrl = enemyObject->AddComponent<GrimholdTestCharacterController>();
        // At 4 m/s a frame of 0.02 s covers at most 0.08 m.
        ctrl->MaxStableMoveSpeed = 4;
        seeker = enemyObject->AddComponent<Seeker>();
        follower = enemyObject->AddComponent<GrimholdTestBuildPath>();
        return follower;
    }

    // A finished path with these corners, as the requester would hand it over.
    static NavPathPtr Finished(std::vector<Vector3> corners) {
        // Reads both ends, so corners must not be empty, and must come before the list is moved
        // into Succeed.
        auto p = NavPath::Construct(corners.front(), corners.back());
        p->MarkCalculating();
        p->Succeed(std::move(corners));
        return p;
    }

    // One frame as the enemy manager drives it: destination and look reset to the enemy's own, then
    // what the "nodes" ask for, then the follower.
    void Frame(const std::function<void()>& nodes = {}) {
        // Without a request from nodes the destination is where the enemy stands, so a wish from
        // the last frame does not carry over.
        follower->SetDestination(enemyObject->transform()->position());
        follower->targetLookVector3 = enemyObject->transform()->forward();
        if (nodes) nodes();
        // Runs before the world steps, so what the follower asks for is in place for this frame's
        // movement.
        follower->OnUpdate(dt);
        world.Step(dt);
    }

    Vector3 Pos() const { return enemyObject->transform()->position(); }

    // Owns the scene and the rig; the pointers below only borrow them, and all but scene are null
    // until Spawn.
    World world;
    Scene* scene = nullptr;
    GameObject* enemyObject = nullptr;
    KinematicCharacterMotor* motor = nullptr;
    Animator* animator = nullptr;
    Handler* handler = nullptr;
    CharacterManger* character = nullptr;
    GrimholdTestCharacterController* ctrl = nullptr;
    Seeker* seeker = nullptr;
    GrimholdTestBuildPath* follower = nullptr;
};

}  // namespace pathtest
