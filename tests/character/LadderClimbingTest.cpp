/*
 * Checks climbing a ladder, from grabbing it to letting go. A press of ClimbLadder near a trigger
 * on the interaction layer starts an anchoring move onto the ladder's segment; up input then moves
 * the character along it. Passing the top leads to the top release point, while a second press
 * lets go on the spot. Both go through a timed de-anchoring before the default state and normal
 * ground handling return, so the tests run whole frames of 0.02 s between checks.
 */
#include "ControllerTestUtil.h"
#include "character/MyLadder.h"

using namespace ctrltest;

namespace {

constexpr int kLadderLayer = 7;

// A ladder trigger in front of a character at the origin: the segment runs from (0, 0.5, 0) up to
// (0, 3.5, 0); the top release point stands on a platform whose top is at y = 4.
class LadderFixture : public ControllerFixture {
protected:
    void SetUp() override {
        ControllerFixture::SetUp();
        GameObject* go = world.CreateGameObject("Ladder");
        go->set_layer(kLadderLayer);
        go->transform()->set_position({0, 3, 0.7f});
        auto* box = go->AddComponent<BoxCollider>();
        box->set_size({1, 6, 0.8f});
        box->set_isTrigger(true);
        ladder = go->AddComponent<MyLadder>();
        // Given relative to the ladder at (0, 3, 0.7), so the lower end is (0, 0.5, 0) in the
        // world.
        ladder->LadderSegmentBottom = {0, -2.5f, -0.7f};
        ladder->LadderSegmentLength = 3;
        GameObject* top = world.CreateGameObject("Top");
        top->transform()->set_position({0, 4, 2});
        // Turned to face +x, a direction the climb does not produce, so taking over the release
        // point's rotation can be checked.
        top->transform()->set_rotation(Quaternion::Euler(0, 90, 0));
        GameObject* bottom = world.CreateGameObject("Bottom");
        bottom->transform()->set_position({0, 0, -1});
        ladder->TopReleasePoint = top->transform();
        ladder->BottomReleasePoint = bottom->transform();
        Box("Platform", {0, 3.5f, 3}, {4, 1, 2});  // top at y = 4, from z = 2 on

        Spawn({0, 0, 0}, false);
        // This is a bit mask, not a layer number.
        ctrl->InteractionLayer = 1 << kLadderLayer;
        Run(2);
    }

    // One frame with the button down acts as a toggle: it grabs the ladder from the default state
    // and lets go while climbing.
    void Grab() {
        PlayerCharacterInputs in;
        in.ClimbLadder = true;
        Run(1, in);
    }

    MyLadder* ladder = nullptr;
};

}  // namespace

// With the ladder at x = 1, the segment runs from (1, 1, 0) to (1, 3, 0). The state is 0 alongside
// it, negative below and positive above, measured along the ladder only: 0.25 - 1 = -0.75, with
// the offset of 3 in z left out, and 4.5 - 3 = 1.5.
TEST(MyLadderSegment, ClosestPointAndSignedDistanceBeyondTheEnds) {
    World world;
    GameObject* go = world.CreateGameObject("Ladder");
    go->transform()->set_position({1, 0, 0});
    auto* ladder = go->AddComponent<MyLadder>();
    ladder->LadderSegmentBottom = {0, 1, 0};
    ladder->LadderSegmentLength = 2;
    struct Case {
        Vector3 from, point;
        float state;
    } cases[] = {
        {{5, 2, 0}, {1, 2, 0}, 0},  // beside the segment
        {{1, 1, 0}, {1, 1, 0}, 0},  // at the bottom end
        {{1, 3, 0}, {1, 3, 0}, 0},  // at the top end
        {{1, 0.25f, 3}, {1, 1, 0}, -0.75f}, {{0, 4.5f, 0}, {1, 3, 0}, 1.5f},
    };
    for (const Case& k : cases) {
        // A value no case expects, so a call that left it unset would fail.
        float state = 99;
        Vector3 p = ladder->ClosestPointOnLadderSegment(k.from, state);
        EXPECT_NEAR(Vector3::Distance(p, k.point), 0, 1e-5f) << k.from.y;
        EXPECT_NEAR(state, k.state, 1e-5f) << k.from.y;
    }
}

