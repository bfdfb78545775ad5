/*
 * Tests navigation meshes from building through path queries, file storage and scene loading. The
 * world tests place colliders, call BuildMesh and ask the mesh for paths or nearest points, often
 * checking the answers against physics casts. The file tests turn a mesh into bytes, damage or
 * forge them, and expect NavMesh::FromBytes to refuse them with a reason. The loading tests go
 * through NavSystem, which picks between the baked file and a rebuild. Several tests change
 * process-wide state such as ProjectSettings::Current() or the streaming assets path, so the order
 * of setup and restore matters.
 */
#include <cstdio>
#include <filesystem>
#include <functional>

#include <DetourNavMesh.h>

#include <cstring>

#include "NavTestUtil.h"
#include "engine/core/Log.h"
#include "engine/motor/KinematicCharacterMotor.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/storage/FileUtil.h"

using namespace navtest;

namespace {

// A closed box made of triangles, for the mesh collider case.
void MeshBox(MeshCollider* mesh, const Vector3& size) {
    std::vector<Vector3> v;
    Vector3 h = size * 0.5f;
    // The bits of i choose the signs: bit 0 for x, bit 1 for y, bit 2 for z. Corner 5 (binary 101)
    // is (h.x, -h.y, h.z). The index list below relies on this numbering.
    for (int i = 0; i < 8; ++i)
        v.emplace_back((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z);
    // Two triangles per face, twelve in all. The four corners of a face share one bit: 2, 3, 7 and
    // 6 all have bit 1 set, which makes the first pair the top.
    mesh->SetMesh(v, {2, 3, 7, 2, 7, 6, 0, 4, 5, 0, 5, 1, 0, 2, 6, 0, 6, 4,
                      1, 5, 7, 1, 7, 3, 0, 1, 3, 0, 3, 2, 4, 6, 7, 4, 7, 5});
}

// A baked file with its tile edited by `edit` and the tile checksum put right, so that the edit
// reaches the checks of the tile itself.
std::string ForgeTile(const std::string& good,
                      const std::function<void(char* tile, const dtMeshHeader& h)>& edit) {
    // The length of the settings text sits at byte 20 and the text starts at 24. Twelve more bytes
    // follow it, the last eight being the tile checksum, then the tile up to the end. With 100
    // bytes of settings the checksum is at 128 and the tile at 136.
    uint32_t settingsSize = 0;
    std::memcpy(&settingsSize, good.data() + 20, 4);
    const size_t tileAt = 24 + settingsSize + 12;
    std::string bytes = good;
    // The header is copied out before the edit, so an edit can work out offsets from the original
    // counts even while it overwrites them in the tile. Copying also avoids reading a struct from
    // an address that may not be aligned.
    dtMeshHeader h;
    std::memcpy(&h, bytes.data() + tileAt, sizeof(h));
    edit(bytes.data() + tileAt, h);
    // Taken after the edit and over everything from the tile to the end; an older sum would get
    // the file refused before the tile's own checks run.
    uint64_t sum = NavMesh::Checksum(bytes.substr(tileAt));
    std::memcpy(bytes.data() + tileAt - 8, &sum, 8);
    return bytes;
}

}  // namespace

// Between (0, 0, -6) and (0, 0, 6) stands one obstacle of each collider kind; the path goes round it:
// every leg is clear of it by line casts low and at the agent's height, every corner keeps the agent's
// radius from it, and the path is longer than the straight line through it.
TEST_F(NavWorld, PathsGoRoundEveryKindOfObstacle) {
    struct Case {
        const char* name;
        std::function<void(GameObject*)> make;
    } cases[] = {
        {"box wall",
         [](GameObject* go) {
             go->AddComponent<BoxCollider>()->set_size({8, 2, 0.5f});
         }},
        {"turned wall",
         [](GameObject* go) {
             go->transform()->set_rotation(Quaternion::Euler(0, 35, 0));
             go->AddComponent<BoxCollider>()->set_size({8, 2, 0.5f});
         }},
        {"capsule",
         [](GameObject* go) {
             auto* c = go->AddComponent<CapsuleCollider>();
             c->set_radius(1.5f);
             c->set_height(3);
         }},
        {"lying capsule",
         [](GameObject* go) {
             auto* c = go->AddComponent<CapsuleCollider>();
             c->set_direction(0);
             c->set_radius(0.8f);
             c->set_height(8);
         }},
        {"sphere", [](GameObject* go) { go->AddComponent<SphereCollider>()->set_radius(1.8f); }},
        {"mesh",
         [](GameObject* go) {
             MeshBox(go->AddComponent<MeshCollider>(), {8, 2, 0.5f});
         }},
    };
    const Vector3 from(0, 0, -6), to(0, 0, 6);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        GameObject* obstacle = world.CreateGameObject("Obstacle", nullptr, scene);
        // Centred at height 1, so the walls of height 2 reach from the floor to y = 2 and cross
        // the line casts at 0.3, 1 and 1.7.
        obstacle->transform()->set_position({0, 1, 0});
        k.make(obstacle);
        Physics::SyncTransforms();
        // Proves that the straight way is really blocked; otherwise the detour checks below would
        // say nothing about the obstacle.
        ASSERT_TRUE(Physics::Linecast(from + Vector3(0, 1, 0), to + Vector3(0, 1, 0)))
            << "the obstacle blocks";
        auto mesh = BuildMesh();
        ASSERT_TRUE(mesh);
        std::vector<Vector3> corners;
        std::string error;
        ASSERT_EQ(mesh->FindPath(from, to, corners, error), NavQueryStatus::Found) << error;
        // Start, end and at least one bend between them.
        ASSERT_GE(corners.size(), 3u);
        EXPECT_LT(Vector3::Distance(corners.front(), from), 0.2f);
        EXPECT_LT(Vector3::Distance(corners.back(), to), 0.2f);
        // The straight line is 12 long, so the path must exceed 12.5. Round the end of the
        // unturned 8 wide wall it is at least 2 * sqrt(36 + 16), about 14.4.
        EXPECT_GT(Length(corners), Vector3::Distance(from, to) + 0.5f);
        for (size_t i = 1; i < corners.size(); ++i)
            for (float height : {0.3f, 1.7f})
                EXPECT_FALSE(Physics::Linecast(corners[i - 1] + Vector3(0, height, 0),
                                               corners[i] + Vector3(0, height, 0)))
                    << "leg " << i << " at height " << height;
        // The sphere has radius 0.3, a quarter less than 0.4, which leaves some play for the
        // mesh's rounding to cells. Its centre is 0.6 up, so its lowest point stays 0.3 above the
        // corner and does not touch the floor.
        for (const Vector3& c : corners)
            EXPECT_FALSE(Physics::CheckSphere(c + Vector3(0, 0.6f, 0), 0.4f * 0.75f)) << "corner " << c;
        // Removed at once, so that the next case builds its mesh with its own obstacle alone.
        world.DestroyImmediate(obstacle);
    }
}

