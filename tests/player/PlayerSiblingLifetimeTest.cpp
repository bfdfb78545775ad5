#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/physics/CapsuleCollider.h"
#include "tests/player/PlayerFixture.h"

namespace {

using namespace engine;

struct LostPart {
    const char* what;
    Component* (*part)(GameObject*);
};

const LostPart kParts[] = {
    {"Capsule", [](GameObject* go) -> Component* { return go->GetComponent<CapsuleCollider>(); }},
    {"Motor", [](GameObject* go) -> Component* { return go->GetComponent<KinematicCharacterMotor>(); }},
    {"Controller",
     [](GameObject* go) -> Component* { return go->GetComponent<GrimholdTestCharacterController>(); }},
    {"Animator", [](GameObject* go) -> Component* { return go->GetComponent<Animator>(); }},
    {"AnimatorHandler",
     [](GameObject* go) -> Component* { return go->GetComponent<PlayerAnimatorHandler>(); }},
};

class PlayerSiblingLifetime : public PlayerFixture, public ::testing::WithParamInterface<LostPart> {};

// The player's own components reach the motor, the controller and the animation parts every frame;
// one of them destroyed on its own leaves the others running without touching freed memory (the
// asan preset turns a use after free into a failure) and without errors.
TEST_P(PlayerSiblingLifetime, OnePartDestroyedLeavesThePlayerRunning) {
    MakePlayer();
    StartUp();
    Component* part = GetParam().part(player);
    ASSERT_NE(part, nullptr);
    LogCapture log;
    Object::Destroy(part);
    Script("0 axis Vertical 1\n0.3 press RollAndSprint\n0.6 press Jump\n0.8 axis Horizontal 1\n");
    world.StepFrames(60);
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Dump();
    EXPECT_GE(log.Count(LogLevel::Warning), 1) << "the loss is reported\n" << log.Dump();
}

INSTANTIATE_TEST_SUITE_P(EachPart, PlayerSiblingLifetime, ::testing::ValuesIn(kParts),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
