/*
 * Checks how points become a path and how an object travels along it. The plain tests build a Path
 * directly and query it by a fraction from 0 to 1. The fixture tests start path tweens, advance
 * the world at 60 frames a second, then read the transform and the callback journal. One bent set
 * of points serves both kinds: whole when a Path is built, without its first point when the
 * object's own position supplies the start.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "TweenFixture.h"
#include "platform/tween/Path.h"

namespace sw::tween {
namespace {

using test::TweenTest;

const std::vector<Vector3> kBend = {{0, 0, 0}, {4, 0, 0}, {6, 2, 3}, {6, 5, 8}, {2, 6, 10}};

float AngleBetween(Vector3 a, Vector3 b) {
    // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN, so
    // it is clamped first.
    const float c = Vector3::Dot(a.Normalized(), b.Normalized());
    return std::acos(std::clamp(c, -1.0f, 1.0f)) * kRad2Deg;
}

TEST(Paths, CatmullRomPassesThroughEveryPointAndCurvesBetween) {
    Path path;
    path.Build(kBend, PathType::CatmullRom, 10);
    for (int k = 0; k < path.PointCount(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(Vector3::ApproxEqual(path.PointAt(path.FractionAtPoint(k)),
                                         kBend[static_cast<size_t>(k)], 1e-4f));
    }
    // Halfway between the second and third points the curve bows off the straight line.
    const float mid = (path.FractionAtPoint(1) + path.FractionAtPoint(2)) / 2;
    // The chord's middle is (5, 1, 1.5); a path that merely joined the points would pass through
    // it.
    const Vector3 chordMid = Vector3::Lerp(kBend[1], kBend[2], 0.5f);
    EXPECT_GT(Vector3::Distance(path.PointAt(mid), chordMid), 0.05f);
    // A curve is longer than its straight segments.
    Path straight;
    straight.Build(kBend, PathType::Linear, 10);
    EXPECT_GT(path.Length(), straight.Length());
}

TEST(Paths, StraightPathsAreExactAndTravelAtConstantSpeed) {
    Path path;
    path.Build(std::vector<Vector3>{{0, 0, 0}, {0, 0, 0}, {6, 0, 0}, {6, 0, 4}}, PathType::Linear,
               10);
    EXPECT_FLOAT_EQ(path.Length(), 10);  // the repeated first point adds an empty segment
    EXPECT_EQ(path.PointAt(0), (Vector3{0, 0, 0}));
    // 0.3 of 10 units is 3 along X. Below, 0.8 is 8 units: the 6 along X, then 2 along Z.
    EXPECT_TRUE(Vector3::ApproxEqual(path.PointAt(0.3f), {3, 0, 0}));
    EXPECT_TRUE(Vector3::ApproxEqual(path.PointAt(0.8f), {6, 0, 2}));
    EXPECT_EQ(path.PointAt(1), (Vector3{6, 0, 4}));
    EXPECT_FLOAT_EQ(path.FractionAtPoint(2), 0.6f);

    // With one point the length is zero, so no fraction can be measured out, yet the point itself
    // must come back.
    Path single;
    single.Build(std::vector<Vector3>{{1, 2, 3}}, PathType::CatmullRom, 10);
    EXPECT_EQ(single.Length(), 0);
    EXPECT_EQ(single.PointAt(0.5f), (Vector3{1, 2, 3}));
}

TEST_F(TweenTest, APathTweenRunsThroughItsWaypointsFromWhereTheObjectIs) {
    Transform& t = Make();
    t.SetPosition(kBend[0]);
    const std::vector<Vector3> waypoints(kBend.begin() + 1, kBend.end());
    DOPath(t, waypoints, 3, PathType::CatmullRom)
        .SetEase(Ease::Linear)
        .OnComplete(NoteFrame("done"));
    std::vector<float> nearest(waypoints.size(), 1e9f);
    // Three seconds are 180 frames; the 20 extra show that the object stays on the last point and
    // completes once.
    for (int frame = 0; frame < 200; ++frame) {
        Step();
        for (size_t k = 0; k < waypoints.size(); ++k)
            nearest[k] = std::min(nearest[k], Vector3::Distance(t.position(), waypoints[k]));
    }
    // Frames are about 0.1 units apart along this path, so each point is passed within half that.
    for (float d : nearest)
        EXPECT_LT(d, 0.06f);
    EXPECT_EQ(t.position(), kBend.back());
    EXPECT_EQ(journal, (test::Journal{"done@180"}));
}

TEST_F(TweenTest, ASpeedBasedPathTakesItsLengthOverItsSpeed) {
    Transform& t = Make();
    const std::vector<Vector3> points = {{0, 0, 0}, {6, 0, 0}, {6, 0, 4}};  // 10 units long
    t.SetPosition(points[0]);  // placed on the first point, as cars are before they park
    Tween move = DOPath(t, points, 2, PathType::Linear)
                     .SetSpeedBased()
                     .SetEase(Ease::Linear)
                     .OnComplete(Note("done"));
    // The duration is read after a frame has played, when the start and so the length are known:
    // 10 units at 2 a second is 5 s.
    Step();
    EXPECT_DOUBLE_EQ(move.Duration(), 5.0);
    StepSeconds(2.5);
    // One frame plus 2.5 s at 2 units a second is 5 + 2/60 units, still on the first leg.
    EXPECT_TRUE(Vector3::ApproxEqual(t.position(), {5.0f + 2.0f / 60, 0, 0}, 1e-3f));
    StepSeconds(2.4);
    EXPECT_TRUE(journal.empty());
    // The clock goes from 4.92 s to 5.02 s here, across the end at 5 s.
    StepSeconds(0.1);
    EXPECT_EQ(journal, (test::Journal{"done"}));
}

TEST_F(TweenTest, ALocalPathMovesInItsParentsSpace) {
    Transform& parent = Make("parent");
    parent.SetPosition({100, 0, 0});
    parent.SetEulerAngles({0, 90, 0});  // the parent's +Z is the world's +X
    Transform& t = Make();
    t.SetParent(&parent, false);
    const std::vector<Vector3> points = {{0, 0, 5}};
    DOLocalPath(t, points, 0.5f).SetLookAt(0.05f);
    StepSeconds(0.25);
    // Facing must be set in the parent's space too: local +Z comes out as world +X. Applied as a
    // world direction, it would fail both checks.
    EXPECT_TRUE(Vector3::ApproxEqual(t.localRotation() * Vector3::Forward(), {0, 0, 1}, 1e-3f));
    EXPECT_TRUE(Vector3::ApproxEqual(t.forward(), {1, 0, 0}, 1e-3f));
    StepSeconds(0.5);
    EXPECT_EQ(t.localPosition(), (Vector3{0, 0, 5}));
    EXPECT_TRUE(Vector3::ApproxEqual(t.position(), {105, 0, 0}, 1e-3f));
}

TEST_F(TweenTest, LookAheadFacesAlongThePathOrBackwards) {
    const std::vector<Vector3> line = {{10, 0, 0}};
    Transform& ahead = Make("ahead");
    Transform& back = Make("back");
    DOPath(ahead, line, 1).SetLookAt(0.01f);
    DOPath(back, line, 1).SetLookAt(0.01f, true);  // reversing in: the rear leads
    StepSeconds(0.5);
    EXPECT_TRUE(Vector3::ApproxEqual(ahead.forward(), {1, 0, 0}, 1e-3f));
    EXPECT_TRUE(Vector3::ApproxEqual(back.forward(), {-1, 0, 0}, 1e-3f));
    // Pitching over backwards would also point forward at -X, but upside down; this demands a turn
    // about the vertical.
    EXPECT_TRUE(Vector3::ApproxEqual(back.up(), {0, 1, 0}, 1e-3f));

    // On a curve it turns with the path: it faces the way it is moving.
    Transform& car = Make("car");
    const std::vector<Vector3> bend(kBend.begin() + 1, kBend.end());
    DOPath(car, bend, 4, PathType::CatmullRom).SetEase(Ease::Linear).SetLookAt(0.02f);
    for (int frame = 0; frame < 230; ++frame) {
        // Taken before the step, so that the difference below is this frame's own travel.
        const Vector3 before = car.position();
        Step();
        if (frame < 5)
            continue;
        SCOPED_TRACE(frame);
        // Facing looks ahead while the travel lies behind, so on a bend the two differ by a few
        // degrees.
        EXPECT_LT(AngleBetween(car.forward(), car.position() - before), 12.0f);
    }
}

}  // namespace
}  // namespace sw::tween