// Only what stands still and is solid counts: triggers, bodies moved by physics, disabled colliders,
// inactive objects and excluded layers are walked through; a kinematic body is ground like any other.
TEST_F(NavWorld, OnlyStaticSolidCollidersShapeTheMesh) {
    struct Case {
        const char* name;
        std::function<void(GameObject*, BoxCollider*)> tweak;
        bool blocks;
    } cases[] = {
        {"plain", [](GameObject*, BoxCollider*) {}, true},
        {"trigger", [](GameObject*, BoxCollider* b) { b->set_isTrigger(true); }, false},
        {"dynamic body", [](GameObject* go, BoxCollider*) { go->AddComponent<Rigidbody>(); }, false},
        {"kinematic body",
         [](GameObject* go, BoxCollider*) { go->AddComponent<Rigidbody>()->set_isKinematic(true); }, true},
        {"disabled", [](GameObject*, BoxCollider* b) { b->set_enabled(false); }, false},
        {"inactive", [](GameObject* go, BoxCollider*) { go->SetActive(false); }, false},
        {"character layer", [](GameObject* go, BoxCollider*) { go->set_layer(9); }, false},
        {"part of a character",
         [this](GameObject* go, BoxCollider*) {
             // Here the wall becomes a child of an object with a motor and has no motor itself, so
             // the builder has to look at its parents to leave it out.
             GameObject* character = world.CreateGameObject("Character", nullptr, scene);
             character->AddComponent<KinematicCharacterMotor>();
             go->transform()->SetParent(character->transform());
         },
         false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // A wall from side to side: blocking it leaves no way through.
        BoxCollider* wall = Box("Wall", {0, 1, 0}, {20, 2, 0.5f});
        k.tweak(wall->gameObject(), wall);
        auto mesh = BuildMesh();
        ASSERT_TRUE(mesh);
        std::vector<Vector3> corners;
        std::string error;
        NavQueryStatus status = mesh->FindPath({0, 0, -6}, {0, 0, 6}, corners, error);
        // A blocking wall leaves both ends on the mesh but on separate sides, hence Unreachable
        // and not one of the off-mesh statuses.
        EXPECT_EQ(status, k.blocks ? NavQueryStatus::Unreachable : NavQueryStatus::Found) << error;
        // Destroys from the root, because in the character case the wall hangs under a second
        // object that must go too. In the other cases the root is the wall itself.
        world.DestroyImmediate(wall->transform()->root()->gameObject());
    }
}

// Requests that cannot be answered end with an error status and a reason, never a hang or a
// half-way path.
TEST_F(NavWorld, UnreachableAndOffMeshPointsGiveErrors) {
    // A closed pen in one corner: inside is walkable but cut off.
    Box("PenN", {6, 1, 9}, {6, 2, 0.4f});
    // The four walls are centred on the lines x = 3, x = 9, z = 3 and z = 9 and are 6 long, so
    // they meet at the corners and shut in the point (6, 0, 6).
    Box("PenS", {6, 1, 3}, {6, 2, 0.4f});
    Box("PenE", {9, 1, 6}, {0.4f, 2, 6});
    Box("PenW", {3, 1, 6}, {0.4f, 2, 6});
    auto mesh = BuildMesh();
    ASSERT_TRUE(mesh);
    const float inf = std::numeric_limits<float>::infinity();
    // The status also tells which end failed, so far and non-finite points are tried on both
    // sides. A point 30 above the floor counts as off the mesh although floor lies below it. The
    // last case shows that the area outside the pen still answers normally.
    struct Case {
        Vector3 from, to;
        NavQueryStatus expect;
    } cases[] = {
        {{-5, 0, -5}, {6, 0, 6}, NavQueryStatus::Unreachable},
        {{6, 0, 6}, {-5, 0, -5}, NavQueryStatus::Unreachable},
        {{-5, 0, -5}, {200, 0, 200}, NavQueryStatus::EndOffMesh},
        {{-5, 0, -5}, {-5, 30, -5}, NavQueryStatus::EndOffMesh},
        {{200, 0, 200}, {-5, 0, -5}, NavQueryStatus::StartOffMesh},
        {{-5, 0, -5}, {inf, 0, 0}, NavQueryStatus::EndOffMesh},
        {{NAN, 0, 0}, {-5, 0, -5}, NavQueryStatus::StartOffMesh},
        {{-5, 0, -5}, {1e30f, 0, 0}, NavQueryStatus::EndOffMesh},
        {{-5, 0, -5}, {-7, 0, 4}, NavQueryStatus::Found},
    };
    for (const Case& k : cases) {
        // Starts with a leftover point, so the emptiness check below proves that a failed query
        // clears the output and does not merely leave it alone.
        std::vector<Vector3> corners{{1, 2, 3}};
        std::string error;
        NavQueryStatus status = mesh->FindPath(k.from, k.to, corners, error);
        EXPECT_EQ(status, k.expect) << k.from << " -> " << k.to << ": " << error;
        if (status != NavQueryStatus::Found) {
            EXPECT_TRUE(corners.empty());
            EXPECT_FALSE(error.empty());
        }
    }
}

// The nearest point must respect the agent's radius and the distance limit. From (30, 0, 0) the
// closest mesh point is near x = 9.6, about 20.4 away: a limit of 3 finds nothing, a limit of 25
// finds it. A negative limit finds nothing even for a point over open floor.
TEST_F(NavWorld, NearestPointOnTheMesh) {
    Box("Pillar", {0, 1, 0}, {2, 2, 2});
    auto mesh = BuildMesh();
    ASSERT_TRUE(mesh);
    struct Case {
        Vector3 point;
        float maxDistance;
        bool found;
        float distanceFromPillarCentre;  // horizontal, when found; 0: the point itself (projected)
    } cases[] = {
        {{5, 1, 5}, 1, true, 0},     // above open floor: straight down
        {{0, 0, 0}, 3, true, 1.4f},  // inside the pillar: at its edge plus the agent's radius
        {{0.9f, 0, 0}, 3, true, 1.4f}, {{30, 0, 0}, 3, false, 0},  // beyond the floor
        {{30, 0, 0}, 25, true, 9.6f},                              // ... unless allowed that far
        {{5, 0, 5}, -1, false, 0},
    };
    for (const Case& k : cases) {
        Vector3 on;
        bool found = mesh->ClosestPoint(k.point, k.maxDistance, on);
        EXPECT_EQ(found, k.found) << k.point;
        if (!found || !k.found) continue;
        EXPECT_NEAR(on.y, 0, 0.15f) << k.point;
        if (k.distanceFromPillarCentre == 0) {
            EXPECT_NEAR(on.x, k.point.x, 0.05f);
            EXPECT_NEAR(on.z, k.point.z, 0.05f);
        } else {
            // The pillar is square and centred on the origin, so the larger of |x| and |z|
            // measures the distance to its side whichever side was chosen: 1 for the half width
            // plus 0.4 gives 1.4.
            float d = std::max(std::fabs(on.x), std::fabs(on.z));
            EXPECT_NEAR(d, k.distanceFromPillarCentre, 0.25f) << k.point << " -> " << on;
        }
    }
}

// The file form gives back the same mesh: every query answers with the same corners.
TEST_F(NavWorld, BakedAndRebuiltMeshesGiveTheSamePaths) {
    Box("Wall", {0, 1, 0}, {8, 2, 0.5f});
    Box("Block", {-4, 1, 4}, {2, 2, 2}, Quaternion::Euler(0, 20, 0));
    auto built = BuildMesh();
    ASSERT_TRUE(built);
    std::string error;
    auto baked = NavMesh::FromBytes(built->ToBytes(), error);
    ASSERT_TRUE(baked) << error;
    auto rebuilt = BuildMesh();
    // The source hash has to survive the round trip, as does the polygon count; paths alone could
    // agree by chance.
    EXPECT_EQ(baked->sourceHash(), built->sourceHash());
    EXPECT_EQ(baked->polygonCount(), built->polygonCount());
    EXPECT_EQ(rebuilt->ToBytes(), built->ToBytes()) << "building is deterministic";
    // In turn: straight through the wall, a long diagonal that meets both obstacles, straight
    // through the turned block, and a path from a point to itself, which must still be Found.
    const std::pair<Vector3, Vector3> queries[] = {
        {{0, 0, -6}, {0, 0, 6}}, {{-8, 0, 8}, {8, 0, -8}}, {{-4, 0, 7}, {-4, 0, 1}}, {{3, 0, 3}, {3, 0, 3}}};
    for (const auto& [from, to] : queries) {
        std::vector<Vector3> a, b;
        std::string ea, eb;
        ASSERT_EQ(built->FindPath(from, to, a, ea), NavQueryStatus::Found) << ea;
        ASSERT_EQ(baked->FindPath(from, to, b, eb), NavQueryStatus::Found) << eb;
        // Stops the test on different lengths, since the loop below indexes both lists by the size
        // of the first.
        ASSERT_EQ(a.size(), b.size());
        for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i], b[i]);
    }
}

