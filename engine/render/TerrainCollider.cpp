/*
 * Builds a terrain's ground as a thin box whose top face lies at the object's height. The centre,
 * shape and bounds take their dimensions from Size, which turns missing data or negative values
 * into zero.
 */
#include "engine/render/TerrainCollider.h"

#include <algorithm>

#include "engine/physics/BulletConvert.h"

namespace engine {

void TerrainCollider::set_terrainData(std::shared_ptr<TerrainData> data) {
    terrainData_ = std::move(data);
    MarkShapeDirty();
}

Vector3 TerrainCollider::Size() const {
    Vector3 s = terrainData_ ? terrainData_->size : Vector3::zero();
    return Vector3::Max(s, Vector3::zero());
}

Vector3 TerrainCollider::LocalCenter() const {
    Vector3 s = Size();
    // Half the thickness down puts the top face at y = 0: a 100 x 50 terrain gives (50, -0.1, 25).
    return Vector3(s.x * 0.5f, -kThickness * 0.5f, s.z * 0.5f);
}

std::unique_ptr<btCollisionShape> TerrainCollider::CreateShape(const Vector3& scale) const {
    Vector3 s = Size();
    Vector3 half = Vector3::Scale(Vector3(s.x, kThickness, s.z), scale) * 0.5f;
    half = Vector3::Max(half, Vector3(1e-4f, 1e-4f, 1e-4f));
    auto shape = std::make_unique<btBoxShape>(ToBt(half));
    // Bullet takes the margin out of the half extents, so it must not exceed the smallest of them.
    shape->setMargin(std::min({0.01f, half.x, half.y, half.z}));
    return shape;
}

Bounds TerrainCollider::bounds() const {
    Vector3 corner = transform()->position();
    if (!registered()) return Bounds(corner, Vector3::zero());
    Bounds b;
    b.SetMinMax(corner, corner + Size());
    return b;
}

void TerrainCollider::Fields(FieldVisitor& v) {
    Collider::Fields(v);
    v("terrainData", terrainData_);
    if (v.Loading()) MarkShapeDirty();
}

}  // namespace engine
