/*
 * Turns a scene's colliders into one flat list of world-space triangles and hashes it together
 * with the bake settings. FromScene walks the object tree and hands accepted colliders to
 * AddCollider, which reduces them to boxes, capsules or mesh triangles; all of these end in
 * AddTriangle, where the two arrays grow. Each triangle gets three vertices of its own, so no
 * vertex is shared. Hash reads the arrays in order, so the order of the walk affects its result.
 */
#include "engine/nav/NavGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/motor/KinematicCharacterMotor.h"
#include "engine/nav/Fnv1a.h"
#include "engine/nav/NavMeshSettings.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/TerrainCollider.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;
// Round shapes are cut into this many sides around and this many bands over each cap: coarse, but
// the voxel grid is coarser still.
constexpr int kSides = 12;
constexpr int kCapBands = 3;

}  // namespace

Bounds NavGeometry::bounds() const {
    Bounds b;
    if (vertices.empty()) return b;
    // Both corners start at the first vertex, not at zero, so geometry far from the origin does
    // not get a box stretched to it.
    Vector3 lo(vertices[0], vertices[1], vertices[2]), hi = lo;
    for (size_t i = 0; i + 2 < vertices.size(); i += 3) {
        Vector3 p(vertices[i], vertices[i + 1], vertices[i + 2]);
        lo = Vector3::Min(lo, p);
        hi = Vector3::Max(hi, p);
    }
    b.SetMinMax(lo, hi);
    return b;
}

void NavGeometry::AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c) {
    // Recast takes a triangle as ground when its normal points up: every triangle is turned to face
    // up, whatever its authored winding. Solid shapes rasterise the same either way; only the tops
    // of them, and open floors, become walkable.
    bool down = Vector3::Cross(b - a, c - a).y < 0;
    // Read before the pushes below: with 9 floats stored the base is 3, and the new triangle is 3,
    // 4, 5.
    int base = vertexCount();
    // Swapping b and c reverses the normal. For a = (0,0,0), b = (1,0,0), c = (0,0,1) the cross
    // product is (0,-1,0), so a, c, b is stored. A vertical triangle has y = 0 and keeps its
    // order.
    for (const Vector3* p : {&a, down ? &c : &b, down ? &b : &c}) {
        vertices.push_back(p->x);
        vertices.push_back(p->y);
        vertices.push_back(p->z);
    }
    triangles.push_back(base);
    triangles.push_back(base + 1);
    triangles.push_back(base + 2);
}

void NavGeometry::AddBox(const Matrix4x4& m, const Vector3& center, const Vector3& size) {
    Vector3 h = size * 0.5f;
    Vector3 corner[8];
    for (int i = 0; i < 8; ++i)
        corner[i] =
            m.MultiplyPoint3x4(Vector3(center.x + ((i & 1) ? h.x : -h.x), center.y + ((i & 2) ? h.y : -h.y),
                                       center.z + ((i & 4) ? h.z : -h.z)));
    // Two triangles a face: corner bit 0 is +x, bit 1 is +y, bit 2 is +z.
    static const int kFaces[12][3] = {
        {2, 3, 7}, {2, 7, 6}, {0, 4, 5}, {0, 5, 1}, {0, 2, 6}, {0, 6, 4},
        {1, 5, 7}, {1, 7, 3}, {0, 1, 3}, {0, 3, 2}, {4, 6, 7}, {4, 7, 5},
    };
    // The corner order within a face does not matter here, since AddTriangle settles the winding.
    for (const auto& f : kFaces) AddTriangle(corner[f[0]], corner[f[1]], corner[f[2]]);
}

namespace {

// A capsule (a sphere when halfLength is 0) along unit `axis` around `center`, in world space.
void AddCapsule(NavGeometry& g, const Vector3& center, const Vector3& axis, float radius, float halfLength) {
    // The cross product with up shrinks to nothing as the axis nears vertical and could not be
    // normalised, so a steep axis is crossed with right instead.
    Vector3 u = std::fabs(axis.y) < 0.9f ? Vector3::Cross(axis, Vector3::up()).normalized()
                                         : Vector3::Cross(axis, Vector3::right()).normalized();
    Vector3 w = Vector3::Cross(axis, u);
    // Rings from the bottom pole to the top pole.
    std::vector<std::pair<float, float>> rings;  // (offset along axis, ring radius)
    // The lower cap goes from -90 to 0 degrees in steps of 30. With radius 1 and halfLength 2 the
    // offsets are -3, -2.87, -2.5, -2 and the ring radii 0, 0.5, 0.87, 1.
    for (int b = 0; b <= kCapBands; ++b) {
        float a = -kPi / 2 + (kPi / 2) * b / kCapBands;
        rings.emplace_back(-halfLength + radius * std::sin(a), radius * std::cos(a));
    }
    // The upper cap starts at 0 degrees again, so the band between the two widest rings forms the
    // straight side. For a sphere these rings coincide and that band has no area.
    for (int b = 0; b <= kCapBands; ++b) {
        float a = (kPi / 2) * b / kCapBands;
        rings.emplace_back(halfLength + radius * std::sin(a), radius * std::cos(a));
    }
    auto point = [&](size_t ring, int side) {
        float t = 2 * kPi * side / kSides;
        return center + axis * rings[ring].first + (u * std::cos(t) + w * std::sin(t)) * rings[ring].second;
    };
    // Side s + 1 reaches kSides, a full turn, which closes the ring without wrapping the index. At
    // the poles the ring radius is about 0, so one triangle of each quad there is degenerate.
    for (size_t r = 0; r + 1 < rings.size(); ++r) {
        for (int s = 0; s < kSides; ++s) {
            Vector3 a = point(r, s), b = point(r, s + 1), c = point(r + 1, s + 1), d = point(r + 1, s);
            g.AddTriangle(a, c, b);
            g.AddTriangle(a, d, c);
        }
    }
}

}  // namespace