// Damaged files are refused with a reason, never read out of bounds.
TEST_F(NavWorld, DamagedBakedFilesAreRefused) {
    auto mesh = BuildMesh();
    ASSERT_TRUE(mesh);
    const std::string good = mesh->ToBytes();
    struct Case {
        const char* name;
        std::function<std::string(std::string)> damage;
    } cases[] = {
        {"empty", [](std::string) { return std::string(); }},
        {"other magic",
         [](std::string s) {
             s[0] = 'X';
             return s;
         }},
        {"truncated", [](std::string s) { return s.substr(0, s.size() / 2); }},
        {"one byte short", [](std::string s) { return s.substr(0, s.size() - 1); }},
        {"one byte more", [](std::string s) { return s + "x"; }},
        {"flipped tile byte",
         [](std::string s) {
             // The tile runs to the end of the file, so a byte 40 from the end belongs to it and
             // the stored checksum no longer matches.
             s[s.size() - 40] ^= 0x5a;
             return s;
         }},
        {"flipped header byte",
         [](std::string s) {
             s[10] ^= 0x01;
             return s;
         }},
    };
    for (const Case& k : cases) {
        std::string error;
        EXPECT_FALSE(NavMesh::FromBytes(k.damage(good), error)) << k.name;
        EXPECT_FALSE(error.empty()) << k.name;
    }
    std::string error;
    // The undamaged bytes must load, which ties the refusals above to the damage.
    EXPECT_TRUE(NavMesh::FromBytes(good, error)) << error;

    // Tiles forged with a matching checksum: their counts and indices are checked before Detour
    // reads them.
    auto align = [](size_t x) { return (x + 3) & ~size_t(3); };
    // These helpers follow Detour's tile layout: header, vertices of three floats (12 bytes),
    // polygons, links, detail meshes, detail vertices, detail triangles. Each section is padded to
    // a multiple of 4, so align(13) is 16 and align(12) stays 12. Each helper returns the offset
    // where its section starts, counted from the start of the tile.
    auto polys = [&](const dtMeshHeader& h) { return align(sizeof(dtMeshHeader)) + align(12 * h.vertCount); };
    auto details = [&](const dtMeshHeader& h) {
        return polys(h) + align(sizeof(dtPoly) * h.polyCount) + align(sizeof(dtLink) * h.maxLinkCount);
    };
    auto tris = [&](const dtMeshHeader& h) {
        return details(h) + align(sizeof(dtPolyDetail) * h.detailMeshCount) + align(12 * h.detailVertCount);
    };
    struct Forged {
        const char* name;
        std::function<void(char*, const dtMeshHeader&)> edit;
    } forged[] = {
        {"untouched", [](char*, const dtMeshHeader&) {}},
        {"more polygons than stored",
         [](char* t, const dtMeshHeader& h) {
             // Only the count changes and no data is added, so the sizes implied by the header no
             // longer fit the bytes present.
             int n = h.polyCount + 1;
             std::memcpy(t + offsetof(dtMeshHeader, polyCount), &n, 4);
         }},
        {"corner index out of range",
         [&](char* t, const dtMeshHeader& h) {
             // Writes 65520 as the first corner of the first polygon.
             unsigned short v = 0xfff0;
             std::memcpy(t + polys(h) + offsetof(dtPoly, verts), &v, 2);
         }},
        {"polygon without detail triangles",
         [&](char* t, const dtMeshHeader& h) { t[details(h) + offsetof(dtPolyDetail, triCount)] = 0; }},
        {"no boundary edges",
         [&](char* t, const dtMeshHeader& h) {
             dtPolyDetail d;
             // A detail triangle takes four bytes, three corner indices and then the edge flags.
             // Clearing byte 3 of each triangle of the first polygon leaves it with no edge marked
             // as boundary.
             std::memcpy(&d, t + details(h), sizeof(d));
             for (int i = 0; i < d.triCount; ++i) t[tris(h) + (d.triBase + i) * 4 + 3] = 0;
         }},
        {"vertex not finite",
         [&](char* t, const dtMeshHeader&) {
             float nan = std::numeric_limits<float>::quiet_NaN();
             std::memcpy(t + align(sizeof(dtMeshHeader)), &nan, 4);
         }},
        {"vertex far away",
         [&](char* t, const dtMeshHeader&) {
             // Four bytes into the vertices is the y of the first one. The value is finite, so a
             // check for NaN or infinity alone would let it pass.
             float far = 1e30f;
             std::memcpy(t + align(sizeof(dtMeshHeader)) + 4, &far, 4);
         }},
        {"no room for links",
         [&](char* t, const dtMeshHeader&) {
             int none = 0;
             std::memcpy(t + offsetof(dtMeshHeader, maxLinkCount), &none, 4);
         }},
        {"tile off the grid origin",
         [&](char* t, const dtMeshHeader&) {
             int x = 3;
             std::memcpy(t + offsetof(dtMeshHeader, x), &x, 4);
         }},
    };
    for (const Forged& k : forged) {
        std::string e;
        // The name doubles as the expectation: only the "untouched" case may load. It shows that
        // ForgeTile itself leaves a valid file, so the other refusals come from their edits.
        bool loads = NavMesh::FromBytes(ForgeTile(good, k.edit), e) != nullptr;
        EXPECT_EQ(loads, std::string(k.name) == "untouched") << k.name << ": " << e;
    }

    // The stored agent sizes every query box: values outside the project's ranges are refused.
    uint32_t settingsSize = 0;
    std::memcpy(&settingsSize, good.data() + 20, 4);
    // Swaps one piece of the settings text, then writes the new length at byte 20 and appends
    // everything after the old text unchanged. The tile checksum still fits, as it covers the tile
    // alone.
    auto withSettings = [&](const std::string& from, const std::string& to) {
        std::string text = good.substr(24, settingsSize);
        size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) text.replace(at, from.size(), to);
        uint32_t size = static_cast<uint32_t>(text.size());
        return good.substr(0, 20) + std::string(reinterpret_cast<const char*>(&size), 4) + text +
               good.substr(24 + settingsSize);
    };
    // Each replacement puts a new value in front and pushes the old one under the key "x":
    // "agentRadius":0.4 would become "agentRadius":9.5e6,"x":0.4, which is still valid JSON. The
    // last case loads, so the extra key is not what gets the others refused.
    struct Setting {
        const char* from;
        const char* to;
        bool loads;
    } settings[] = {
        {"\"agentRadius\":", "\"agentRadius\":9.5e6,\"x\":", false},
        {"\"agentHeight\":", "\"agentHeight\":-1,\"x\":", false},
        {"\"cellSize\":", "\"cellSize\":0,\"x\":", false},
        {"\"agentRadius\":", "\"agentRadius\":0.5,\"x\":", true},
    };
    for (const Setting& k : settings) {
        std::string e;
        auto loaded = NavMesh::FromBytes(withSettings(k.from, k.to), e);
        EXPECT_EQ(loaded != nullptr, k.loads) << k.to << ": " << e;
        if (!k.loads) {
            // The reason must mention the settings, so a refusal by some other check does not
            // count.
            EXPECT_NE(e.find("settings"), std::string::npos) << e;
        }
    }
}

