#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/WorldSystem.h"

namespace engine {

class KinematicCharacterMotor;
class World;

// Steps every enabled motor once per physics step, in the order they were enabled, before the
// physics world integrates bodies and reports contacts.
class MotorSystem : public WorldSystem {
public:
    explicit MotorSystem(World& world) : world_(world) {}
    int Order() const override { return 50; }
    void FixedStep() override;

    void Register(KinematicCharacterMotor* motor);
    void Unregister(KinematicCharacterMotor* motor);
    const std::vector<KinematicCharacterMotor*>& motors() const { return motors_; }

private:
    World& world_;
    std::vector<KinematicCharacterMotor*> motors_;
    uint64_t removals_ = 0;  // while none happen, every motor of a snapshot is still registered
};

}  // namespace engine
