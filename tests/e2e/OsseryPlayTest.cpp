#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include "PlayUtil.h"

namespace {

using namespace e2e;

const char* kRig = "CameraHolder(Clone)";

TEST(OsseryPlay, LockOnPicksTheSentryAhead) {
    PlayResult r = Play("lock", "0.5 press LockTarget\n", 90);
    ASSERT_EQ(r.code, 0) << r.output;
    EXPECT_EQ(Component(r.dump, "Player", "PlayerManager")["lockOnFlag"], true);
    EXPECT_EQ(Component(r.dump, kRig, "CameraHandler")["curLockOnTarget"],
              "Sentry/SupportPos/LockOnTarget#Transform");
    PlayResult again = Play("unlock", "0.5 press LockTarget\n1.0 press LockTarget\n", 90);
    EXPECT_EQ(Component(again.dump, "Player", "PlayerManager")["lockOnFlag"], false);
}

// The back wall stands 2.5 m behind the player: the camera sits 0.2 m in front of it instead of 4 m back.
TEST(OsseryPlay, CameraFollowsAndStaysOutOfTheWall) {
    PlayResult r = Play("camera", "", 60);
    ASSERT_EQ(r.code, 0) << r.output;
    const nlohmann::json* cam = Object(r.dump, std::string(kRig) + "/CameraPivot/Camera");
    ASSERT_TRUE(cam);
    float z = (*cam)["position"][2];
    EXPECT_GT(z, -2.3f + 0.2f - 0.25f);
    EXPECT_LT(z, -1.0f);
    const nlohmann::json* rig = Object(r.dump, kRig);
    const nlohmann::json* player = Object(r.dump, "Player");
    ASSERT_TRUE(rig && player);
    EXPECT_NEAR((*rig)["position"][2].get<float>(), (*player)["position"][2].get<float>(), 0.05f);
}

TEST(OsseryPlay, SameScriptSameDump) {
    std::string script =
        "0.2 axis Vertical 1\n0.5 press LockTarget\n1.0 hold RollAndSprint\n1.5 release RollAndSprint\n";
    PlayResult a = Play("same-a", script, 120), b = Play("same-b", script, 120);
    ASSERT_EQ(a.code, 0) << a.output;
    EXPECT_EQ(a.dump, b.dump);
}

TEST(OsseryPlay, BadScriptLineAndUnknownSceneExitWithTwo) {
    PlayResult bad = Play("bad", "0.0 axis Vertical 1\n0.5 jiggle Jump\n", 10);
    EXPECT_EQ(bad.code, 2);
    EXPECT_NE(bad.output.find("2"), std::string::npos) << bad.output;
    EXPECT_NE(bad.output.find("jiggle"), std::string::npos) << bad.output;
    PlayResult unknown = Play("unknown", "", 10, "Nowhere");
    EXPECT_EQ(unknown.code, 2);
    EXPECT_NE(unknown.output.find("Nowhere"), std::string::npos) << unknown.output;
}

// The controller eases velocity in and out with its sharpness (15/s): the start loses speed/15 of
// distance and the stop gains the same back, so walking 2 s covers speed x 2 s up to the frame on
// which the axis changes (speed/60 = 0.07 m); 0.1 m allows that frame and a little.
TEST(OsseryPlay, WalkingMovesThePlayerAlongItsFacing) {
    PlayResult r = Play("walk", "0.5 axis Vertical 1\n2.5 axis Vertical 0\n", 200);
    ASSERT_EQ(r.code, 0) << r.output;
    ASSERT_TRUE(Object(r.dump, "Player"));
    float speed = Component(r.dump, "Player", "GrimholdTestCharacterController")["MaxStableMoveSpeed"];
    Vec at = Position(r.dump, "Player");
    EXPECT_NEAR(at.z, speed * 2.0f, 0.1f);
    EXPECT_NEAR(at.x, 0, 0.01f) << "straight along the facing";
    EXPECT_NEAR(at.y, 0, 0.02f) << "on the ground";
    const auto& q = (*Object(r.dump, "Player"))["rotation"];
    EXPECT_NEAR(std::fabs(q[3].get<float>()), 1, 1e-3f) << "still facing +z";
}

// Holding the roll-or-sprint button while moving sprints: over the last half second before the
// release the player keeps the sprint speed (the ease-in is long over), and no roll is played.
TEST(OsseryPlay, SprintIsFaster) {
    PlayResult r = Play("sprint", "0.5 axis Vertical 1\n0.7 hold RollAndSprint\n2.5 release RollAndSprint\n",
                        150, "Ossery", 6);
    ASSERT_EQ(r.code, 0) << r.output;
    auto samples = Samples(r.dump);
    const auto& c = Component(r.dump, "Player", "GrimholdTestCharacterController");
    float walk = c["MaxStableMoveSpeed"], sprint = c["MaxSprintStableMoveSpeed"];
    ASSERT_GT(sprint, walk);
    // Frames 120 and 150: 2.0 s and 2.5 s.
    const nlohmann::json *a = nullptr, *b = nullptr;
    for (const auto& s : samples) {
        if (s["frame"] == 120) a = &s;
        if (s["frame"] == 150) b = &s;
    }
    ASSERT_TRUE(a && b);
    float speed = (Position(*b, "Player").z - Position(*a, "Player").z) / 0.5f;
    EXPECT_NEAR(speed, sprint, sprint * 0.03f);
    EXPECT_EQ(r.output.find("Dodge"), std::string::npos) << r.output;
}

// A press standing still is a roll backwards (2 m in 0.5 s); once it ends, walking works again.
TEST(OsseryPlay, RollMovesAndEnds) {
    PlayResult r = Play("roll", "0.5 press RollAndSprint\n0.6 axis Vertical 1\n", 150, "Ossery", 6);
    ASSERT_EQ(r.code, 0) << r.output;
    EXPECT_NE(r.output.find("Dodge_Back"), std::string::npos) << r.output;
    float least = 0;
    for (const auto& s : Samples(r.dump)) least = std::min(least, Position(s, "Player").z);
    EXPECT_LT(least, -1.5f) << "the roll carried the player back";
    EXPECT_GT(Position(r.dump, "Player").z, 2.5f) << "walking forward after the roll";
}

// Unlocked, the player turns towards its input: walking back turns it round (no backpedal, no
// tipping over), and a roll with the stick held back rolls it on backwards, into the back wall
// 2.3 m behind the start.
TEST(OsseryPlay, UnlockedPlayerTurnsTowardsItsInput) {
    struct Case {
        const char* name;
        const char* script;
    } cases[] = {
        {"back", "0.5 axis Vertical -1\n"},
        {"back-roll", "0.5 axis Vertical -1\n1.5 press RollAndSprint\n"},
    };
    for (const Case& c : cases) {
        PlayResult r = Play(c.name, c.script, 150, "Ossery", 6);
        ASSERT_EQ(r.code, 0) << r.output;
        float most = -100, highest = 0;
        for (const auto& s : Samples(r.dump)) {
            if (s["frame"].get<int>() >= 90) most = std::max(most, Position(s, "Player").z);
            highest = std::max(highest, Position(s, "Player").y);
        }
        EXPECT_LT(highest, 0.05f) << c.name << ": on its feet while turning";
        EXPECT_LT(most, -1.5f) << c.name << ": stays against the back wall";
        const auto& q = (*Object(r.dump, "Player"))["rotation"];
        EXPECT_NEAR(std::fabs(q[1].get<float>()), 1, 0.02f) << c.name << ": facing -z";
    }
}

TEST(OsseryPlay, JumpLeavesTheGroundAndLands) {
    PlayResult r = Play("jump", "0.5 press Jump\n", 150, "Ossery", 6);
    ASSERT_EQ(r.code, 0) << r.output;
    bool airborne = false;
    float top = 0;
    for (const auto& s : Samples(r.dump)) {
        airborne |= Component(s, "Player", "GrimholdTestCharacterController")["isInAir"].get<bool>();
        top = std::max(top, Position(s, "Player").y);
    }
    EXPECT_TRUE(airborne);
    EXPECT_GT(top, 1.0f);
    EXPECT_FALSE(Component(r.dump, "Player", "GrimholdTestCharacterController")["isInAir"].get<bool>());
    EXPECT_NEAR(Position(r.dump, "Player").y, 0, 0.02f) << "back on the ground";
}

// To the right: a 0.3 m step (x 3..5), then a 60 degree slope rising from x = 12; to the left a
// 20 degree slope rising from x = -8. The look axis first turns the camera a quarter (120 degrees a
// second for 0.75 s, once the start-up is over); the player then walks along the camera's view,
// turning towards it. Free walking would carry it 14 m right or 10 m left.
TEST(OsseryPlay, StepIsClimbedAndSlopeLimitsHold) {
    PlayResult right =
        Play("right", "0.5 axis Mouse X 1\n1.25 axis Mouse X 0\n1.25 axis Vertical 1\n4.75 axis Vertical 0\n",
             280, "Ossery", 6);
    ASSERT_EQ(right.code, 0) << right.output;
    bool onStep = false;
    for (const auto& s : Samples(right.dump)) {
        Vec p = Position(s, "Player");
        if (p.x > 3.4f && p.x < 4.6f) onStep |= std::fabs(p.y - 0.3f) < 0.05f;
    }
    EXPECT_TRUE(onStep) << "on top of the step";
    Vec end = Position(right.dump, "Player");
    EXPECT_LT(end.x, 12.5f) << "the steep slope stops the player";
    EXPECT_LT(end.y, 0.1f) << "the steep slope is not climbed";

    PlayResult left = Play(
        "left", "0.5 axis Mouse X -1\n1.25 axis Mouse X 0\n1.25 axis Vertical 1\n4.0 axis Vertical 0\n", 240);
    ASSERT_EQ(left.code, 0) << left.output;
    end = Position(left.dump, "Player");
    EXPECT_LT(end.x, -9.5f);
    EXPECT_GT(end.y, 0.5f) << "up the gentle slope";
}

// Locked on to the dummy, the player strafes clear of the back wall and sprints away from it: the
// lock holds within 50 m and is released beyond.
TEST(OsseryPlay, LockOnReleasesAtFiftyMetres) {
    PlayResult r = Play("release",
                        "0.5 press LockTarget\n0.7 axis Horizontal 1\n1.7 axis Horizontal 0\n"
                        "1.7 axis Vertical -1\n1.7 hold RollAndSprint\n",
                        400, "Ossery", 6);
    ASSERT_EQ(r.code, 0) << r.output;
    bool wasLocked = false, released = false;
    for (const auto& s : Samples(r.dump)) {
        if (s["frame"].get<int>() < 40) continue;
        bool locked = Component(s, "Player", "PlayerManager")["lockOnFlag"];
        float d = Distance(Position(s, "Player"), Position(s, "Sentry/SupportPos/LockOnTarget"));
        if (locked) {
            wasLocked = true;
            EXPECT_FALSE(released) << "locked again at frame " << s["frame"];
            EXPECT_LT(d, 50.0f) << s["frame"];
        } else {
            released = true;
            EXPECT_GT(d, 49.0f) << "released too early at frame " << s["frame"];
        }
    }
    EXPECT_TRUE(wasLocked);
    EXPECT_TRUE(released);
}

// Stamina is spent by attacks only; sprinting leaves it full (its regeneration after a drain is
// covered by the statistics tests).
TEST(OsseryPlay, SprintingSpendsNoStamina) {
    PlayResult r = Play("stamina", "0.5 axis Vertical 1\n0.7 hold RollAndSprint\n2.5 release RollAndSprint\n",
                        150, "Ossery", 30);
    ASSERT_EQ(r.code, 0) << r.output;
    for (const auto& s : Samples(r.dump)) {
        const auto& st = Component(s, "Player", "PlayerProperty")["stamina"];
        EXPECT_FLOAT_EQ(st["current"].get<float>(), st["origin"].get<float>()) << s["frame"];
    }
}

// The lantern stands 8.8 m ahead: after 2 s of walking it is 0.8 m in front of the player; after
// walking on past it, it is behind and the probe lets go.
TEST(OsseryPlay, ProbeFindsTheInteractableInFrontAndLosesItBehind) {
    PlayResult r =
        Play("probe", "0.5 axis Vertical 1\n2.5 axis Vertical 0\n3.0 axis Vertical 1\n3.6 axis Vertical 0\n",
             260, "Ossery", 6);
    ASSERT_EQ(r.code, 0) << r.output;
    auto samples = Samples(r.dump);
    const nlohmann::json* inFront = nullptr;
    for (const auto& s : samples)
        if (s["frame"] == 174) inFront = &s;
    ASSERT_TRUE(inFront);
    EXPECT_EQ(Component(*inFront, "Player", "PlayerManager")["currentInteractableObject"],
              "Lantern#Interactable");
    EXPECT_GT(Position(r.dump, "Player").z, 9.2f);
    EXPECT_TRUE(Component(r.dump, "Player", "PlayerManager")["currentInteractableObject"].is_null());
}

// Straight ahead of the start lie a wooden floor, a stone floor and a meadow terrain: each foot
// sounds them in that order, with the walk clips when walking and the run clips when sprinting.
TEST(OsseryPlay, FootstepsSoundEachFloorInTurn) {
    struct Case {
        const char* name;
        const char* script;
        const char* kind;
    } cases[] = {
        {"steps-walk", "0.5 axis Vertical 1\n", "Walk"},
        {"steps-run", "0.5 axis Vertical 1\n0.5 hold RollAndSprint\n", "Run"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayResult r = Play(c.name, c.script, 240);
        ASSERT_EQ(r.code, 0) << r.output;
        for (const char* foot : {"LeftFoot", "RightFoot"}) {
            std::vector<std::string> surfaces;
            for (const auto& e : r.dump["audio"]) {
                if (e["source"] != foot) continue;
                std::string clip = e["clip"];
                EXPECT_NE(clip.find(c.kind), std::string::npos) << clip;
                surfaces.push_back(clip.substr(0, clip.find(c.kind)));
            }
            EXPECT_EQ(surfaces, (std::vector<std::string>{"Wood", "Stone", "Grass"})) << foot;
        }
        const auto& step =
            Component(r.dump, "Player/Model/Hips/LeftUpperLeg/LeftLowerLeg/LeftFoot", "FootStep");
        EXPECT_EQ(step["terrain"], "Meadow#Terrain");
    }
}

}  // namespace
