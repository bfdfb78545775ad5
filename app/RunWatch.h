#pragma once
#include <string>
#include <vector>

namespace engine {
class Collider;
class World;
}  // namespace engine

// Looks over the world after each frame of a long run for states no play should reach: an object
// at a position or rotation that is not finite, or a character (an object with a character motor)
// fallen below the level's floor, the lowest point of its fixed colliders less a margin.
class RunWatch {
public:
    // Metres below the lowest fixed collider at which a character counts as fallen out of the level.
    static constexpr float kFloorMargin = 1.0f;

    // The active colliders that stand still: no trigger volumes, bodies or characters.
    static std::vector<engine::Collider*> FixedColliders(engine::World& world);

    // Empty when the world is sound; otherwise what is wrong, naming the object.
    std::string Check(engine::World& world);
    // The floor found by the last check; false when the loaded scenes have no fixed collider.
    bool floor(float& y) const {
        y = floor_;
        return hasFloor_;
    }

private:
    void FindFloor(engine::World& world);

    bool hasFloor_ = false;
    float floor_ = 0;
    // Fixed colliders come and go with scene loads only; the floor is found again on a change.
    std::vector<int> scenes_;
    bool looked_ = false;
};
