/*
 * Checks the cursor that an agent moves along a polyline path: snapping it to a nearby point,
 * pushing it ahead to a circle, and reading back position, segment, tangent and remaining
 * distance. The cursor keeps its place between calls and both kinds of move start from there, so
 * the outcome depends on the calls before. Most cases run on an elbow of two 10 m legs, which
 * keeps the expected numbers easy to work out.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/navagent/PathInterpolator.h"

using engine::PathInterpolator;
using engine::Vector3;

namespace {

// Ten along x, then ten along z: 20 in all.
const std::vector<Vector3> kElbow = {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}};

void ExpectNear(const Vector3& actual, const Vector3& expected, const char* what) {
    EXPECT_NEAR((actual - expected).magnitude(), 0, 1e-3f)
        << what << ": at " << actual.x << ", " << actual.y << ", " << actual.z;
}

// Remaining distance is measured along the path: (4, 0, 1) snaps to (4, 0, 0), leaving 6 on the
// first leg and 10 on the second, 16 in all. Points beyond either end clamp to that end.
TEST(PathInterpolatorTest, FindsTheLocallyNearestPointOnItsWay) {
    struct Case {
        const char* what;
        Vector3 point;
        Vector3 at;
        int segment;
        float remaining;
    } cases[] = {
        {"beside the first leg", {4, 0, 1}, {4, 0, 0}, 0, 16},
        {"beside the second leg", {11, 0, 6}, {10, 0, 6}, 1, 4},
        {"before the start", {-3, 0, 0}, {0, 0, 0}, 0, 20},
        {"past the end", {10, 0, 30}, {10, 0, 10}, 1, 0},
    };
    for (const Case& c : cases) {
        // A fresh interpolator for each case, since the search begins at the current segment and
        // an earlier case would shift it.
        PathInterpolator p;
        p.SetPath(kElbow);
        p.MoveToLocallyClosestPoint(c.point);
        ExpectNear(p.position(), c.at, c.what);
        EXPECT_EQ(p.segmentIndex(), c.segment) << c.what;
        EXPECT_NEAR(p.remainingDistance(), c.remaining, 1e-3f) << c.what;
    }
}

// A U-turn: the last leg passes nearer, but the search stops once the legs get farther away.
TEST(PathInterpolatorTest, TheSearchIsLocalAndCanGoBack) {
    PathInterpolator p;
    p.SetPath({{0, 0, 0}, {10, 0, 0}, {10, 0, 5}, {0, 0, 5}});
    // The distance is 4 to the first leg, 9 to the second and 1 to the last. The rise from 4 to 9
    // ends the search before the last leg is tried.
    p.MoveToLocallyClosestPoint({1, 0, 4});
    ExpectNear(p.position(), {1, 0, 0}, "stays on the first leg");

    p.MoveToLocallyClosestPoint({9, 0, 6});  // each leg on is nearer
    EXPECT_EQ(p.segmentIndex(), 2);
    p.MoveToLocallyClosestPoint({10.5f, 0, 1});
    ExpectNear(p.position(), {10, 0, 1}, "back to the second leg");
    // The flags allow going back but not forwards, so the cursor stays on segment 1 although
    // segment 2 is only 1 m from the point.
    p.MoveToLocallyClosestPoint({5, 0, 6}, false, true);
    EXPECT_EQ(p.segmentIndex(), 1) << "forwards not allowed";
    p.MoveToLocallyClosestPoint({5, 0, 6});
    EXPECT_EQ(p.segmentIndex(), 2);
}

TEST(PathInterpolatorTest, LooksAheadToTheCircleAroundTheAgent) {
    struct Case {
        const char* what;
        Vector3 center;
        float radius;
        Vector3 at;
    } cases[] = {
        {"within the first leg", {0, 0, 0}, 2, {2, 0, 0}},
        {"round the corner", {0, 0, 0}, 12, {10, 0, std::sqrt(44.0f)}},
        {"the whole path inside", {0, 0, 0}, 15, {10, 0, 10}},
        {"height does not count", {0, 50, 0}, 2, {2, 0, 0}},
    };
    // Round the corner, the second leg has x = 10, so a radius of 12 meets it at z = sqrt(144 -
    // 100), about 6.63. The path's end is about 14.14 from the centre, so a radius of 15 encloses
    // everything and the cursor goes to the end.
    for (const Case& c : cases) {
        PathInterpolator p;
        p.SetPath(kElbow);
        p.MoveToCircleIntersection2D(c.center, c.radius);
        ExpectNear(p.position(), c.at, c.what);
    }
    PathInterpolator p;
    p.SetPath(kElbow);
    p.MoveToLocallyClosestPoint({6, 0, 0});
    p.MoveToCircleIntersection2D({0, 0, 0}, 2);
    ExpectNear(p.position(), {6, 0, 0}, "a circle behind does not move it back");
}

TEST(PathInterpolatorTest, DegeneratePathsStaySound) {
    PathInterpolator p;
    EXPECT_FALSE(p.valid());
    EXPECT_TRUE(std::isinf(p.remainingDistance()));
    std::vector<Vector3> rest;
    p.GetRemainingPath(rest);
    EXPECT_TRUE(rest.empty());
    // With no path set, both moves must simply return.
    p.MoveToCircleIntersection2D({0, 0, 0}, 1);
    p.MoveToLocallyClosestPoint({0, 0, 0});

    // A segment of zero length has no direction: the tangent must come out as zero rather than as
    // a division by zero.
    p.SetPath({{3, 0, 3}, {3, 0, 3}});  // one point, twice
    ASSERT_TRUE(p.valid());
    p.MoveToLocallyClosestPoint({0, 0, 0});
    p.MoveToCircleIntersection2D({0, 0, 0}, 1);
    ExpectNear(p.position(), {3, 0, 3}, "the only point");
    EXPECT_FLOAT_EQ(p.remainingDistance(), 0);
    EXPECT_EQ(p.tangent(), Vector3::zero());

    p.SetPath(kElbow);
    p.MoveToLocallyClosestPoint({5, 0, 0});
    p.GetRemainingPath(rest);
    // The current position, the corner still ahead, and the end; the start already passed is left
    // out.
    ASSERT_EQ(rest.size(), 3u);
    ExpectNear(rest[0], {5, 0, 0}, "from where it is");
    ExpectNear(rest[2], {10, 0, 10}, "to the end");
}

}  // namespace
