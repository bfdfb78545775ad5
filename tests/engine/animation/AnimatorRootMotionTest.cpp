#include <gtest/gtest.h>

#include "AnimationTestUtil.h"
#include "engine/core/Transform.h"

using engine::Animator;
using engine::Quaternion;
using engine::Vector3;

namespace animtest {
namespace {

constexpr float kStep = 1.0f / 32.0f;

// Takes the root motion itself, through the message, and adds it up.
class MotionTaker : public engine::Behaviour {
public:
    Vector3 position;
    Quaternion rotation;
    int calls = 0;
    void OnAnimatorMove() {
        auto* a = GetComponent<Animator>();
        position = position + a->deltaPosition();
        rotation = rotation * a->deltaRotation();
        ++calls;
    }
};

void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
    EXPECT_NEAR(a.z, b.z, 1e-3f);
}

using RootMotionTest = AnimatorFixture;

TEST_F(RootMotionTest, DeltaMovesTheTransformOrReachesTheTaker) {
    engine::TypeRegistry::Instance()
        .Register<MotionTaker, engine::Behaviour>("AnimTest.MotionTaker")
        .Message("OnAnimatorMove", &MotionTaker::OnAnimatorMove);
    struct Case {
        const char* state;
        bool apply;
        bool taker;
        float seconds;
        Vector3 moved;  // the transform's travel
        Vector3 taken;  // what the taker added up
        float takenYaw;
    };
    // The character faces +x (yaw 90), so its local -z is world -x and local +z world +x.
    const Case cases[] = {
        {"Dash", false, false, 1.5f, {0, 0, 0}, {0, 0, 0}, 0},
        {"Dash", true, false, 1.5f, {4.5f, 0, 0}, {0, 0, 0}, 0},      // 3 m/s over a loop and a half
        {"Dodge_Back", true, true, 1.0f, {0, 0, 0}, {-2, 0, 0}, 90},  // stops at the clip's end
        {"Dodge_Back", false, true, 1.0f, {0, 0, 0}, {0, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.state) + (c.apply ? " applied" : "") + (c.taker ? " taken" : ""));
        engine::GameObject* hero = world.CreateGameObject("Hero2");
        hero->transform()->set_rotation(Quaternion::Euler(0, 90, 0));
        auto* a = hero->AddComponent<Animator>();
        MotionTaker* taker = c.taker ? hero->AddComponent<MotionTaker>() : nullptr;
        a->set_runtimeAnimatorController(controller);
        a->set_applyRootMotion(c.apply);
        a->Play(c.state);
        StepSeconds(c.seconds, kStep);
        ExpectNear(hero->transform()->position(), c.moved);
        if (taker) {
            ExpectNear(taker->position, c.taken);
            EXPECT_NEAR(taker->rotation.eulerAngles().y, c.takenYaw, 1e-2f);
            EXPECT_EQ(taker->calls, c.apply ? static_cast<int>(c.seconds / kStep) : 0);
        }
        world.DestroyImmediate(hero);
    }
}

TEST_F(RootMotionTest, TransformTurnsWithTheClipAndVelocityIsGuarded) {
    animator->set_applyRootMotion(true);
    animator->SetLayerWeight(1, 1);
    animator->Play("Right Turn 45", 1);
    StepSeconds(0.5f, kStep);
    EXPECT_NEAR(go->transform()->eulerAngles().y, 45, 1e-2f);
    ExpectNear(go->transform()->position(), Vector3());

    animator->Play("Dash", 0, 0.0f);
    world.Step(0.25f);
    ExpectNear(animator->velocity(), go->transform()->rotation() * Vector3(0, 0, 3));
    world.time().timeScale = 0;
    world.Step(kStep);
    ExpectNear(animator->velocity(), Vector3());  // a zero step has no velocity, not a division by zero
}

}  // namespace
}  // namespace animtest