TEST_F(LadderFixture, GrabAnchorsOntoTheSegmentInTheAnchoringTime) {
    Grab();
    EXPECT_EQ(ctrl->CurrentCharacterState, CharacterState::Climbing);
    EXPECT_EQ(ctrl->GetClimbingState(), ClimbingState::Anchoring);
    // The feet are at y = 0 and the segment starts at 0.5, hence -0.5: the grab begins below the
    // lower end, and the target is that end.
    EXPECT_NEAR(ctrl->_onLadderSegmentState, -0.5f, 0.02f);
    EXPECT_NEAR(Vector3::Distance(ctrl->_ladderTargetPosition, {0, 0.5f, 0}), 0, 0.02f);
    Run(13);  // 0.26 s
    EXPECT_EQ(ctrl->GetClimbingState(), ClimbingState::Climbing);
    EXPECT_NEAR(Vector3::Distance(Pos(), {0, 0.5f, 0}), 0, 0.02f);

    // No up or down input: the character hangs still, without gravity.
    Vector3 at = Pos();
    Run(20);
    EXPECT_NEAR(Vector3::Distance(Pos(), at), 0, 1e-4f);
    EXPECT_EQ(ctrl->CurrentCharacterState, CharacterState::Climbing);
}

TEST_F(LadderFixture, ClimbingPastTheTopReleasesOntoThePlatform) {
    Grab();
    Run(13);
    Run(10, Move(0, 1));  // 0.2 s at 4 units a second
    EXPECT_NEAR(Pos().y, 0.5f + 0.8f, 0.05f);
    EXPECT_NEAR(Pos().z, 0, 1e-3f);
    // About 2.2 units remain at 0.08 a frame, some 29 frames; the limit keeps a climb that never
    // releases from looping forever.
    int frames = 0;
    while (ctrl->GetClimbingState() != ClimbingState::DeAnchoring && frames++ < 100) Run(1, Move(0, 1));
    EXPECT_GT(Pos().y, 3.5f + 0.05f);
    Run(14);  // the de-anchoring time and one step more
    EXPECT_EQ(ctrl->CurrentCharacterState, CharacterState::Default);
    EXPECT_NEAR(Vector3::Distance(Pos(), {0, 4, 2}), 0, 0.05f);
    EXPECT_GT(Vector3::Dot(ctrl->transform()->forward(), {1, 0, 0}), 0.99f);  // the release point's facing
    Run(20);
    EXPECT_TRUE(motor->GroundingStatus().IsStableOnGround);
    EXPECT_NEAR(Pos().y, 4, 0.03f);
}

TEST_F(LadderFixture, GrabbingAgainLetsGoWhereTheCharacterIs) {
    Grab();
    Run(13);
    Run(10, Move(0, 1));
    // About 1.3 units up, far from either release point, so the target shows that letting go
    // midway uses the character's own position.
    Vector3 at = Pos();
    Grab();
    EXPECT_EQ(ctrl->GetClimbingState(), ClimbingState::DeAnchoring);
    EXPECT_NEAR(Vector3::Distance(ctrl->_ladderTargetPosition, at), 0, 0.1f);
    Run(14);
    EXPECT_EQ(ctrl->CurrentCharacterState, CharacterState::Default);
    Run(60);  // collision and ground solving are back: it falls to the floor
    EXPECT_TRUE(motor->GroundingStatus().IsStableOnGround);
    EXPECT_NEAR(Pos().y, 0, 0.03f);
}

TEST_F(LadderFixture, NoLadderInReachOrLadderGoneKeepsTheCharacterSafe) {
    // The ladder is within reach but on a layer outside the mask, so the press must do nothing.
    ctrl->InteractionLayer = 1 << 3;  // searches another layer
    Grab();
    EXPECT_EQ(ctrl->CurrentCharacterState, CharacterState::Default);
    ctrl->InteractionLayer = 1 << kLadderLayer;
    Grab();
    ASSERT_EQ(ctrl->CurrentCharacterState, CharacterState::Climbing);
    // The character is still anchoring when its ladder goes, and must return to the default state
    // by itself. The fixture's ladder pointer is not to be used after this.
    Object::Destroy(ladder->gameObject());
    Run(3);
    EXPECT_EQ(ctrl->CurrentCharacterState, CharacterState::Default);
}
