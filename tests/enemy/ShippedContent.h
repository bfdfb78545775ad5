#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/DataManager.h"
#include "data/DataTypes.h"
#include "enemy/EnemyTypes.h"
#include "engine/animation/AnimationTypes.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/AssetKinds.h"
#include "engine/assets/AssetReferences.h"
#include "engine/assets/ContentSetup.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/motor/MotorTypes.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsTypes.h"

namespace enemytest {

// A world on the shipped content: the packed bundles, the definitions loaded, a floor. Animator
// controllers in the bundles are read as the runner reads them.
class ShippedContent : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterEnemyTypes();
        RegisterDataTypes();
        engine::RegisterPhysicsTypes();
        engine::RegisterMotorTypes();
        engine::RegisterAudioTypes();
        engine::RegisterAnimationTypes();
        // Bundles read before the kind was known hold their controllers as plain assets.
        engine::AssetReferences::Clear();
        ASSERT_TRUE(engine::ContentSetup(world, CONTENT_DIR, ASSETS_DIR));
        Managers::DataManager::Instance().Reset();
        auto load = Managers::DataManager::Instance().InitAsyncConfig();
        ASSERT_TRUE(load.IsCompleted());
        engine::GameObject* floor = world.CreateGameObject("Floor");
        floor->transform()->set_position({0, -0.5f, 0});
        floor->AddComponent<engine::BoxCollider>()->set_size({20, 1, 20});
    }
    void TearDown() override { Managers::DataManager::Instance().Reset(); }

    engine::LogCapture log;
    engine::World world;
};

}  // namespace enemytest
