// Equal divisions of segments and arcs.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "shapes.h"
#include "tangrel/tangrel.h"

namespace {

using testing::Each;

constexpr double kInf = std::numeric_limits<double>::infinity();

// Builds a circle with both ends set and its Arc flag on. _dividc accepts this form, while a
// CIRCLE built by the constructor alone is refused below.
CIRCLE ArcOf(double cx, double cy, double r, LPoint ps, LPoint pe) {
  CIRCLE c(cx, cy, r);
  SetCircleEnds(&c, ps, pe);
  SetCircleArc(&c, 1);
  return c;
}

// n points cut the segment into n equal steps starting at Ps, so Pe itself is not among them: 10 /
// 4 = 2.5 gives x = 0, 2.5, 5 and 7.5. z and Name keep their old values, so only x and y are
// written.
TEST(DivideSegmentTest, WritesXAndYOfEqualSteps) {
  const LINE l = SegmentOf(0, 0, 10, 0);
  LPoint pts[4] = {Untouched(), Untouched(), Untouched(), Untouched()};
  ASSERT_TRUE(_dividl(&l, 4, pts));
  const double xs[] = {0, 2.5, 5, 7.5};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_THAT(pts[i], IsAt(xs[i], 0));
    EXPECT_EQ(pts[i].z, 7);
    EXPECT_STREQ(pts[i].Name, "keep");
  }
}

// From (3, 9) to (0, 3) in three steps, each step is (-1, -2), giving (3,9), (2,7) and (1,5).
TEST(DivideSegmentTest, RunsFromStartToEndWhateverTheDirection) {
  const LINE l = SegmentOf(3, 9, 0, 3);
  LPoint pts[3];
  ASSERT_TRUE(_dividl(&l, 3, pts));
  EXPECT_THAT(pts[0], IsAt(3, 9));
  EXPECT_THAT(pts[1], IsAt(2, 7));
  EXPECT_THAT(pts[2], IsAt(1, 5));
}

// The counter-clockwise sweep from start to end is split into n equal angles, with the first point
// at the start. An arc from 90 to -90 degrees sweeps 180 because the end wraps to 270, giving
// points at 90 and 180. On the arc about (5, 5) the ends lie at 90 and 270 degrees, so four points
// step by 45.
TEST(DivideArcTest, GivesPointsFromTheStartCounterClockwise) {
  struct Case {
    const char* what;
    CIRCLE arc;
    int n;
    std::vector<double> degrees;
  };
  const Case cases[] = {
      {"quarter", ArcOf(0, 0, 1, LPoint(1, 0), LPoint(0, 1)), 3, {0, 30, 60}},
      {"left half, end angle wraps", ArcOf(0, 0, 1, LPoint(0, 1), LPoint(0, -1)), 2, {90, 180}},
      {"across 180, off centre",
       ArcOf(5, 5, 2, LPoint(5, 7), LPoint(5, 3)),
       4,
       {90, 135, 180, 225}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<LPoint> pts(c.n, Untouched());
    for (auto& p : pts) {
      // Non-default numbers show that No and SubNo survive the overwrite.
      p.No = 5;
      p.SubNo = 6;
    }
    ASSERT_TRUE(_dividc(&c.arc, c.n, pts.data()));
    for (int i = 0; i < c.n; ++i) {
      SCOPED_TRACE(i);
      const double a = c.degrees[i] * std::numbers::pi / 180;
      EXPECT_NEAR(pts[i].x, c.arc.cx + c.arc.R * std::cos(a), 1e-9);
      EXPECT_NEAR(pts[i].y, c.arc.cy + c.arc.R * std::sin(a), 1e-9);
      // Each point is a copy of a fresh point: empty name, type 1000, z 0, own numbers.
      EXPECT_STREQ(pts[i].Name, "");
      EXPECT_EQ(pts[i].ObjType, 1000);
      EXPECT_EQ(pts[i].z, 0);
      EXPECT_EQ(pts[i].No, 5);
      EXPECT_EQ(pts[i].SubNo, 6);
    }
  }
}

// Lambdas without capture convert to the plain function pointer in Case, which is why the shapes
// they use are static. n of 0 or below returns true yet writes nothing. The unbounded line, the
// full circle, the 2e308-long segment and the infinite radius return false, and they also write
// nothing.
TEST(DivisionTest, WritesNothingWhenRefusedOrAskedForNoPoints) {
  struct Case {
    const char* what;
    bool (*divide)(int n, LPoint* pts);
    int n;
    bool result;
  };
  static const LINE segment = SegmentOf(0, 0, 10, 0);
  static const LINE unbounded = Through(0, 0, 10, 0);
  static const CIRCLE arc = ArcOf(0, 0, 1, LPoint(1, 0), LPoint(0, 1));
  static const CIRCLE full(0, 0, 1);
  static const LINE too_long = SegmentOf(-1e308, 0, 1e308, 0);
  static const CIRCLE endless = ArcOf(0, 0, kInf, LPoint(1, 0), LPoint(0, 1));
  const Case cases[] = {
      {"line without Segment", [](int n, LPoint* p) { return _dividl(&unbounded, n, p); }, 3,
       false},
      {"circle without Arc", [](int n, LPoint* p) { return _dividc(&full, n, p); }, 3, false},
      {"segment, n = 0", [](int n, LPoint* p) { return _dividl(&segment, n, p); }, 0, true},
      {"segment, n < 0", [](int n, LPoint* p) { return _dividl(&segment, n, p); }, -2, true},
      {"arc, n = 0", [](int n, LPoint* p) { return _dividc(&arc, n, p); }, 0, true},
      {"steps overflow", [](int n, LPoint* p) { return _dividl(&too_long, n, p); }, 3, false},
      {"infinite radius", [](int n, LPoint* p) { return _dividc(&endless, n, p); }, 3, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    LPoint pts[3] = {Untouched(), Untouched(), Untouched()};
    EXPECT_EQ(c.divide(c.n, pts), c.result);
    EXPECT_THAT(pts, Each(IsUntouched()));
  }
}

}  // namespace