// A forged tile whose bounds are a speck still answers queries at once: the tile grid never walks
// more than a few cells whatever the tile's extent.
TEST_F(NavWorld, QueriesOnATileWithSpeckBoundsEnd) {
    auto mesh = BuildMesh();
    ASSERT_TRUE(mesh);
    const std::string bytes = ForgeTile(mesh->ToBytes(), [](char* t, const dtMeshHeader& h) {
        float bmax[3];
        // The upper bound ends up 0.00001 above the lower one on each axis. At that tile size, the
        // 12 units from z = -6 to z = 6 would span about 1.2 million grid cells.
        for (int i = 0; i < 3; ++i) bmax[i] = h.bmin[i] + 1e-5f;
        std::memcpy(t + offsetof(dtMeshHeader, bmax), bmax, sizeof(bmax));
    });
    std::string error;
    auto speck = NavMesh::FromBytes(bytes, error);
    ASSERT_TRUE(speck) << error;
    std::vector<Vector3> corners;
    // The results are not checked, because returning at all is the point. The last end point lies
    // far out, to stretch the range of cells as much as possible.
    for (const Vector3& end : {Vector3(0, 0, 6), Vector3(5, 0, -5), Vector3(9e5f, 0, 9e5f)})
        speck->FindPath(Vector3(0, 0, -6), end, corners, error);
    Vector3 on;
    speck->ClosestPoint(Vector3(0, 0, 0), NavMesh::kMaxCoordinate, on);
}

