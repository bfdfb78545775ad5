/*
 * Each test instantiates shipped character templates in a live world, steps frames so their
 * components can wire themselves up, then reads the resulting references and bone positions. The
 * first test follows a hit from a collider through the shake component to the spine and head, for
 * both the player and the enemy. The second adds an aim solver and two body-part colliders to an
 * enemy and checks what start-up did with them. Both depend on order: everything start-up has to
 * find is put in place before the first frame is stepped.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ShippedContent.h"
#include "character/CharacterManger.h"
#include "character/ColliderHelp.h"
#include "character/GrimTestHitReactionTrigger.h"
#include "data/DataManager.h"
#include "enemy/EnemyTypes.h"
#include "enemy/SingleEnemyManager.h"
#include "engine/animation/AnimationTypes.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/AssetReferences.h"
#include "engine/assets/ContentSetup.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ik/AimSolver.h"
#include "engine/ik/FullBodySolver.h"
#include "engine/ik/HeadEffector.h"
#include "engine/ik/Skeleton.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsTypes.h"
#include "foundation/ABManager.h"
#include "player/PlayerTypes.h"

namespace {

// The shipped player and enemy templates carry one rig: a skeleton, the IK targets, the full-body
// solver with its head effector, and a hit shake on the body collider.
class CharacterRig : public enemytest::ShippedContent {
protected:
    void SetUp() override {
        ShippedContent::SetUp();
        // The player's camera rig comes from the bundles, as in the level.
        world.CreateGameObject("ABManager")->AddComponent<ABManager>()->IsUseAb = true;
    }
};

// Both rigs go through the same checks in one world, and the first character is not removed before
// the second is created. A failed ASSERT leaves the whole test, so the second rig then goes
// unchecked, while a failed EXPECT lets the loop carry on.
TEST_F(CharacterRig, BodyHitShakesTheSpineAndTheRigIsFoundAtStartUp) {
    struct Rig {
        const char* path;
        const char* controller;
    } rigs[] = {
        {"Assets/AB/CommonPrefabs/Player/Player.prefab", "Assets/AB/CommonPrefabs/Player/Player.controller"},
        {"Assets/AB/CommonPrefabs/Enemy/Swordsman.prefab", "Assets/AB/CommonPrefabs/Enemy/Enemy.controller"}};
    for (const Rig& r : rigs) {
        const char* path = r.path;
        SCOPED_TRACE(path);
        auto rig = engine::AssetReferences::Load<engine::GameObjectTemplate>(path);
        ASSERT_TRUE(rig);
        engine::GameObject* character = rig->Instantiate();
        ASSERT_TRUE(character);
        engine::Transform* root = character->transform();
        if (auto* animator = character->GetComponent<engine::Animator>()) {
            // The runner reads controllers through its own asset kind; here they come from the file.
            std::vector<std::string> errors;
            // The controller is assigned before any frame is stepped, so the animator has it from
            // its first update.
            animator->set_runtimeAnimatorController(engine::AnimatorController::LoadFromFile(
                std::string(CONTENT_DIR) + "/" + r.controller, errors));
            EXPECT_TRUE(errors.empty());
        }
        // These frames give start-up time to run; the references below are read only afterwards,
        // and the rest pose is taken from the settled result.
        world.StepFrames(10);

        auto* skeleton = character->GetComponent<engine::Skeleton>();
        ASSERT_TRUE(skeleton);
        using B = engine::HumanBodyBones;
        for (B bone : {B::Hips, B::Spine, B::Head, B::LeftUpperArm, B::LeftLowerArm, B::LeftHand,
                       B::RightUpperArm, B::RightLowerArm, B::RightHand, B::LeftUpperLeg, B::LeftLowerLeg,
                       B::LeftFoot, B::RightUpperLeg, B::RightLowerLeg, B::RightFoot})
            EXPECT_TRUE(skeleton->GetBone(bone)) << "bone " << static_cast<int>(bone);
        for (const char* target :
             {"IK/IkHead", "IK/IkLeftHand", "IK/IkRightHand", "IK/IkLeftFoot", "IK/IkRightFoot"})
            EXPECT_TRUE(root->Find(target)) << target;

        auto* manager = character->GetComponent<CharacterManger>();
        ASSERT_TRUE(manager);
        EXPECT_EQ(manager->_FullBodyBipedIK.get(), character->GetComponent<engine::FullBodySolver>());
        ASSERT_TRUE(manager->_FbbikHeadEffector);
        EXPECT_EQ(manager->_FbbikHeadEffector->ik.get(), manager->_FullBodyBipedIK.get());
        EXPECT_FALSE(manager->_FbbikHeadEffector->enabled());
        GrimTestHitReactionTrigger* shake = manager->_GrimTestHitReactionTrigger.get();
        ASSERT_TRUE(shake);

        engine::Transform* spine = skeleton->spine.get();
        // Where the spine sits on the character, which may still settle on the floor meanwhile.
        auto local = [&] { return spine->position() - root->position(); };
        // Taken before any hit, this offset is the baseline for every later spine comparison. It
        // is a difference of world positions, so its z is the world z axis, the same axis the peak
        // is measured on.
        const engine::Vector3 rest = local();
        auto* guard = root->Find("CombatColliders/Defense")->gameObject()->GetComponent<engine::Collider>();
        // The force and hit point match the body hit further down, so the collider is the only
        // thing that differs between the two.
        shake->Hit(guard, {0, 0, 5}, spine->position());  // the guard volume is not a shaking part
        world.StepFrames(5);
        EXPECT_LT(engine::Vector3::Distance(local(), rest), 1e-5f);

        auto* body = root->Find("Body")->gameObject()->GetComponent<engine::Collider>();
        shake->Hit(body, {0, 0, 5}, spine->position());
        float peak = 0;
        // 90 steps of 1/60 s give the shake 1.5 seconds to swing out and die away. Peak starts at
        // 0 and keeps the largest forward offset: samples of 0.02, 0.08 and 0.03 leave 0.08, which
        // passes the 0.05 limit, while a purely backward swing leaves 0 and fails.
        for (int frame = 0; frame < 90; ++frame) {
            world.Step(1 / 60.f);
            peak = std::max(peak, local().z - rest.z);
        }
        EXPECT_GT(peak, 0.05f);
        EXPECT_LT(engine::Vector3::Distance(local(), rest), 1e-3f) << "back at rest";
        // The head must end 0.4 above the spine along world y. Since the spine was just shown to
        // be back at rest, this also places the head; a template with other bone spacing needs a
        // different offset.
        EXPECT_LT(engine::Vector3::Distance(skeleton->head->position(),
                                            spine->position() + engine::Vector3(0, 0.4f, 0)),
                  1e-3f)
            << "the head went along and came back";
    }
}

// The enemy's start-up finds its aim solver (and rests it) and marks its body-part colliders with
// itself.
TEST_F(CharacterRig, EnemyStartUpTakesItsAimAndMarksItsBodyParts) {
    auto rig = engine::AssetReferences::Load<engine::GameObjectTemplate>(
        "Assets/AB/CommonPrefabs/Enemy/Swordsman.prefab");
    ASSERT_TRUE(rig);
    engine::GameObject* enemy = rig->Instantiate();
    ASSERT_TRUE(enemy);
    auto* aim = enemy->AddComponent<engine::AimSolver>();
    // Starting from 1 makes the later check for 0 meaningful, as it can pass only if something
    // lowered the weight during the stepped frames.
    aim->IKPositionWeight = 1;
    std::vector<ColliderHelp*> parts;
    for (const char* name : {"Arm", "Leg"}) {
        // The parts are parented under the enemy before the first step, so they already belong to
        // its hierarchy when start-up runs.
        engine::GameObject* part = world.CreateGameObject(name, enemy->transform());
        part->AddComponent<engine::BoxCollider>();
        parts.push_back(part->AddComponent<ColliderHelp>());
    }
    world.StepFrames(10);
    auto* manager = enemy->GetComponent<SingleEnemyManager>();
    ASSERT_TRUE(manager);
    // Stops here if initialisation has not finished, so the checks below are not judged on a
    // half-set-up enemy.
    ASSERT_TRUE(manager->isInit);
    EXPECT_EQ(manager->_AimController.get(), aim);
    EXPECT_EQ(aim->IKPositionWeight, 0);
    for (ColliderHelp* part : parts) EXPECT_EQ(part->_characterManger.get(), manager);
}

}  // namespace
