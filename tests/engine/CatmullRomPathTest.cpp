#include "engine/CatmullRomPath.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace engine {
namespace {

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Uneven spacing, a sharp turn and depth, with coordinates that do not round trip through the cubic.
const std::vector<Vec3> kWinding{{-2.37f, 1.11f, 0.3f},
                                 {0.41f, 3.9f, -1.7f},
                                 {1.13f, -0.77f, 2.9f},
                                 {4.6f, 0.05f, 0.1f},
                                 {4.9f, 2.2f, -0.6f}};

TEST(CatmullRomPathTest, SegmentsStartAndEndExactlyOnTheWaypoints) {
    const CatmullRomPath path(kWinding);
    ASSERT_EQ(path.SegmentCount(), kWinding.size() - 1);
    for (std::size_t segment = 0; segment < path.SegmentCount(); ++segment) {
        EXPECT_EQ(path.PointOnSegment(segment, 0), kWinding[segment]) << segment;
        EXPECT_EQ(path.PointOnSegment(segment, 1), kWinding[segment + 1]) << segment;
    }
}

// Values of the textbook cubic 0.5 * (2p1 + (p2 - p0)u + (2p0 - 5p1 + 4p2 - p3)u^2 + (3p1 - p0 - 3p2 +
// p3)u^3), with the end waypoints doubled as outer control points.
TEST(CatmullRomPathTest, SegmentsFollowTheUniformCubic) {
    const CatmullRomPath path({{0, 0, 0}, {1, 2, 0}, {3, 3, 1}, {4, 0, 1}});
    struct Case {
        std::size_t segment;
        float u;
        Vec3 expected;
    };
    const Case cases[] = {
        {1, 0.5f, {2, 2.8125f, 0.5f}},
        {1, 0.25f, {1.453125f, 2.4140625f, 0.203125f}},
        {0, 0.5f, {0.375f, 0.9375f, -0.0625f}},  // first segment: p0 is p1
        {2, 0.5f, {3.625f, 1.5625f, 1.0625f}},   // last segment: p3 is p2
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "segment " << c.segment << " u " << c.u);
        ExpectNear(path.PointOnSegment(c.segment, c.u), c.expected, 1e-6f);
    }
}

TEST(CatmullRomPathTest, PassesThroughEveryWaypointAtItsDistance) {
    const CatmullRomPath path(kWinding);
    EXPECT_EQ(path.DistanceAtWaypoint(0), 0.0f);
    EXPECT_EQ(path.DistanceAtWaypoint(kWinding.size() - 1), path.Length());
    for (std::size_t i = 0; i < kWinding.size(); ++i) {
        SCOPED_TRACE(i);
        if (i > 0) {
            EXPECT_GT(path.DistanceAtWaypoint(i), path.DistanceAtWaypoint(i - 1));
        }
        ExpectNear(path.PointAt(path.DistanceAtWaypoint(i) / path.Length()), kWinding[i], 1e-4f);
    }
}

TEST(CatmullRomPathTest, EndsAreExact) {
    const CatmullRomPath path(kWinding);
    EXPECT_EQ(path.PointAt(0), kWinding.front());
    EXPECT_EQ(path.PointAt(1), kWinding.back());
    EXPECT_EQ(path.PointAt(-0.3f), kWinding.front());
    EXPECT_EQ(path.PointAt(1.7f), kWinding.back());
}

TEST(CatmullRomPathTest, TwoPointPathIsAStraightLineTravelledLinearly) {
    const Vec3 a{1, 2, 3}, b{4, 6, 15};  // 13 apart
    const CatmullRomPath path({a, b});
    EXPECT_NEAR(path.Length(), 13.0f, 1e-5f);
    for (int i = 0; i <= 100; ++i) {
        const float t = i / 100.0f;
        SCOPED_TRACE(t);
        ExpectNear(path.PointAt(t), Lerp(a, b, t), 1e-4f);
    }
}

TEST(CatmullRomPathTest, EvenlySpacedCollinearPathHasExactLength) {
    const CatmullRomPath path({{0, 0, 0}, {0, 2, 0}, {0, 4, 0}, {0, 6, 0}}, 7);
    EXPECT_NEAR(path.Length(), 6.0f, 1e-5f);
    EXPECT_NEAR(path.DistanceAtWaypoint(1), 2.0f, 1e-5f);
    ExpectNear(path.PointAt(0.25f), {0, 1.5f, 0}, 1e-4f);
}

// Equal steps of t cover equal distances along a curve too, not only on the table's samples.
TEST(CatmullRomPathTest, SpeedIsConstantAlongACurve) {
    const CatmullRomPath path(kWinding);
    constexpr int kSteps = 997;  // not a multiple of the table, so steps fall inside its intervals
    const float expected = path.Length() / kSteps;
    Vec3 previous = path.PointAt(0);
    for (int i = 1; i <= kSteps; ++i) {
        const Vec3 point = path.PointAt(static_cast<float>(i) / kSteps);
        ASSERT_NEAR((point - previous).Length(), expected, expected * 0.002f) << "step " << i;
        previous = point;
    }
}

// Measured against a polyline of many short chords, which tends to the arc length from below.
TEST(CatmullRomPathTest, LengthIsTheArcLength) {
    const CatmullRomPath path(kWinding);
    double polyline = 0;
    constexpr int kChords = 20000;
    for (std::size_t segment = 0; segment < path.SegmentCount(); ++segment) {
        Vec3 previous = path.PointOnSegment(segment, 0);
        for (int i = 1; i <= kChords; ++i) {
            const Vec3 point = path.PointOnSegment(segment, static_cast<float>(i) / kChords);
            polyline += (point - previous).Length();
            previous = point;
        }
    }
    EXPECT_EQ(path.Subdivisions(), CatmullRomPath::kDefaultSubdivisions);
    EXPECT_NEAR(path.Length(), polyline, polyline * 1e-5);
    // Even one subdivision a segment measures the same curve closely.
    EXPECT_NEAR(CatmullRomPath(kWinding, 1).Length(), polyline, polyline * 1e-2);
}

TEST(CatmullRomPathTest, RejectsTooFewWaypointsOrNoSubdivisions) {
    EXPECT_THROW(CatmullRomPath({}), std::invalid_argument);
    EXPECT_THROW(CatmullRomPath({{1, 2, 3}}), std::invalid_argument);
    EXPECT_THROW(CatmullRomPath({{0, 0, 0}, {1, 0, 0}}, 0), std::invalid_argument);
}

TEST(CatmullRomPathTest, PathOfOnePlaceStaysThere) {
    const Vec3 p{2, -1, 0.5f};
    const CatmullRomPath path({p, p, p});
    EXPECT_NEAR(path.Length(), 0.0f, 1e-5f);
    for (float t : {0.0f, 0.3f, 1.0f}) ExpectNear(path.PointAt(t), p, 1e-5f);
}

}  // namespace
}  // namespace engine
