#pragma once
#include <memory>
#include <vector>

#include "engine/core/WorldSystem.h"

namespace engine {

class Tween;
class World;

// Advances the world's tweens once a frame after Update, after tasks (Order 0). Every tween live at
// the start of the pass advances by this frame's delta (scaled or unscaled as the tween asks);
// tweens made during the pass first advance in the next frame.
class TweenSystem final : public WorldSystem {
public:
    explicit TweenSystem(World& world) : world_(world) {}
    int Order() const override { return 10; }

    void AfterUpdate() override;
    void Shutdown() override;

    void Add(std::shared_ptr<Tween> tween);
    // Kills every live tween; returns how many.
    int KillAll();
    size_t activeCount() const;

private:
    World& world_;
    std::vector<std::shared_ptr<Tween>> tweens_;
};

}  // namespace engine
