#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ik/RagdollUtility.h"
#include "engine/physics/Rigidbody.h"

namespace {

// The bone bodies below the character switch between following the animation and falling; the
// character's own body is not a bone and stays as it is.
TEST(RagdollUtility, SwitchesTheBoneBodiesOnlyBothWays) {
    engine::World world;
    engine::GameObject* character = world.CreateGameObject("Character");
    auto* own = character->AddComponent<engine::Rigidbody>();
    own->set_isKinematic(true);
    own->useGravity = false;
    engine::GameObject* arm = world.CreateGameObject("Arm", character->transform());
    engine::GameObject* hand = world.CreateGameObject("Hand", arm->transform());
    hand->SetActive(false);  // inactive bones switch too
    std::vector<engine::Rigidbody*> bones;
    for (engine::GameObject* bone : {arm, hand}) {
        auto* body = bone->AddComponent<engine::Rigidbody>();
        body->set_isKinematic(true);
        body->useGravity = false;
        bones.push_back(body);
    }
    auto* ragdoll = character->AddComponent<engine::RagdollUtility>();

    ragdoll->EnableRagdoll();
    EXPECT_TRUE(ragdoll->isRagdoll());
    for (auto* body : bones) {
        EXPECT_FALSE(body->isKinematic());
        EXPECT_TRUE(body->useGravity);
    }
    EXPECT_TRUE(own->isKinematic());
    EXPECT_FALSE(own->useGravity);
    world.StepFrames(10);
    EXPECT_LT(arm->transform()->position().y, -0.01f) << "the bone falls";

    ragdoll->DisableRagdoll();
    EXPECT_FALSE(ragdoll->isRagdoll());
    for (auto* body : bones) {
        EXPECT_TRUE(body->isKinematic());
        EXPECT_FALSE(body->useGravity);
        EXPECT_EQ(body->velocity, engine::Vector3::zero());
    }
}

}  // namespace
