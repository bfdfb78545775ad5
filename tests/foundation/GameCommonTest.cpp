/*
 * Checks the direction helpers of GameCommon: sorting a hit point into a sector around a
 * character, turning a direction type back into a vector, and drawing a random type. Characters
 * are only turned about the vertical axis, so sectors can be worked out on the ground plane. Most
 * cases sit on or just beside a sector boundary, where a changed comparison would show first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "foundation/GameCommon.h"

namespace {

using engine::Quaternion;
using engine::Vector3;

class GameCommonTest : public ::testing::Test {
protected:
    engine::Transform* Character(const Vector3& position, float yaw) {
        engine::GameObject* go = world.CreateGameObject("Character");
        go->transform()->set_position(position);
        go->transform()->set_rotation(Quaternion::Euler(0, yaw, 0));
        return go->transform();
    }
    engine::World world;
};

struct HitCase {
    Vector3 offset;  // from the character, in its own frame (x right, y up, z forward)
    Dir_Type expected;
    const char* what;
};

TEST_F(GameCommonTest, HitDirectionAtItsBoundaries) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // With angles to the right counted as positive, each sector owns its clockwise end: Front runs
    // from above -45 to 45, Front_R from above 45 to 135, Back from above 135 round to -135, and
    // Front_L from above -135 to -45. A point straight above or below has no ground direction and
    // counts as angle 0. NaN belongs to no sector and gives None.
    const HitCase cases[] = {
        {{0, 0, 1}, Dir_Type::Front, "ahead"},
        {{1, 0, 1}, Dir_Type::Front, "exactly 45 right"},
        {{-1, 0, 1}, Dir_Type::Front_L, "exactly 45 left"},
        {{1, 0, 0.99f}, Dir_Type::Front_R, "just past 45 right"},
        {{-1, 0, 1.01f}, Dir_Type::Front, "just inside 45 left"},
        {{1, 0, 0}, Dir_Type::Front_R, "right"},
        {{1, 0, -1}, Dir_Type::Front_R, "exactly 135 right"},
        {{1, 0, -1.01f}, Dir_Type::Back, "just past 135 right"},
        {{-1, 0, -1}, Dir_Type::Back, "exactly 135 left"},
        {{-1, 0, -0.99f}, Dir_Type::Front_L, "just inside 135 left"},
        {{0, 0, -1}, Dir_Type::Back, "behind"},
        {{-1, 0, 0}, Dir_Type::Front_L, "left"},
        {{0, 3, 0}, Dir_Type::Front, "above: projects to zero"},
        {{0, -2, 0}, Dir_Type::Front, "below"},
        {{0, 0, 0}, Dir_Type::Front, "at the character"},
        {{3, 10, 0}, Dir_Type::Front_R, "height ignored"},
        {{nan, 0, 1}, Dir_Type::None, "undefined angle"},
    };
    // Standing away from the origin exposes a hit that is measured from the world origin instead
    // of the character. With a yaw of 0 the offsets can be added to the position unrotated.
    engine::Transform* tf = Character({10, 0, -4}, 0);
    for (const HitCase& c : cases) {
        Vector3 hit = std::isnan(c.offset.x) ? Vector3{nan, 0, 0} : tf->position() + c.offset;
        EXPECT_EQ(GameCommon::GetDirTypeByHitPos(tf, hit), c.expected) << c.what;
    }
}

TEST_F(GameCommonTest, HitDirectionFollowsTheCharactersFacing) {
    engine::Transform* tf = Character({0, 0, 0}, 90);  // facing +x, right is -z
    EXPECT_EQ(GameCommon::GetDirTypeByHitPos(tf, {5, 0, 0}), Dir_Type::Front);
    EXPECT_EQ(GameCommon::GetDirTypeByHitPos(tf, {0, 0, -5}), Dir_Type::Front_R);
    EXPECT_EQ(GameCommon::GetDirTypeByHitPos(tf, {0, 0, 5}), Dir_Type::Front_L);
    EXPECT_EQ(GameCommon::GetDirTypeByHitPos(tf, {-5, 0, 0.2f}), Dir_Type::Back);
}

TEST_F(GameCommonTest, DirTypeUsesTheGivenForward) {
    engine::Transform* tf = Character({0, 0, 0}, 0);
    // The second argument is the forward used, not the transform's own. Seen from +x, the
    // direction -z lies to the right; seen from the transform's +z it would be Back.
    EXPECT_EQ(GameCommon::DirType(tf, {1, 0, 0}, {0, 0, -1}), Dir_Type::Front_R);
    EXPECT_EQ(GameCommon::DirType(tf, {0, 0, 0}, {0, 0, -1}), Dir_Type::Front) << "zero forward: angle 0";
}

struct DirCase {
    Dir_Type type;
    Vector3 expected;  // in the character's frame, before scaling
};

TEST_F(GameCommonTest, DirectionVectorPerType) {
    engine::Transform* tf = Character({5, 1, 2}, 90);
    const DirCase cases[] = {
        {Dir_Type::Left, {-1, 0, 0}},    {Dir_Type::Right, {1, 0, 0}},    {Dir_Type::Front, {0, 0, 1}},
        {Dir_Type::Back, {0, 0, -1}},    {Dir_Type::Front_L, {-1, 0, 1}}, {Dir_Type::Front_R, {1, 0, 1}},
        {Dir_Type::Back_L, {-1, 0, -1}}, {Dir_Type::Back_R, {1, 0, -1}},
    };
    engine::LogCapture log;
    for (const DirCase& c : cases) {
        // Diagonals are scaled without being normalised, so Front_R at length 2 is 2 right plus 2
        // forward, about 2.828 long. The character's position is not part of the result for a
        // valid type.
        Vector3 want = (tf->right() * c.expected.x + tf->forward() * c.expected.z) * 2;
        Vector3 got = GameCommon::GetDirByDir_TypeAndTf(tf, c.type, 2);
        EXPECT_NEAR(Vector3::Distance(got, want), 0, 1e-4f) << static_cast<int>(c.type);
    }
    EXPECT_NEAR(GameCommon::GetDirByDir_TypeAndTf(tf, Dir_Type::Front_R, 2).magnitude(), 2.828f, 1e-3f);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);

    // A type without a direction, including a value outside the enumerators, logs an error and
    // returns the character's position rather than a zero vector.
    for (Dir_Type bad : {Dir_Type::None, Dir_Type::LastDir, static_cast<Dir_Type>(42)}) {
        log.Clear();
        Vector3 got = GameCommon::GetDirByDir_TypeAndTf(tf, bad, 2);
        EXPECT_NEAR(Vector3::Distance(got, tf->position()), 0, 1e-5f);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "当前没有这个方位"));
    }
}

TEST_F(GameCommonTest, RandomDirectionCoversLeftToBackR) {
    // The fixed seed makes the draws repeatable. Values within 1 to 8 and eight distinct ones
    // together show that both ends of the range can be drawn.
    engine::Random::InitState(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int d = static_cast<int>(GameCommon::GetRandDirType());
        ASSERT_GE(d, 1);
        ASSERT_LE(d, 8);
        seen.insert(d);
    }
    EXPECT_EQ(seen.size(), 8u);
}

TEST_F(GameCommonTest, ZeroQuaternionIsIdentity) {
    Vector3 v{1, 2, 3};
    EXPECT_NEAR(Vector3::Distance(GameCommon::ZeroQuaternion * v, v), 0, 1e-6f);
    // Rotating a vector cannot tell w = 1 from w = -1, as both leave it unchanged, so the sign is
    // checked separately.
    EXPECT_EQ(GameCommon::ZeroQuaternion.w, 1);
}

}  // namespace
