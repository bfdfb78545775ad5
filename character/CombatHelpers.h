#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "foundation/IInitable.h"

// Line-cast points of a weapon; kept for templates that carry them.
class LineCastPointsHelp : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Transform>> LineCastPoint;
    void Fields(engine::FieldVisitor& v) override {
        engine::Behaviour::Fields(v);
        v("LineCastPoint", LineCastPoint);
    }
};

// Kept for templates that carry it.
class DamageColliderManager : public engine::Behaviour {};

// The point a ranged weapon shoots from.
class RangeWeaponHelp : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> ShontPoint;
    engine::Transform* GetShootPoint() const { return ShontPoint.get(); }
    void Fields(engine::FieldVisitor& v) override {
        engine::Behaviour::Fields(v);
        v("ShontPoint", ShontPoint);
    }
};

// A pooled fire ball; it has no flight of its own yet.
class FireBall : public engine::Behaviour, public IInitable {
public:
    int speed = 0;
    engine::Ref<engine::Transform> MyTransform;
    void Awake() override { MyTransform = transform(); }
    void Init() override {}
    void DeInit() override {}
    void Fields(engine::FieldVisitor& v) override {
        engine::Behaviour::Fields(v);
        v("speed", speed);
    }
};
