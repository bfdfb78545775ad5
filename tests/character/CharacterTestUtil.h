#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "character/AnimationMotionLink.h"
#include "character/AnimatorHandler.h"
#include "character/CharacterTypes.h"
#include "character/RangeDetection.h"
#include "character/SetRangeDetection.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

namespace chartest {

// A handler whose abstract receivers and a few overridden ones record what reached them, each with
// the frame it arrived in. Overrides call the base receiver, as the real subclasses do.
class TestAnimatorHandler : public AnimatorHandler {
public:
    struct Call {
        std::string name;
        int frame;
    };
    std::vector<Call> calls;
    void Note(const std::string& name) { calls.push_back({name, engine::Time::frameCount()}); }
    // Matches the whole name. Collider calls are stored with their key, so "EnableCollider" alone
    // counts 0 where "EnableCollider:RightHandWeapon" counts them.
    int Count(const std::string& name) const {
        int n = 0;
        for (const auto& c : calls) n += c.name == name;
        return n;
    }

    void OpenShotFlag() override { Note("OpenShotFlag"); }
    void HandleUsingItem() override { Note("HandleUsingItem"); }
    void HandleBeExecuteEvent() override { Note("HandleBeExecuteEvent"); }
    void ResetCanBeParry() override { Note("ResetCanBeParry"); }
    void HandleAfterShotArrow() override { Note("HandleAfterShotArrow"); }
    void HandleAfterParry() override { Note("HandleAfterParry"); }
    void ThrowWeapon() override { Note("ThrowWeapon"); }

    void EnableCollider(const std::string& key) override {
        // Noted before the base call, so any call the base receiver sets off appears later in the
        // list.
        Note("EnableCollider:" + key);
        AnimatorHandler::EnableCollider(key);
    }
    void DisableCollider(const std::string& key) override {
        Note("DisableCollider:" + key);
        AnimatorHandler::DisableCollider(key);
    }
    void EnableCombo() override {
        Note("EnableCombo");
        AnimatorHandler::EnableCombo();
    }
    void DisableCombo() override {
        Note("DisableCombo");
        AnimatorHandler::DisableCombo();
    }
    void CanMove() override {
        Note("CanMove");
        AnimatorHandler::CanMove();
    }
    void StopMove() override {
        Note("StopMove");
        AnimatorHandler::StopMove();
    }
    void ChangeInterval(int interval) override {
        Note("ChangeInterval");
        AnimatorHandler::ChangeInterval(interval);
    }
};

// Stands in for the movement controller.
class FakeMotionLink : public engine::Behaviour, public AnimationMotionLink {
public:
    float sharpness = 10;
    // Tells a reset apart from SetRotationSharpness(10), which leaves the same sharpness behind.
    int resets = 0;
    bool fullRootMotion = false;
    void SetRotationSharpness(float s) override { sharpness = s; }
    void ReSetRotationSharpness() override {
        sharpness = 10;
        ++resets;
    }
    void EnterFullRootMotion() override { fullRootMotion = true; }
    void LeaveFullRootMotion() override { fullRootMotion = false; }
};

// ADD_FAILURE does not stop the test, so the controller is returned even after errors and the
// caller carries on with whatever was loaded.
inline std::shared_ptr<engine::AnimatorController> LoadTestController() {
    std::vector<std::string> errors;
    auto controller = engine::AnimatorController::LoadFromFile(
        std::string(CONTENT_DIR) + "/Test/TestCharacter.controller.json", errors);
    for (const auto& e : errors) ADD_FAILURE() << e;
    return controller;
}

// One character object: animator with the test controller, handler, hit volumes and a controller
// stand-in. Animation requests take effect at the next animation step, so tests step once after
// playing before reading states.
class CharacterFixture : public ::testing::Test {
protected:
    static constexpr float dt = 1 / 60.f;

    void SetUp() override {
        // SetUp runs before each test, so these registrations repeat when several tests share a
        // process.
        RegisterCharacterTypes();
        engine::TypeRegistry::Instance().Register<TestAnimatorHandler, AnimatorHandler>(
            "TestAnimatorHandler");
        engine::TypeRegistry::Instance().Register<FakeMotionLink, engine::Behaviour>("FakeMotionLink");
        go = world.CreateGameObject("Hero");
        animator = go->AddComponent<engine::Animator>();
        animator->set_runtimeAnimatorController(LoadTestController());
        handler = go->AddComponent<TestAnimatorHandler>();
        // The animator, with its controller already set, is handed over before Init(), so Init()
        // never runs on a handler without one.
        handler->anim = animator;
        handler->Init();
        volumes = go->AddComponent<RangeDetection>();
        // The hand's weapon volume, registered under the key the clips switch.
        auto* sword = world.CreateGameObject("Sword");
        sword->transform()->SetParent(go->transform());
        auto* blade = sword->AddComponent<SetRangeDetection>();
        // The volume's configuration is completed before Register(), and the sword already hangs
        // under Hero, which carries the RangeDetection by then.
        blade->currConfig.dmkey = "RightHandWeapon";
        blade->currConfig.radius = 0.1f;
        blade->currConfig.startTf = sword->transform();
        blade->Register();
        link = go->AddComponent<FakeMotionLink>();
        world.Step(dt);
    }

    std::string Current(int layer) const { return animator->GetCurrentAnimatorStateInfo(layer).name; }
    std::string Next(int layer) const { return animator->GetNextAnimatorStateInfo(layer).name; }
    // Adding 0.5 rounds to the nearest frame. 0.1 s is 6 frames, but a float quotient just under 6
    // would otherwise be cut to 5. Anything below half a frame steps nothing.
    void StepSeconds(float seconds) { world.StepFrames(static_cast<int>(seconds / dt + 0.5f), dt); }

    engine::World world;
    // These pointers refer to objects created in world and are not deleted here. They go stale
    // once a test destroys the object behind them.
    engine::GameObject* go = nullptr;
    engine::Animator* animator = nullptr;
    TestAnimatorHandler* handler = nullptr;
    RangeDetection* volumes = nullptr;
    FakeMotionLink* link = nullptr;
};

}  // namespace chartest
