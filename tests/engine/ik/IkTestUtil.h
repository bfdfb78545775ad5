#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ik/Skeleton.h"

namespace iktest {

using namespace engine;

inline Transform* Bone(World& world, const std::string& name, Transform* parent, const Vector3& at) {
    GameObject* go = world.CreateGameObject(name, parent);
    go->transform()->set_position(at);
    return go->transform();
}

inline bool Finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// A standing figure at the origin facing +z: knees bent a little forwards, elbows a little back.
inline Skeleton* BuildFigure(World& world, GameObject* root) {
    auto* s = root->AddComponent<Skeleton>();
    Transform* r = root->transform();
    s->hips = Bone(world, "Hips", r, {0, 1, 0});
    s->spine = Bone(world, "Spine", s->hips.get(), {0, 1.2f, 0});
    s->head = Bone(world, "Head", s->spine.get(), {0, 1.6f, 0});
    for (int side = -1; side <= 1; side += 2) {
        float x = 0.1f * static_cast<float>(side);
        Transform* upper =
            Bone(world, side < 0 ? "LeftUpperLeg" : "RightUpperLeg", s->hips.get(), {x, 0.95f, 0});
        Transform* lower = Bone(world, side < 0 ? "LeftLowerLeg" : "RightLowerLeg", upper, {x, 0.5f, 0.03f});
        Transform* foot = Bone(world, side < 0 ? "LeftFoot" : "RightFoot", lower, {x, 0.08f, 0});
        float ax = 0.2f * static_cast<float>(side);
        Transform* arm =
            Bone(world, side < 0 ? "LeftUpperArm" : "RightUpperArm", s->spine.get(), {ax, 1.45f, 0});
        Transform* fore =
            Bone(world, side < 0 ? "LeftLowerArm" : "RightLowerArm", arm, {ax * 2.2f, 1.45f, -0.03f});
        Transform* hand = Bone(world, side < 0 ? "LeftHand" : "RightHand", fore, {ax * 3.5f, 1.45f, 0});
        (side < 0 ? s->leftUpperLeg : s->rightUpperLeg) = upper;
        (side < 0 ? s->leftLowerLeg : s->rightLowerLeg) = lower;
        (side < 0 ? s->leftFoot : s->rightFoot) = foot;
        (side < 0 ? s->leftUpperArm : s->rightUpperArm) = arm;
        (side < 0 ? s->leftLowerArm : s->rightLowerArm) = fore;
        (side < 0 ? s->leftHand : s->rightHand) = hand;
    }
    return s;
}

}  // namespace iktest
