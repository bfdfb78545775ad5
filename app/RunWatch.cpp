/*
 * Walks the live objects of the world and returns the first broken state it meets as a line of
 * text. Check first has FindFloor refresh the floor height, then visits the objects from the roots
 * down and stops at the first problem. The floor is cached in the instance against the handles of
 * the loaded scenes, so one RunWatch has to be kept over the run for the cache to save work.
 */
#include "app/RunWatch.h"

#include <cmath>
#include <functional>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/motor/KinematicCharacterMotor.h"
#include "engine/physics/Collider.h"

namespace {

std::string Shown(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

bool Finite(const engine::Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

std::vector<engine::Collider*> RunWatch::FixedColliders(engine::World& world) {
    std::vector<engine::Collider*> out;
    for (engine::Collider* c : world.FindObjectsOfType<engine::Collider>())
        if (!c->isTrigger() && !c->attachedRigidbody() &&
            !c->gameObject()->GetComponentInParent<engine::KinematicCharacterMotor>())
            out.push_back(c);
    return out;
}

void RunWatch::FindFloor(engine::World& world) {
    std::vector<int> scenes;
    for (const auto& s : world.scenes()) scenes.push_back(s->handle());
    // scenes_ starts out empty, so looked_ is what tells the first call from a later one in a
    // world without scenes.
    if (looked_ && scenes == scenes_) return;
    looked_ = true;
    scenes_ = std::move(scenes);
    hasFloor_ = false;
    // Starts at the largest float so that the first collider's bottom replaces it. Bottoms at y 0
    // and -4 give -4, less the margin of 1 makes -5.
    floor_ = std::numeric_limits<float>::max();
    for (engine::Collider* c : FixedColliders(world)) {
        floor_ = std::min(floor_, c->bounds().min().y);
        hasFloor_ = true;
    }
    if (hasFloor_) floor_ -= kFloorMargin;
}

std::string RunWatch::Check(engine::World& world) {
    FindFloor(world);
    std::string problem;
    std::function<void(engine::GameObject*)> visit = [&](engine::GameObject* go) {
        if (!problem.empty() || !go->IsAlive()) return;
        engine::Transform* t = go->transform();
        const engine::Vector3 p = t->position();
        const engine::Quaternion q = t->rotation();
        // Tested before the floor: a height that is NaN compares false with floor_ and would pass
        // that test unnoticed.
        if (!Finite(p) || !std::isfinite(q.x) || !std::isfinite(q.y) || !std::isfinite(q.z) ||
            !std::isfinite(q.w)) {
            problem = "object \"" + t->Path() + "\" is at a position or rotation that is not finite (" +
                      Shown(p.x) + ", " + Shown(p.y) + ", " + Shown(p.z) + ")";
            return;
        }
        if (hasFloor_ && p.y < floor_ && go->activeInHierarchy() &&
            go->GetComponent<engine::KinematicCharacterMotor>()) {
            problem = "character \"" + t->Path() + "\" at y " + Shown(p.y) +
                      " is below the level's floor (y " + Shown(floor_) + ")";
            return;
        }
        // Once problem is set, the visits still to come return at once, so the first find is the
        // one reported.
        for (engine::Transform* child : t->children()) visit(child->gameObject());
    };
    for (engine::GameObject* root : world.RootObjectsInOrder()) visit(root);
    return problem;
}
