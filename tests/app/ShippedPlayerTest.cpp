/*
 * Runs the shipped player in its own arena and checks what a received hit and a parry do to it.
 * The fixture opens the shipped content, loads the scene and steps the world until the player
 * reports that it is initialized. The tests then call the player's attack receiver directly,
 * without an enemy swinging, and read the outcome from health, the recorded animation name and the
 * animator's speed.
 */
#include <gtest/gtest.h>

#include <string>

#include "ShippedWorld.h"
#include "character/AnimatorHandler.h"
#include "character/CharacterProperty.h"
#include "data/AcceptAttackConfig.h"
#include "data/AttackConfig.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "foundation/ABManager.h"
#include "player/PlayerAcceptAttack.h"
#include "player/PlayerManager.h"
#include "player/PlayerProperty.h"

namespace {

// The combat arena as the game loads it: the shipped player template at the origin facing +z.
class ShippedPlayer : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(shipped.Open("shipped"));
        world = shipped.world.get();
        ASSERT_TRUE(world->LoadSceneNow("Arena"));
        manager = world->FindObjectOfType<PlayerManager>();
        ASSERT_TRUE(manager);
        receiver = manager->GetComponent<PlayerAcceptAttack>();
        ASSERT_TRUE(receiver);
        // Initialization takes frames, so the world is stepped for up to 30 of them, half a
        // second, and the assertion below stops a test whose player never got ready.
        for (int i = 0; i < 30 && !manager->isFinishInit; ++i) world->Step(1 / 60.f);
        ASSERT_TRUE(manager->isFinishInit);
    }

    // Owns the world; the three pointers below only borrow from it.
    ShippedWorld shipped;
    engine::World* world = nullptr;
    PlayerManager* manager = nullptr;
    PlayerAcceptAttack* receiver = nullptr;
};

TEST_F(ShippedPlayer, AnAcceptedHitPlaysTheReactionOfItsDirection) {
    ASSERT_TRUE(receiver->_AcceptAttackConfig);
    // One enemy serves all four rows, so the hit position alone can change the reaction.
    auto* enemy = world->CreateGameObject("Enemy")->AddComponent<CharacterProperty>();
    AttackConfig attack;
    // The player stands at the origin facing +z.
    struct Case {
        const char* side;
        engine::Vector3 hitpos;
        const char* reaction;
    } cases[] = {{"front", {0, 1, 1}, "Hit_Front"},
                 {"back", {0, 1, -1}, "Hit_Back"},
                 {"left", {-1, 1, 0}, "Hit_Left"},
                 {"right", {1, 1, 0}, "Hit_Right"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        // Leaves the previous row's reaction first, so its name cannot satisfy this row.
        manager->_AnimatiorHandler->BackToLocomotion();
        const float before = manager->playerProperty->hp.current;
        receiver->HandleAcceptAttack.Raise(enemy, manager->playerProperty.get(), &attack, nullptr, c.hitpos,
                                           engine::Vector3::zero());
        EXPECT_LT(manager->playerProperty->hp.current, before);
        EXPECT_EQ(manager->_AnimatiorHandler->currentAniName, c.reaction);
        world->StepFrames(2);
    }
}

TEST_F(ShippedPlayer, AParryLoadsTheClashSoundThenSlowsThePlayerBriefly) {
    world->CreateGameObject("ABManager")->AddComponent<ABManager>()->IsUseAb = true;
    engine::LogCapture log;
    AttackConfig attack;
    attack.CanBeParry = true;
    receiver->AttempParry(nullptr, &attack, {0, 1, 1});
    // The slowdown does not have to come in the frame of the parry: the loop allows five frames
    // and stops at the first change of speed.
    for (int i = 0; i < 5 && manager->_Animator->speed() == 1.0f; ++i) world->Step(1 / 60.f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "加载资源：ab包：voice")) << log.Dump();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << log.Dump();
    EXPECT_LT(manager->_Animator->speed(), 0.3f);
    world->StepFrames(40);
    EXPECT_FLOAT_EQ(manager->_Animator->speed(), 1.0f);
    // A parried attack costs no health.
    EXPECT_FLOAT_EQ(manager->playerProperty->hp.current, 100);
}

}  // namespace
