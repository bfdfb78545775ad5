/*
 * Shared ground for the asset tests: a data asset type, a component type and a fixture that loads
 * the packed test content into a World. The types are registered by name so content files can
 * refer to them, and their Fields methods tie JSON keys to members.
 */
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetReferences.h"
#include "engine/assets/ContentSetup.h"
#include "engine/assets/Resources.h"
#include "engine/core/DataAsset.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace assets_test {

class TestConfig : public engine::DataAsset {
public:
    int hp = 0;
    std::string title;
    void Fields(engine::FieldVisitor& v) override {
        v("hp", hp);
        v("title", title);
    }
};

class TestMover : public engine::Behaviour {
public:
    float speed = 1;
    std::vector<int> list;
    engine::Ref<engine::GameObject> target;
    engine::Ref<TestMover> other;
    engine::Ref<engine::GameObject> prefab;
    std::shared_ptr<TestConfig> config;
    // Left out of Fields, so content cannot set it and it counts only real Awake calls.
    int awakes = 0;
    void Awake() override { ++awakes; }
    void Fields(engine::FieldVisitor& v) override {
        Behaviour::Fields(v);
        v("speed", speed);
        v("list", list);
        v("target", target);
        v("other", other);
        v("prefab", prefab);
        v("config", config);
    }
};

// Runs before every test of a fixture while the registries are single shared instances, so
// registering the same name repeatedly has to be harmless.
inline void RegisterTestTypes() {
    engine::TypeRegistry::Instance().Register<TestMover, engine::Behaviour>("TestMover");
    engine::DataAssetRegistry::Instance().Register<TestConfig>("TestConfig");
}

// A world pointed at the packed test content; bundle and resource caches start empty.
class ContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTestTypes();
        engine::AssetBundle::UnloadAllAssetBundles(true);
        engine::AssetReferences::Clear();
        engine::Resources::UnloadUnusedAssets();
        ASSERT_TRUE(engine::ContentSetup(world, TEST_CONTENT_DIR, TEST_ASSETS_DIR));
    }
    void TearDown() override {
        // The world member outlives TearDown, so template objects are destroyed while their world
        // still exists.
        engine::AssetBundle::UnloadAllAssetBundles(true);
        engine::AssetReferences::Clear();
        engine::Resources::UnloadUnusedAssets();
    }
    static std::string Packed(const std::string& name) { return std::string(TEST_ASSETS_DIR) + "/" + name; }

    engine::World world;
};

}  // namespace assets_test
