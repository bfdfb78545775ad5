/*
 * Tests how the animator handler starts actions on three layers and closes whatever an interrupted
 * action left open. Opening calls, such as switching on a weapon's collider, register a closer for
 * their layer, and a later action runs the pending closers before the new one takes over. The
 * tests start actions or send clip events, step the world where the animator has to catch up, and
 * compare flags, layer weights, pending lists and recorded calls. Handler fields such as the
 * current name change during the call, while the animator's own state is read after a step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CharacterTestUtil.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"

namespace {

using chartest::CharacterFixture;

// Layer indices as the handler and the animator take them. Their order matters, since they are
// passed as plain ints.
constexpr int Base = 0, Lower = 1, Up = 2;

class AnimatorHandlerTest : public CharacterFixture {
protected:
    // A closer on each layer that notes which layer ran.
    std::vector<int> ran;
    // The closers are registered as Base, Lower, Up, so a different order in the record comes from
    // the handler and not from this loop.
    void AddCloserOnEachLayer() {
        for (int layer : {Base, Lower, Up})
            handler->AddAnimationHandleAction("probe" + std::to_string(layer),
                                              ResidueAction::Capture([this, layer] { ran.push_back(layer); }),
                                              layer);
    }
};

// A base-layer action takes over the whole body: closers of all three layers run, the other two
// layers lose their weight, and the pending base list ends up empty.
TEST_F(AnimatorHandlerTest, BaseLayerActionZeroesOtherLayersRunsEveryCloserAndSetsItsFlag) {
    animator->SetLayerWeight(Lower, 1);
    animator->SetLayerWeight(Up, 1);
    AddCloserOnEachLayer();

    handler->PlayTargetAnimation("Attack_01", true);

    // Base comes first, then Up, then Lower, although Lower was registered before Up.
    EXPECT_EQ(ran, (std::vector<int>{Base, Up, Lower}));
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(Lower), 0);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(Up), 0);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(Base), 1);
    EXPECT_TRUE(handler->isInteracting_Base());
    EXPECT_TRUE(animator->applyRootMotion());
    EXPECT_EQ(handler->currentAniName, "Attack_01");
    EXPECT_EQ(handler->currentLayer, Base);
    EXPECT_TRUE(handler->ResidueAnimActionsBaseLayerList.empty());

    // The name and flag above were set by the call itself; the transition shows in the animator
    // after a step.
    world.Step(dt);
    EXPECT_TRUE(animator->IsInTransition(Base));
    EXPECT_EQ(Next(Base), "Attack_01");
}

// Closers run when the layer's flag was already set and the new action is interacting too. With
// either one missing they stay pending, and in no row do those of another layer run.
TEST_F(AnimatorHandlerTest, UpAndLowerBodyActionsRunTheirClosersOnlyWhenOneIsRunning) {
    struct Case {
        int layer;
        bool flagBefore, isInteracting, wantClosers;
    } cases[] = {
        {Up, false, true, false},    {Up, true, true, true},    {Up, true, false, false},
        {Lower, false, true, false}, {Lower, true, true, true}, {Lower, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "layer " << c.layer << " before " << c.flagBefore
                                        << " interacting " << c.isInteracting);
        // The flags are set by hand, so each row starts from its stated condition without playing
        // an earlier action.
        handler->set_isInteracting_UpBody(c.layer == Up && c.flagBefore);
        handler->set_isInteracting_LowerBody(c.layer == Lower && c.flagBefore);
        handler->set_isInteracting_Base(false);
        ran.clear();
        AddCloserOnEachLayer();
        const std::string state = c.layer == Up ? "BowDraw" : "Right Turn 45";

        handler->PlayTargetAnimation(state, c.layer, c.isInteracting);

        EXPECT_EQ(ran, c.wantClosers ? std::vector<int>{c.layer} : std::vector<int>{});
        EXPECT_EQ(c.layer == Up ? handler->isInteracting_UpBody() : handler->isInteracting_LowerBody(),
                  c.isInteracting);
        EXPECT_FALSE(handler->isInteracting_Base());
        EXPECT_FLOAT_EQ(animator->GetLayerWeight(c.layer), 1);
        // Clean lists for the next case.
        handler->DoResidueAnimActionsBaseLayer();
        // Running the leftovers also writes to the record, which is why it is cleared again
        // afterwards.
        handler->DoResidueAnimActionsUpBodyLayer();
        handler->DoResidueAnimActionsLowerBodyLayer();
        ran.clear();
        world.Step(dt);
        EXPECT_EQ(Next(c.layer), state);
        // Puts the layer back on its empty state so that the next row does not start inside this
        // row's action.
        handler->PlayTargetAnimation("Empty", c.layer, false, false, false, 0);
        world.Step(dt);
    }
}

TEST_F(AnimatorHandlerTest, TransitionCrossFadesExceptForTheCurrentStateWhichRestarts) {
    // Half a second of play moves the normalized time past 0.45. Without that, a restart could not
    // be told from a state that simply went on.
    StepSeconds(0.5f);
    ASSERT_EQ(Current(Base), "Locomotion");
    ASSERT_GT(animator->GetCurrentAnimatorStateInfo(Base).normalizedTime, 0.45f);

    handler->PlayTargetAnimation("Locomotion", Base, false);  // with a transition
    world.Step(dt);
    EXPECT_FALSE(animator->IsInTransition(Base));
    EXPECT_EQ(Current(Base), "Locomotion");
    // Falling from above 0.45 to below 0.05 within one step proves the restart.
    EXPECT_LT(animator->GetCurrentAnimatorStateInfo(Base).normalizedTime, 0.05f);

    // Without a transition a new state starts at once.
    handler->PlayTargetAnimation("Hit_Front", false, false, false);
    world.Step(dt);
    EXPECT_FALSE(animator->IsInTransition(Base));
    EXPECT_EQ(Current(Base), "Hit_Front");
    EXPECT_FALSE(animator->applyRootMotion());
}

TEST_F(AnimatorHandlerTest, AnEmptyNameOrAnUnknownLayerRunsNoCloserAndSetsNoFlag) {
    // As a dodge table that matches no row, or a hit reaction without a name, would ask.
    AddCloserOnEachLayer();
    // An empty name is turned away before anything changes, on the base layer as well as on the
    // upper one.
    handler->PlayTargetAnimation("", true, true, false);
    handler->PlayTargetAnimation("", Up, true);
    EXPECT_TRUE(ran.empty());
    {
        engine::LogCapture log;
        handler->PlayTargetAnimation("Empty", 7, true);  // reported by the animator
        EXPECT_TRUE(ran.empty());
        // The unknown layer is still recorded as current, although no closer ran for it.
        EXPECT_EQ(handler->currentLayer, 7);
        handler->currentAniName.clear();
    }
    EXPECT_FALSE(handler->isInteracting_Base());
    EXPECT_FALSE(handler->isInteracting_UpBody());
    EXPECT_EQ(handler->currentAniName, "");
    world.Step(dt);
    EXPECT_EQ(Current(Base), "Locomotion");
}

TEST_F(AnimatorHandlerTest, ClosersFromMethodsRegisterOnceCapturedOnesEachTimeAndBaseOnesStayPending) {
    handler->EnableCombo();
    handler->EnableCombo();
    handler->EnableCollider("RightHandWeapon");
    handler->EnableCollider("RightHandWeapon");
    // Two EnableCombo calls leave one closer, and two EnableCollider calls leave two, because each
    // captures its own weapon name: 1 + 2 = 3.
    EXPECT_EQ(handler->ResidueAnimActionsBaseLayerList.size(), 3u);
    EXPECT_TRUE(volumes->IsOn("RightHandWeapon"));

    // The closing event ran, but a base-layer closer is not removed by it.
    handler->DisableCombo();
    EXPECT_EQ(handler->ResidueAnimActionsBaseLayerList.size(), 3u);
    // The direct DisableCombo was recorded too, so the record is emptied to count just what the
    // interruption runs.
    handler->calls.clear();

    handler->PlayTargetAnimation("Hit_Front", true);
    // Both captured closers run, so the collider is switched off twice, which has to be harmless.
    EXPECT_EQ(handler->Count("DisableCollider:RightHandWeapon"), 2);
    EXPECT_EQ(handler->Count("DisableCombo"), 1);
    EXPECT_FALSE(volumes->IsOn("RightHandWeapon"));
    EXPECT_TRUE(handler->ResidueAnimActionsBaseLayerList.empty());
    // The table keeps its entries.
    EXPECT_EQ(handler->ResidueAnimActionsBaseLayer.count("DisableCombo"), 1u);
}

TEST_F(AnimatorHandlerTest, UpBodyClosersAreRemovedByTheirClosingEventUnknownNamesIgnored) {
    // The result is dropped without waiting: the closer is already pending when the call returns,
    // before any frame has passed.
    handler->TakeArrowFromPool().Forget();
    ASSERT_EQ(handler->ResidueAnimActionsUpBodyLayerList.size(), 1u);
    // An unknown name, or a layer outside the three, neither removes nor adds anything, so the
    // list still holds its one entry.
    handler->RemoveAnimationHandle("NoSuchCloser", Up);
    handler->RemoveAnimationHandle("NoSuchCloser", 7);
    handler->AddAnimationHandleAction("x", ResidueAction::Capture([] {}), 7);
    EXPECT_EQ(handler->ResidueAnimActionsUpBodyLayerList.size(), 1u);
    handler->ClearArrowAndAimState();
    EXPECT_TRUE(handler->ResidueAnimActionsUpBodyLayerList.empty());
}

// Follows one swing through its opening events and an interruption. The opening events turn on the
// collider, the combo window and the movement stop, each with a closer, and the hit reaction has
// to undo them all because the swing's own closing events will not come.
TEST_F(AnimatorHandlerTest, ClipEventsReachTheReceiversAtTheirTimesAndInterruptedWindowsClose) {
    handler->PlayTargetAnimation("Attack_01", Base, true, true, false, 0);
    StepSeconds(0.3f);
    // Three events share 0.1 s: they arrive in one frame, in authored order.
    ASSERT_GE(handler->calls.size(), 3u);
    EXPECT_EQ(handler->calls[0].name, "EnableCollider:RightHandWeapon");
    EXPECT_EQ(handler->calls[1].name, "EnableCombo");
    EXPECT_EQ(handler->calls[2].name, "StopMove");
    EXPECT_EQ(handler->calls[0].frame, handler->calls[2].frame);
    EXPECT_TRUE(volumes->IsOn("RightHandWeapon"));
    // The swing lowers the sharpness to 2.5; after the interruption it is back at 10, with exactly
    // one reset counted.
    EXPECT_FLOAT_EQ(link->sharpness, 2.5f);
    EXPECT_EQ(handler->ResidueAnimActionsBaseLayer.count("CloseTrail_Sword"), 1u);

    // A hit reaction interrupts the swing before its closing events.
    handler->calls.clear();
    handler->PlayTargetAnimation("Hit_Front", true);
    EXPECT_FALSE(volumes->IsOn("RightHandWeapon"));
    EXPECT_EQ(handler->Count("DisableCombo"), 1);
    EXPECT_EQ(handler->Count("CanMove"), 1);
    EXPECT_FLOAT_EQ(link->sharpness, 10);
    EXPECT_EQ(link->resets, 1);

    // The swing's later events no longer arrive.
    StepSeconds(1.0f);
    EXPECT_EQ(handler->Count("ChangeInterval"), 0);
}

// Steps to just before the end of the clip and then past it: nothing at 0.95 s, and at 1.05 s the
// value 3, delivered once. An event on the last moment must be neither lost to the end of the clip
// nor sent twice.
TEST_F(AnimatorHandlerTest, AnEventAtTheClipsEndArrives) {
    handler->PlayTargetAnimation("Attack_01", Base, true, true, false, 0);
    StepSeconds(0.95f);
    EXPECT_EQ(handler->currentInterval, 0);
    StepSeconds(0.1f);
    EXPECT_EQ(handler->currentInterval, 3);
    EXPECT_EQ(handler->Count("ChangeInterval"), 1);
}

TEST_F(AnimatorHandlerTest, FullRootMotionWindowClosesWhenInterrupted) {
    handler->PlayTargetAnimation("Attack_Heavy", Base, true, true, false, 0);
    StepSeconds(0.2f);
    // The clip has opened full root motion by 0.2 s. The interruption must close it, or the
    // reaction would move the character under the swing's setting.
    EXPECT_TRUE(link->fullRootMotion);
    handler->PlayTargetAnimation("Hit_Front", true);
    EXPECT_FALSE(link->fullRootMotion);
}

// First lets an action run out on its own, then leaves one early through BackToLocomotion.
TEST_F(AnimatorHandlerTest, EndOfActionClearsItsFlagAndBackToLocomotionResetsEveryLayer) {
    handler->PlayTargetAnimation("Hit_Front", Base, true, true, false, 0);
    world.Step(dt);
    EXPECT_TRUE(handler->isInteracting_Base());
    StepSeconds(0.7f);  // 0.5 s clip, then the hand-back to locomotion
    EXPECT_EQ(Current(Base), "Locomotion");
    EXPECT_FALSE(handler->isInteracting_Base());

    handler->PlayTargetAnimation("BowDraw", Up, true);
    // Set to something other than Idle so that the reset can be seen.
    handler->currentAnimatorMoveState = LockMoveState::LockBack;
    world.Step(dt);
    handler->BackToLocomotion();
    EXPECT_FALSE(handler->isInteracting_UpBody());
    EXPECT_FALSE(handler->isInteracting_LowerBody());
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(Up), 0);
    EXPECT_EQ(handler->currentAniName, "Locomotion");
    EXPECT_EQ(handler->currentAnimatorMoveState, LockMoveState::Idle);
    // Flags, weight and name were reset at once, but the upper layer still needs some frames to
    // reach its empty state.
    StepSeconds(0.3f);
    EXPECT_EQ(Current(Up), "Empty");
}

TEST_F(AnimatorHandlerTest, ReceiversReachedByNameWithTheirArgument) {
    engine::MessageArg power(2);
    // The receiver is found by its name as text, so renaming the method would break clips that
    // send it. The result 1 says that one receiver took the message.
    EXPECT_EQ(go->SendMessage("SetHoldArrowPower", power), 1);
    EXPECT_EQ(handler->ResidueAnimActionsBaseLayer.count("ReSetHoldArrowPower"), 1u);
    go->SendMessage("SetAnimatorSpeed", engine::MessageArg(0.5f));
    EXPECT_FLOAT_EQ(animator->speed(), 0.5f);
    go->SendMessage("OpenShotFlag");
    go->SendMessage("StopMoveAndRotate");
    EXPECT_EQ(handler->Count("OpenShotFlag"), 1);
    // Stopping movement and rotation together registers two separate closers, one for each.
    EXPECT_EQ(handler->ResidueAnimActionsBaseLayer.count("CanRotate"), 1u);
    EXPECT_EQ(handler->ResidueAnimActionsBaseLayer.count("CanMove"), 1u);
    handler->UpdateAnimatorValuesVH(0.5f, -1, 2);
    // The third argument scales the other two: 0.5 * 2 is 1, and -1 * 2 is -2.
    EXPECT_FLOAT_EQ(animator->GetFloat("Vertical"), 1);
    EXPECT_FLOAT_EQ(animator->GetFloat("Horizontal"), -2);
}

TEST_F(AnimatorHandlerTest, BodyDeathMovesChildBodiesToTheDefaultLayerAndFreezesItsOwn) {
    auto* own = go->AddComponent<engine::Rigidbody>();
    auto* limb = world.CreateGameObject("Arm");
    limb->transform()->SetParent(go->transform());
    // A layer other than 0, so that the move to the default layer shows.
    limb->set_layer(9);
    limb->AddComponent<engine::Rigidbody>();
    engine::LogCapture log;
    handler->SetBodyDie();
    EXPECT_EQ(limb->layer(), 0);
    // The character's own body is held in place instead: kinematic and without gravity.
    EXPECT_TRUE(own->isKinematic());
    EXPECT_FALSE(own->useGravity);
    EXPECT_TRUE(log.Contains("SetBodyDie"));
}

// The handler records the requested name without waiting for the animator to accept it. The two
// then disagree: the name says NoSuchState while the base layer stays in Locomotion, and
// CheckIsCurrentAni is how a caller finds that out.
TEST_F(AnimatorHandlerTest, AStateTheAnimatorLacksIsReportedButRecordedAsCurrent) {
    engine::LogCapture log;
    handler->PlayTargetAnimation("NoSuchState", true);
    world.Step(dt);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "NoSuchState"));
    EXPECT_EQ(handler->currentAniName, "NoSuchState");
    EXPECT_FALSE(handler->CheckIsCurrentAni());
    EXPECT_EQ(Current(Base), "Locomotion");
}

TEST_F(AnimatorHandlerTest, WithoutAnAnimatorPlayingIsReportedAndNothingBreaks) {
    handler->anim = nullptr;
    engine::LogCapture log;
    handler->PlayTargetAnimation("Attack_01", true);
    // The flag must stay clear. No state would ever end to clear it, and the character would count
    // as busy for good.
    EXPECT_FALSE(handler->isInteracting_Base());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

}  // namespace

namespace {

using chartest::CharacterFixture;

class AnimatorHandlerReceiverTest : public CharacterFixture {};

// The receivers that log do so with exactly their own name, as plain messages.
TEST_F(AnimatorHandlerReceiverTest, LoggingReceiversWriteTheirNameAsAMessage) {
    struct Case {
        const char* text;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*act)(AnimatorHandler&);
    };
    const Case cases[] = {
        {"SetRotationSharpness", [](AnimatorHandler& h) { h.SetRotationSharpness(3); }},
        {"ResetRotationSharpness", [](AnimatorHandler& h) { h.ResetRotationSharpness(); }},
        {"SetBodyDie", [](AnimatorHandler& h) { h.SetBodyDie(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // A new capture for each row, so the count of one covers this receiver alone.
        engine::LogCapture log;
        c.act(*handler);
        // Stops here when nothing was logged, because the next lines read the first entry.
        ASSERT_EQ(log.entries().size(), 1u) << log.Dump();
        EXPECT_EQ(log.entries()[0].level, engine::LogLevel::Message);
        EXPECT_EQ(log.entries()[0].text, c.text);
    }
}

// Root motion belongs to actions of the base and lower-body layers, not the up-body layer.
TEST_F(AnimatorHandlerReceiverTest, RootMotionIsAppliedForBaseAndLowerBodyActionsOnly) {
    // Either the base or the lower-body flag is enough. The upper-body flag alone does not apply
    // root motion, and the last row shows that it does not block it either.
    struct Case {
        bool base, lower, up, expected;
    };
    const Case cases[] = {{false, false, false, false},
                          {true, false, false, true},
                          {false, true, false, true},
                          {false, false, true, false},
                          {true, true, true, true}};
    for (const auto& c : cases) {
        handler->set_isInteracting_Base(c.base);
        handler->set_isInteracting_LowerBody(c.lower);
        handler->set_isInteracting_UpBody(c.up);
        // A failure prints the three flags as digits, such as 010 for the lower body alone.
        EXPECT_EQ(handler->IsApplyRootMotion(), c.expected) << c.base << c.lower << c.up;
    }
}

}  // namespace
