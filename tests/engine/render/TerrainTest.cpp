/*
 * Tests terrain data, its collider and a renderer's material list, largely at the edges of their
 * ranges. Weights are a flat list that must match the declared width, height and layer count
 * before a cell can be read; the collider takes its size from shared terrain data and its origin
 * from the object's transform.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "engine/render/TerrainCollider.h"
#include "engine/render/TerrainData.h"

namespace {

using namespace engine;

TEST(TerrainData, AlphaMapMustHoldOneWeightALayerACell) {
    struct Case {
        const char* name;
        int width, height, layers;
        size_t weights;
        bool complete;
    } cases[] = {
        {"2 x 2 of 2 layers", 2, 2, 2, 8, true},
        {"one short", 2, 2, 2, 7, false},
        {"one over", 2, 2, 2, 9, false},
        {"no layers, no weights", 4, 4, 0, 0, true},
        {"no layers but weights", 4, 4, 0, 3, false},
        {"negative width", -2, -2, 2, 8, false},
        {"a declared size so large that its product wraps", INT_MAX, INT_MAX, 4, 4, false},
    };
    // Two cases have a matching product yet must fail: -2 * -2 * 2 is 8, and INT_MAX * INT_MAX * 4
    // leaves 4 in 32-bit unsigned arithmetic. Comparing such a product with the list's length is
    // not enough.
    for (const Case& c : cases) {
        TerrainData data;
        data.alphamapWidth = c.width;
        data.alphamapHeight = c.height;
        data.terrainLayers.resize(static_cast<size_t>(c.layers));
        data.alphamaps.assign(c.weights, 0.5f);
        EXPECT_EQ(data.AlphamapsComplete(), c.complete) << c.name;
        if (!c.complete) {
            EXPECT_TRUE(data.GetAlphamap(0, 0).empty()) << c.name;
        }
    }
}

TEST(TerrainData, CellsReadTheirOwnWeights) {
    TerrainData data;
    data.alphamapWidth = 3;
    data.alphamapHeight = 2;
    data.terrainLayers.resize(2);
    // Each weight equals its own index, so the results show the layout: cell (1, 1) starts at (1 *
    // 3 + 1) * 2 = 8.
    for (int i = 0; i < 12; ++i) data.alphamaps.push_back(static_cast<float>(i));
    EXPECT_EQ(data.GetAlphamap(0, 0), (std::vector<float>{0, 1}));
    EXPECT_EQ(data.GetAlphamap(2, 0), (std::vector<float>{4, 5}));
    EXPECT_EQ(data.GetAlphamap(1, 1), (std::vector<float>{8, 9}));
    // x = 3 would compute index 6, which exists but belongs to cell (0, 1), so each axis needs its
    // own range check.
    EXPECT_TRUE(data.GetAlphamap(3, 0).empty());
    EXPECT_TRUE(data.GetAlphamap(0, 2).empty());
    EXPECT_TRUE(data.GetAlphamap(-1, 0).empty());
}

TEST(TerrainCollider, GroundAtTheSurfaceBoundsOverTheVolume) {
    World world;
    auto data = std::make_shared<TerrainData>();
    data->size = {4, 2, 6};
    GameObject* go = world.CreateGameObject("Terrain");
    go->transform()->set_position({10, 1, 20});
    auto* collider = go->AddComponent<TerrainCollider>();
    collider->set_terrainData(data);
    Bounds b = collider->bounds();
    // The object's position is the low corner, not the centre.
    EXPECT_EQ(b.min(), Vector3(10, 1, 20));
    EXPECT_EQ(b.max(), Vector3(14, 3, 26));
    RaycastHit hit;
    // The ray crosses the top of the bounds at y = 3 first; the hit must be the ground at y = 1, 4
    // units down.
    ASSERT_TRUE(Physics::Raycast({12, 5, 23}, Vector3::down(), hit, 10));
    EXPECT_NEAR(hit.point.y, 1, 1e-3f) << "the surface is at the object's height";
    EXPECT_EQ(hit.collider, collider);
    EXPECT_FALSE(Physics::Raycast({9, 5, 23}, Vector3::down(), 10)) << "nothing past its edge";
}

TEST(Renderer, MaterialsByIndexWithinTheList) {
    World world;
    auto* r = world.CreateGameObject("Floor")->AddComponent<Renderer>();
    EXPECT_EQ(r->material(), nullptr);
    r->materials = {{"Base", "BaseTex"}, {"Wood", "Planks"}};
    EXPECT_EQ(r->material()->name, "Base");
    ASSERT_NE(r->GetMaterial(1), nullptr);
    EXPECT_EQ(r->GetMaterial(1)->mainTexture, "Planks");
    EXPECT_EQ(r->GetMaterial(2), nullptr);
    EXPECT_EQ(r->GetMaterial(-1), nullptr);
}

}  // namespace
