/*
 * Shared base for the navigation tests: it resets the global project settings, builds a one-floor
 * scene, and turns that scene's colliders into a navigation mesh on request. A test adds its
 * obstacles with Box first and calls BuildMesh afterwards, because the geometry is gathered from
 * the scene at that moment. The stream helpers make vectors readable in failure messages.
 */
#pragma once
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "engine/assets/ProjectSettings.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/storage/FileUtil.h"

namespace engine {
// For test messages.
inline void PrintTo(const Vector3& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
// Forwards to PrintTo, so a vector streamed into a message by hand reads the same as one gtest
// prints itself.
inline std::ostream& operator<<(std::ostream& os, const Vector3& v) {
    PrintTo(v, &os);
    return os;
}
}  // namespace engine

namespace navtest {

using namespace engine;

inline NavMeshSettings Agent() {
    NavMeshSettings s;
    s.agentRadius = 0.4f;
    s.agentHeight = 1.8f;
    s.agentClimb = 0.4f;
    s.agentSlope = 45;
    return s;
}

// One scene with a 20 x 20 m floor whose top is at y = 0; the project's nav settings are Agent().
class NavWorld : public ::testing::Test {
protected:
    void SetUp() override {
        // The settings are one object shared by the whole process, so each test starts from
        // defaults and TearDown puts them back for whatever runs next.
        ProjectSettings::Current() = ProjectSettings();
        ProjectSettings::Current().layers = {{"Default", 0}, {"Character", 9}};
        ProjectSettings::Current().nav = nlohmann::json{{"agentRadius", 0.4},
                                                        {"agentHeight", 1.8},
                                                        {"agentClimb", 0.4},
                                                        {"agentSlope", 45},
                                                        {"excludedLayers", {"Character"}}};
        scene = world.CreateScene("Yard");
        world.SetActiveScene(scene);
        // Centred at y = -0.5 and 1 m thick, so the top face lands at y = 0.
        floor = Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
    }
    void TearDown() override { ProjectSettings::Current() = ProjectSettings(); }

    BoxCollider* Box(const std::string& name, const Vector3& pos, const Vector3& size,
                     const Quaternion& rot = Quaternion::identity()) {
        GameObject* go = world.CreateGameObject(name, nullptr, scene);
        go->transform()->SetPositionAndRotation(pos, rot);
        auto* box = go->AddComponent<BoxCollider>();
        box->set_size(size);
        return box;
    }

    std::shared_ptr<NavMesh> BuildMesh() {
        NavMeshSettings s = Agent();
        // Has to agree with the excluded layer in the JSON from SetUp, as Agent() does with its
        // four sizes.
        s.excludedLayers = {"Character"};
        NavGeometry g = NavGeometry::FromScene(*scene, s);
        std::string error;
        auto mesh = NavMesh::Build(g, s, g.Hash(s), error);
        // A failed build is a non-fatal failure, and the caller then receives a null pointer.
        EXPECT_TRUE(mesh) << error;
        return mesh;
    }

    static float Length(const std::vector<Vector3>& corners) {
        float total = 0;
        // Starts at the second corner, so an empty or one-corner path has length 0.
        for (size_t i = 1; i < corners.size(); ++i) total += Vector3::Distance(corners[i - 1], corners[i]);
        return total;
    }

    World world;
    Scene* scene = nullptr;
    BoxCollider* floor = nullptr;
};

}  // namespace navtest
