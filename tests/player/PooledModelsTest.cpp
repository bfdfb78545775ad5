/*
 * Runs the weapon holder slot, the arrow and the arrow handling of the player against the shipped
 * content, with the models lent by a PoolManager. Definitions come from the DataManager singleton,
 * which is reset around each test and loaded anew. Weapon tests go from an id through Of to a
 * Weapon and through Load into the hand slot; arrow tests borrow from the pool directly or through
 * the animator handler. The number of items in use shows whether a model was given back or
 * forgotten.
 */
#include <gtest/gtest.h>

#include <memory>

#include "character/Arrow.h"
#include "character/SetRangeDetection.h"
#include "character/WeaponHolderSlot.h"
#include "data/DataEquip.h"
#include "data/DataManager.h"
#include "data/Weapon.h"
#include "engine/assets/AssetReferences.h"
#include "engine/assets/ContentSetup.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/PoolManager.h"
#include "player/PlayerAnimatorHandler.h"
#include "player/PlayerAttacker.h"
#include "player/PlayerManager.h"
#include "player/PlayerTypes.h"

namespace {

// The shipped weapons and arrow, lent from a pool in a bare world.
class PooledModels : public ::testing::Test {
protected:
    void SetUp() override {
        // Types are registered before the content is set up, so that components named in the
        // assets can be created from it.
        RegisterPlayerTypes();
        engine::RegisterPhysicsTypes();
        ASSERT_TRUE(engine::ContentSetup(world, CONTENT_DIR, ASSETS_DIR));
        Managers::DataManager::Instance().Reset();
        auto load = Managers::DataManager::Instance().InitAsyncConfig();
        // The loads here must finish without a frame being stepped; the tests read the definitions
        // right after this.
        ASSERT_TRUE(load.IsCompleted());
        pool = world.CreateGameObject("Managers")->AddComponent<PoolManager>();
        auto* hand = world.CreateGameObject("Hand");
        slot = hand->AddComponent<WeaponHolderSlot>();
        slot->isRightHandSlot = true;
    }
    void TearDown() override { Managers::DataManager::Instance().Reset(); }

    std::shared_ptr<Weapon> Of(int id) {
        // An id without a definition gives null, which the caller has to check before using the
        // weapon.
        auto definition = DataEquip::Instance().GetEquipableConfigByID(id);
        return definition ? std::make_shared<Weapon>(*definition) : nullptr;
    }
    void Load(const std::shared_ptr<Weapon>& w) {
        auto task = slot->LoadWeaponModel(w, nullptr);
        // A failed ASSERT leaves only this helper, not the test that called it, so callers check
        // the slot themselves.
        ASSERT_TRUE(task.IsCompleted());
    }

    engine::World world;
    PoolManager* pool = nullptr;
    WeaponHolderSlot* slot = nullptr;
};

// The old model is destroyed on each change; the pool forgets destroyed copies, so it never runs dry.
TEST_F(PooledModels, ChangingWeaponsDestroysTheOldModelAndThePoolNeverRunsDry) {
    auto sword = Of(10001);
    ASSERT_TRUE(sword);
    for (int i = 0; i < 150; ++i) {
        engine::GameObject* before = slot->currentWeaponModel.get();
        Load(sword);
        ASSERT_TRUE(slot->currentWeaponModel) << i;
        ASSERT_NE(slot->currentWeaponModel.get(), before) << i;
        if (before) {
            ASSERT_FALSE(before->IsAlive()) << i;
        }
        world.Step(1 / 60.f);
    }
    auto* config = pool->GetConfig("Longsword");
    ASSERT_TRUE(config);
    // After 150 loads only the model in hand counts as lent. If destroyed copies still counted,
    // the number would have grown with each change.
    EXPECT_EQ(config->ItemsInUse(), 1);
    EXPECT_EQ(slot->currentWeaponModel->transform()->parent(), slot->transform());
}

TEST_F(PooledModels, AFailedChangeLeavesTheHandEmpty) {
    Load(Of(10001));
    engine::GameObject* held = slot->currentWeaponModel.get();
    ASSERT_TRUE(held);
    auto unknown = std::make_shared<Weapon>();
    unknown->EquipId = 99999;
    engine::LogCapture log;
    Load(unknown);
    EXPECT_EQ(slot->currentWeaponModel, nullptr);
    // The old model is gone even though the new one could not be loaded, so a failed change does
    // not fall back to the previous weapon.
    EXPECT_FALSE(held->IsAlive());
    EXPECT_GE(log.Count(engine::LogLevel::Error), 1);
}

TEST_F(PooledModels, AnArrowIsShotWithItsImpulseAndComesBackToThePoolAfterItsStayTime) {
    auto tpl = engine::AssetReferences::Load<engine::GameObjectTemplate>(
        "Assets/AB/CommonPrefabs/Item/WoodArrow.prefab");
    ASSERT_TRUE(tpl);
    Arrow* arrow = pool->GetFromPool<Arrow>(tpl->Root()->GetComponent<Arrow>());
    ASSERT_TRUE(arrow);
    arrow->PowerMul = 15;
    auto* shooter = world.CreateGameObject("Shooter");
    arrow->SetLaunchPos(shooter->transform());
    arrow->Shot(nullptr, 2);
    // The multiplier 15 times the shot's 2 gives 30. Applied as an impulse it becomes a speed of
    // 30 / mass, along +z because the shooter is not rotated.
    EXPECT_FLOAT_EQ(arrow->power, 30);
    EXPECT_NEAR(arrow->rb->velocity.z, 30 / arrow->rb->mass(), 1e-3f);
    EXPECT_TRUE(arrow->SetRangeDetection->enabled());
    EXPECT_EQ(arrow->transform()->parent(), nullptr);
    // 540 frames are 9 s and the arrow is still out; 61 more make 601, one frame past 10 s, by
    // which time it must be back.
    world.StepFrames(9 * 60);
    EXPECT_TRUE(arrow->gameObject()->activeSelf());
    world.StepFrames(61);
    EXPECT_FALSE(arrow->gameObject()->activeSelf());
    // Detection, its user and the arrow's state are cleared on return, so the next borrower of
    // this copy does not inherit them.
    EXPECT_FALSE(arrow->SetRangeDetection->enabled());
    EXPECT_EQ(arrow->SetRangeDetection->DetectionUser, nullptr);
    EXPECT_EQ(arrow->currentArrowState, Arrow::ArrowState::Stop);
}

TEST_F(PooledModels, TakingAnArrowWhileOneIsInHandTakesNone) {
    auto* go = world.CreateGameObject("Archer");
    auto* handler = go->AddComponent<PlayerAnimatorHandler>();
    auto* attacker = go->AddComponent<PlayerAttacker>();
    auto* manager = go->AddComponent<PlayerManager>();
    // The handler finds the attacker through the manager. Both links are set by hand, since the
    // world is not stepped in this test.
    manager->_PlayerAttacker = attacker;
    handler->_PlayerManager = manager;
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(handler->TakeArrowFromPool().IsCompleted());
    ASSERT_TRUE(attacker->curPreShotArrow);
    // Two takes but one arrow lent: the second call must see the arrow already in hand and borrow
    // nothing.
    EXPECT_EQ(pool->GetConfig("WoodArrow")->ItemsInUse(), 1);
    EXPECT_EQ(attacker->curPreShotArrow->transform()->parent(), go->transform());
    // Releasing too early gives it back.
    attacker->ResetAimStateAndClearArrow(true);
    EXPECT_EQ(pool->GetConfig("WoodArrow")->ItemsInUse(), 0);
}

}  // namespace