// Loading with the scene: a matching baked file is used as it is; a missing, damaged or stale one
// (other geometry, other settings) is rebuilt with exactly one warning naming the scene.
TEST_F(NavWorld, SceneLoadUsesTheBakedFileOrRebuildsWithOneWarning) {
    Box("Wall", {0, 1, 0}, {8, 2, 0.5f});
    // The process id in the name keeps test runs at the same time from sharing a folder.
    std::string dir =
        (std::filesystem::temp_directory_path() / ("navbake_" + std::to_string(::getpid()))).string();
    FileUtil::CreateDirectories(dir);
    Application::set_streamingAssetsPath(dir);
    const std::string file = NavSystem::BakedFile(dir, "Yard");
    // Saves a mesh of the scene and settings as they are at the moment of the call. A failed
    // assertion in here ends only the lambda, not the test.
    auto bake = [&] {
        auto mesh = BuildMesh();
        std::string error;
        ASSERT_TRUE(mesh->Save(file, error)) << error;
    };
    NavSystem& nav = world.System<NavSystem>();
    // The cases share one scene, file and settings, and changes carry over: the wall stays moved
    // for the last case. The stale cases therefore bake first and change something afterwards, so
    // that just their own change separates the file from the scene.
    struct Case {
        const char* name;
        std::function<void()> before;
        bool rebuilt;
    } cases[] = {
        {"baked", bake, false},
        {"missing", [&] { FileUtil::Delete(file); }, true},
        {"damaged",
         [&] {
             bake();
             FileUtil::WriteAllAtomic(file, "GHNAVMSH garbage");
         },
         true},
        {"moved wall",
         [&] {
             bake();
             GameObject::Find("Wall")->transform()->set_position({0, 1, 1});
         },
         true},
        {"other settings",
         [&] {
             bake();
             ProjectSettings::Current().nav["agentRadius"] = 0.3;
         },
         true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        k.before();
        // Capturing starts after the preparation, so that only messages from the load itself are
        // counted.
        LogCapture log;
        // The counter keeps growing over the cases, so each case compares the difference.
        int before = nav.rebuildCount();
        auto mesh = nav.LoadForScene(*scene);
        ASSERT_TRUE(mesh);
        EXPECT_EQ(nav.rebuildCount() - before, k.rebuilt ? 1 : 0);
        EXPECT_EQ(log.Count(LogLevel::Warning), k.rebuilt ? 1 : 0) << log.Dump();
        if (k.rebuilt) {
            EXPECT_TRUE(log.Contains(LogLevel::Warning, "'Yard'")) << log.Dump();
        }
        EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Dump();
        std::vector<Vector3> corners;
        std::string error;
        EXPECT_EQ(mesh->FindPath({0, 0, -6}, {0, 0, 6}, corners, error), NavQueryStatus::Found) << error;
        // The fresh mesh is the one the scene now uses.
        EXPECT_EQ(nav.MeshFor(scene), mesh);
    }
    std::filesystem::remove_all(dir);
    // The path is process-wide and its folder has just been deleted, so it is reset for later
    // tests.
    Application::set_streamingAssetsPath("");
}

// A scene whose mesh cannot be built at all is a content error, which fails the run.
TEST_F(NavWorld, AMeshThatCannotBeBuiltIsAContentErrorNamingTheScene) {
    Application::set_streamingAssetsPath("");
    // Far wider than a mesh of 2 cm cells can hold.
    floor->set_size({400, 1, 400});
    // 400 / 0.02 makes 20,000 cells along each side, or 400 million over the floor.
    ProjectSettings::Current().nav["cellSize"] = 0.02;
    LogCapture log;
    // The count is shared by the whole process and may not start at zero, so only the increase is
    // checked.
    const int before = Log::contentErrorCount();
    EXPECT_FALSE(world.System<NavSystem>().LoadForScene(*scene));
    EXPECT_EQ(Log::contentErrorCount() - before, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "'Yard' could not be built")) << log.Dump();
}

