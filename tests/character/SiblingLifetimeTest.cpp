#include <gtest/gtest.h>

#include <vector>

#include "ControllerTestUtil.h"
#include "engine/core/Log.h"
#include "engine/physics/CapsuleCollider.h"

namespace ctrltest {
namespace {

using SiblingLifetime = ControllerFixture;

// Each part of a character can be destroyed on its own (a hit reaction, a pool taking a copy apart);
// the parts that used it stop using it, say so once, and touch no freed memory. Run under the asan
// preset, a use after free fails the test.
TEST_F(SiblingLifetime, DestroyingOnePartLeavesTheOthersSteppingCleanly) {
    struct Case {
        const char* what;
        Component* (*part)(GameObject*);
        std::vector<const char*> warnings;  // one from each part that used it
    };
    const Case cases[] = {
        {"capsule",
         [](GameObject* go) -> Component* { return go->GetComponent<CapsuleCollider>(); },
         {"its capsule was destroyed; the motor stops"}},
        {"motor",
         [](GameObject* go) -> Component* { return go->GetComponent<KinematicCharacterMotor>(); },
         {"its motor was destroyed; the controller stops"}},
        {"controller",
         [](GameObject* go) -> Component* { return go->GetComponent<GrimholdTestCharacterController>(); },
         {"its controller was destroyed; the motor stops"}},
        {"animator",
         [](GameObject* go) -> Component* { return go->GetComponent<Animator>(); },
         {"its animator was destroyed; going on without it",
          "its animator was destroyed; animations are no longer played"}},
        {"animator handler",
         [](GameObject* go) -> Component* { return go->GetComponent<Handler>(); },
         {"its animator handler was destroyed; going on without it"}},
        {"character manager",
         [](GameObject* go) -> Component* { return go->GetComponent<Character>(); },
         {"its character manager was destroyed; going on without it"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* hero = Spawn({0, 0, 0})->gameObject();
        Run(10, Move(0, 1));
        LogCapture log;
        Component* part = c.part(hero);
        ASSERT_NE(part, nullptr);
        Object::Destroy(part);
        // A second of frames with the inputs that reach every sibling: walking, a roll, a jump. The
        // input reader holds the controller by handle, as the player's does.
        Ref<GrimholdTestCharacterController> input(ctrl);
        for (int frame = 0; frame < 60; ++frame) {
            PlayerCharacterInputs in = Move(frame < 20 ? 0.0f : 1.0f, frame < 20 ? 1.0f : 0.0f);
            in.Roll = frame == 0;
            in.JumpDown = frame == 20;
            if (input) input->SetInputs(in);
            world.Step(dt);
        }
        EXPECT_EQ(log.Count(LogLevel::Warning), static_cast<int>(c.warnings.size())) << log.Dump();
        for (const char* w : c.warnings) EXPECT_TRUE(log.Contains(LogLevel::Warning, w)) << log.Dump();
        EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Dump();
        Object::DestroyImmediate(hero);
        world.Step(dt);
        motor = nullptr;
        animator = nullptr;
        handler = nullptr;
        character = nullptr;
        ctrl = nullptr;
    }
}

}  // namespace
}  // namespace ctrltest
