// Parallels at a distance and circles through two or three points.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "shapes.h"
#include "tangrel/tangrel.h"
#include "untouched_records.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct SegmentShift {
  const char* what;
  LINE line;
  double d;
  LPoint ps;
  LPoint pe;
};

// For non-vertical segments a positive d moves toward larger y, and for vertical segments toward
// larger x, whichever way the segment runs. For example, (0,0)->(10,10) with d = sqrt(2) moves
// both ends by (-1, 1), a step of length sqrt(2) at right angles to the segment.
TEST(ParallelTest, ShiftsSegmentsAlongTheirNormal) {
  const SegmentShift cases[] = {
      {"horizontal up", SegmentOf(0, 0, 10, 0), 2, {0, 2}, {10, 2}},
      {"horizontal down", SegmentOf(0, 0, 10, 0), -2, {0, -2}, {10, -2}},
      {"vertical to +x", SegmentOf(0, 0, 0, 10), 3, {3, 0}, {3, 10}},
      {"vertical to -x", SegmentOf(0, 10, 0, 0), -3, {-3, 10}, {-3, 0}},
      {"rising, up and left", SegmentOf(0, 0, 10, 10), std::sqrt(2.0), {-1, 1}, {9, 11}},
      {"falling, up and right", SegmentOf(0, 0, 10, -10), std::sqrt(2.0), {1, 1}, {11, -9}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    LINE out;
    ASSERT_TRUE(_sd(&out, &c.line, c.d));
    EXPECT_THAT(out.Ps, IsAt(c.ps.x, c.ps.y));
    EXPECT_THAT(out.Pe, IsAt(c.pe.x, c.pe.y));
    // The result stays a segment with both ends set, and its Vertical flag matches the source's.
    EXPECT_EQ(out.Segment, 1);
    EXPECT_EQ(out.EndsSet, 1);
    EXPECT_EQ(out.Vertical, c.line.Vertical);
  }
}

// Unbounded lines are judged by the distance _d_sslength reports between result and source. That
// distance must equal d including its sign, so no particular point on the result is pinned down.
TEST(ParallelTest, MovesUnboundedLinesBySignedDistance) {
  struct Case {
    const char* what;
    LINE line;
    double d;
    double expectedSigned;  // _d_sslength(out, line)
  };
  const Case cases[] = {
      {"x axis up", Horizontal(0), 2, 2},      {"y = 1 down", Horizontal(1), -3, -3},
      {"y = x up", SlopeLine(1, 0), 1.5, 1.5}, {"steep", SlopeLine(-7, 4), 2.5, 2.5},
      {"vertical right", VerticalAt(5), 2, 2}, {"vertical left", VerticalAt(5), -4, -4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    LINE out;
    ASSERT_TRUE(_sd(&out, &c.line, c.d));
    EXPECT_EQ(out.Segment, 0);
    EXPECT_EQ(out.Vertical, c.line.Vertical);
    EXPECT_NEAR(_d_sslength(&out, &c.line), c.expectedSigned, 1e-9);
  }
}

// Starting from UntouchedLine shows which fields _sd rewrites: Dir becomes 1 although the source
// had 0, while Name must still read "keep". Shifting y = x by sqrt(2) gives intercept 2, because
// the parallels y = x and y = x + c lie |c| / sqrt(2) apart.
TEST(ParallelTest, KeepsTheSlopeAndSetsDirOne) {
  LINE line = SlopeLine(1, 0);
  line.Dir = 0;
  LINE out = UntouchedLine();
  ASSERT_TRUE(_sd(&out, &line, std::sqrt(2.0)));
  EXPECT_DOUBLE_EQ(out.Slope, 1);
  EXPECT_NEAR(out.Intercept, 2, 1e-12);
  EXPECT_EQ(out.Dir, 1);
  EXPECT_STREQ(out.Name, "keep");
}

// For a vertical line B is 0, so its x is -C / A; shifting x = 5 by 2 must give 7.
TEST(ParallelTest, MovesAVerticalLineAlongX) {
  const LINE line = VerticalAt(5);
  LINE out;
  ASSERT_TRUE(_sd(&out, &line, 2));
  EXPECT_EQ(out.Vertical, 1);
  EXPECT_EQ(out.B, 0);
  EXPECT_DOUBLE_EQ(-out.C / out.A, 7);
}

// Only the return value is checked, so out may hold anything after a refusal. Line(0, 0, 1) has A
// = B = 0 and so no direction, and 1e308 + 1e308 overflows to infinity. For the 45-degree segment
// a shift of 1e308 adds about 7.07e307 to coordinates near 1.5e308, which passes the largest
// double.
TEST(ParallelTest, FailsWithoutAFiniteResult) {
  struct Case {
    const char* what;
    LINE line;
    double d;
  };
  const Case cases[] = {
      {"no equation", Line(0, 0, 1), 1},
      {"infinite distance", Horizontal(0), kInf},
      {"NaN distance", SlopeLine(2, 1), kNaN},
      {"overflowing x", VerticalAt(1e308), 1e308},
      {"overflowing segment", SegmentOf(0, 0, 1.5e308, 1.5e308), 1e308},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    LINE out;
    EXPECT_FALSE(_sd(&out, &c.line, c.d));
  }
}

struct ThreePoints {
  const char* what;
  LPoint p1, p2, p3;
  bool found;
  double cx, cy, r;
};

// Failed rows must leave out exactly as UntouchedCircle made it. The origin row puts all three
// points 5 from (0, 0). The far row puts them 10 from (1000, 1000), which checks precision when
// the coordinates are large compared with the radius. Collinear, repeated and non-finite points
// have no circle.
TEST(CircleThroughThreePointsTest, FindsCentreAndRadius) {
  const ThreePoints cases[] = {
      {"level first pair", {0, 0}, {2, 0}, {1, 1}, true, 1, 0, 1},
      {"vertical first pair", {0, 0}, {0, 2}, {1, 1}, true, 0, 1, 1},
      {"about the origin", {3, 4}, {-4, 3}, {0, -5}, true, 0, 0, 5},
      {"far from the origin", {1010, 1000}, {1000, 1010}, {990, 1000}, true, 1000, 1000, 10},
      {"collinear", {0, 0}, {1, 1}, {2, 2}, false, 0, 0, 0},
      {"two equal points", {0, 0}, {0, 0}, {1, 1}, false, 0, 0, 0},
      {"all equal", {2, 3}, {2, 3}, {2, 3}, false, 0, 0, 0},
      {"NaN point", {0, 0}, {2, 0}, {kNaN, 1}, false, 0, 0, 0},
      {"infinite point", {0, 0}, {kInf, 0}, {1, 1}, false, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CIRCLE out = UntouchedCircle();
    ASSERT_EQ(_ppp(&out, &c.p1, &c.p2, &c.p3), c.found);
    if (!c.found) {
      EXPECT_THAT(out, IsUntouchedCircle());
      continue;
    }
    EXPECT_NEAR(out.cx, c.cx, 1e-9);
    EXPECT_NEAR(out.cy, c.cy, 1e-9);
    EXPECT_NEAR(out.R, c.r, 1e-9);
    // On success Dir is set to 1 and Name keeps its old value.
    EXPECT_EQ(out.Dir, 1);
    EXPECT_STREQ(out.Name, "keep");
  }
}

struct TwoPointsAndRadius {
  const char* what;
  LPoint p1, p2;
  double r;
  bool found;
  double cx, cy;
};

// A positive radius puts the centre left of the direction p1 -> p2, and a negative one puts it
// right. For (0,0) -> (10,0) with r = 13 the centre lies on the perpendicular through the midpoint
// (5, 0), at sqrt(13^2 - 5^2) = 12 from it, giving (5, 12); r = -13 gives (5, -12). These inputs
// fail: |r| below half the chord (4 < 5, 4.9 < 5), zero r, equal points, non-finite r, or a 2e308
// chord that overflows.
TEST(CircleThroughTwoPointsTest, PutsTheCentreLeftForPositiveRadius) {
  const TwoPointsAndRadius cases[] = {
      {"diameter", {0, 0}, {10, 0}, 5, true, 5, 0},
      {"left of +x", {0, 0}, {10, 0}, 13, true, 5, 12},
      {"right of +x", {0, 0}, {10, 0}, -13, true, 5, -12},
      {"left of -x", {10, 0}, {0, 0}, 13, true, 5, -12},
      {"right of -x", {10, 0}, {0, 0}, -13, true, 5, 12},
      {"left of +y", {0, 0}, {0, 10}, 13, true, -12, 5},
      {"right of +y", {0, 0}, {0, 10}, -13, true, 12, 5},
      {"left of -y", {0, 10}, {0, 0}, 13, true, 12, 5},
      {"right of -y", {0, 10}, {0, 0}, -13, true, -12, 5},
      {"oblique diameter", {0, 0}, {6, 8}, 5, true, 3, 4},
      {"radius too small", {0, 0}, {10, 0}, 4, false, 0, 0},
      {"radius too small, oblique", {0, 0}, {6, 8}, -4.9, false, 0, 0},
      {"zero radius", {0, 0}, {10, 0}, 0, false, 0, 0},
      {"zero radius, oblique", {0, 0}, {6, 8}, 0, false, 0, 0},
      {"equal points", {2, 3}, {2, 3}, 5, false, 0, 0},
      {"equal points, zero radius", {2, 3}, {2, 3}, 0, false, 0, 0},
      {"infinite radius", {0, 0}, {6, 8}, kInf, false, 0, 0},
      {"NaN radius", {0, 0}, {10, 0}, kNaN, false, 0, 0},
      {"overflowing chord", {-1e308, 0}, {1e308, 0}, 1e308, false, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CIRCLE out = UntouchedCircle();
    ASSERT_EQ(_prpr(&out, &c.p1, &c.p2, c.r), c.found);
    if (!c.found) {
      EXPECT_THAT(out, IsUntouchedCircle());
      continue;
    }
    EXPECT_NEAR(out.cx, c.cx, 1e-9);
    EXPECT_NEAR(out.cy, c.cy, 1e-9);
    // R is compared exactly: the signed radius is stored as given, not as its absolute value.
    EXPECT_EQ(out.R, c.r);
    EXPECT_EQ(out.Dir, 1);
    // Both points lie on the circle, and the short arc p1 -> p2 runs counter-clockwise for r > 0.
    EXPECT_NEAR(std::hypot(c.p1.x - out.cx, c.p1.y - out.cy), std::fabs(c.r), 1e-9);
    EXPECT_NEAR(std::hypot(c.p2.x - out.cx, c.p2.y - out.cy), std::fabs(c.r), 1e-9);
    // turn is the cross product of the two radius vectors. It is positive when p1 -> p2 turns
    // counter-clockwise about the centre.
    const double turn =
        (c.p1.x - out.cx) * (c.p2.y - out.cy) - (c.p1.y - out.cy) * (c.p2.x - out.cx);
    // For a diameter the two vectors point in opposite directions and turn is zero, so neither
    // side can be checked.
    if (turn != 0) {
      EXPECT_EQ(turn > 0, c.r > 0);
    }
  }
}

}  // namespace