// Returns true for any shape it recognises, even when that shape adds no triangles, such as a
// terrain without data.
bool NavGeometry::AddCollider(const Collider& collider) {
    const Transform* t = collider.transform();
    Vector3 scale = t->lossyScale();
    Matrix4x4 m = Matrix4x4::TRS(t->position(), t->rotation(), scale);
    if (auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
        AddBox(m, box->center(), box->size());
        return true;
    }
    if (auto* terrain = dynamic_cast<const TerrainCollider*>(&collider)) {
        if (!terrain->terrainData()) return true;
        Vector3 s = Vector3::Max(terrain->terrainData()->size, Vector3::zero());
        float th = TerrainCollider::kThickness;
        // A flat slab whose top lies at local y = 0 and which extends from the local origin
        // towards +x and +z.
        AddBox(m, Vector3(s.x * 0.5f, -th * 0.5f, s.z * 0.5f), Vector3(s.x, th, s.z));
        return true;
    }
    if (auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
        float s = std::max({scale.x, scale.y, scale.z});
        AddCapsule(*this, m.MultiplyPoint3x4(sphere->center()), Vector3::up(), sphere->radius() * s, 0);
        return true;
    }
    if (auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) {
        int dir = std::clamp(capsule->direction(), 0, 2);
        float along = scale[dir];
        // The two axes other than dir, wrapping round: for dir = 1 they are 2 and 0.
        float across = std::max(scale[(dir + 1) % 3], scale[(dir + 2) % 3]);
        float r = capsule->radius() * across;
        // The height includes both caps: height 2 and radius 0.5 at scale 1 leave half = 0.5. A
        // capsule shorter than its two caps gets 0 and becomes a sphere.
        float half = std::max(capsule->height() * along - 2 * r, 0.0f) * 0.5f;
        Vector3 localAxis = dir == 0 ? Vector3::right() : dir == 2 ? Vector3::forward() : Vector3::up();
        AddCapsule(*this, m.MultiplyPoint3x4(capsule->center()), (t->rotation() * localAxis).normalized(), r,
                   half);
        return true;
    }
    if (auto* mesh = dynamic_cast<const MeshCollider*>(&collider)) {
        const auto& v = mesh->vertices();
        const auto& tri = mesh->triangles();
        int n = static_cast<int>(v.size());
        for (size_t i = 0; i + 2 < tri.size(); i += 3) {
            if (tri[i] < 0 || tri[i] >= n || tri[i + 1] < 0 || tri[i + 1] >= n || tri[i + 2] < 0 ||
                tri[i + 2] >= n)
                continue;  // the collider reports these itself
            AddTriangle(m.MultiplyPoint3x4(v[tri[i]]), m.MultiplyPoint3x4(v[tri[i + 1]]),
                        m.MultiplyPoint3x4(v[tri[i + 2]]));
        }
        return true;
    }
    return false;
}

NavGeometry NavGeometry::FromScene(const Scene& scene, const NavMeshSettings& settings) {
    NavGeometry g;
    unsigned int mask = settings.IncludedLayerMask();
    std::function<void(GameObject*)> walk = [&](GameObject* go) {
        if (!go->activeInHierarchy()) return;
        // A character carries its colliders with it, whatever their layers.
        if (go->GetComponent<KinematicCharacterMotor>()) return;
        // A layer outside the mask leaves out only this object's own colliders; its children are
        // still walked. The early returns above drop the whole subtree.
        if ((mask & (1u << go->layer())) != 0) {
            for (Collider* c : go->GetComponents<Collider>()) {
                if (!c->IsAlive() || !c->IsEnabledFlag() || c->isTrigger()) continue;
                Rigidbody* body = c->attachedRigidbody();
                if (body && !body->isKinematic()) continue;  // moved by physics, not part of the ground
                g.AddCollider(*c);
            }
        }
        for (Transform* child : go->transform()->children()) walk(child->gameObject());
    };
    for (GameObject* root : scene.GetRootGameObjects()) walk(root);
    return g;
}

uint64_t NavGeometry::Hash(const NavMeshSettings& settings) const {
    Fnv1a h;
    // The lengths go in first, so that the border between the two arrays is part of the hash and
    // not just their joined bytes.
    uint64_t counts[2] = {vertices.size(), triangles.size()};
    h.Mix(counts, sizeof(counts));
    h.Mix(vertices.data(), vertices.size() * sizeof(float));
    h.Mix(triangles.data(), triangles.size() * sizeof(int));
    std::string text = settings.Canonical();
    h.Mix(text.data(), text.size());
    return h.value;
}

}  // namespace engine