// Settings come from the project's "nav" section, overridden per scene; faulty values are reported
// and leave the value they would replace.
TEST(NavSettings, ProjectSectionSceneOverridesAndFaults) {
    nlohmann::json nav = {{"agentRadius", 0.3},
                          {"agentSlope", 30},
                          {"scenes", {{"Ossery", {{"agentRadius", 0.6}, {"cellSize", 0.25}}}}}};
    std::vector<std::string> errors;
    // The scene's own value wins over the project's: radius 0.6 replaces 0.3. The slope of 30,
    // which the scene does not set, comes from the project section.
    NavMeshSettings s = NavMeshSettings::FromProject(nav, "Ossery", errors);
    EXPECT_TRUE(errors.empty());
    EXPECT_FLOAT_EQ(s.agentRadius, 0.6f);
    EXPECT_FLOAT_EQ(s.agentSlope, 30);
    EXPECT_FLOAT_EQ(s.cellSize, 0.25f);
    // This scene has no entry, so the radius falls back to the project's 0.3 and the cell size to
    // the built-in default; nothing from the other scene may leak in.
    s = NavMeshSettings::FromProject(nav, "Elsewhere", errors);
    EXPECT_FLOAT_EQ(s.agentRadius, 0.3f);
    EXPECT_FLOAT_EQ(s.cellSize, NavMeshSettings().cellSize);

    // Covers values out of range, wrong types, an unknown key, a section that is not an object and
    // a misspelt layer name. The expected text makes sure the message names the faulty part.
    struct Case {
        nlohmann::json nav;
        const char* fault;
    } faults[] = {
        {{{"agentRadius", -1}}, "agentRadius"},
        {{{"agentSlope", 95}}, "agentSlope"},
        {{{"cellSize", 0}}, "cellSize"},
        {{{"agentHeight", "tall"}}, "agentHeight"},
        {{{"agentSpeed", 3}}, "agentSpeed"},
        {{{"scenes", 4}}, "scenes"},
        {nlohmann::json::array(), "nav"},
        {{{"excludedLayers", {"Charakter"}}}, "unknown layer 'Charakter'"},
    };
    // The layer table must be filled in for the misspelt name to be looked up against known ones.
    ProjectSettings::Current().layers = {{"Default", 0}, {"Character", 9}};
    for (const Case& k : faults) {
        // Emptied for each case, or an error left from the case before could satisfy the checks.
        errors.clear();
        NavMeshSettings read = NavMeshSettings::FromProject(k.nav, "Ossery", errors);
        ASSERT_FALSE(errors.empty()) << k.nav.dump();
        EXPECT_NE(errors.front().find(k.fault), std::string::npos) << errors.front();
        // Comparing the canonical forms covers the settings together: with one faulty entry and
        // nothing else given, the result must equal the defaults.
        EXPECT_EQ(read.Canonical(), NavMeshSettings().Canonical()) << k.nav.dump();
    }
    // Puts back the default project settings, since the layers set above would otherwise stay for
    // later tests in the process.
    ProjectSettings::Current() = ProjectSettings();
}
