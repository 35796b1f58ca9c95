// Fillets between two lines and chamfers between lines and circles.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>
#include <random>

#include "shapes.h"
#include "tangrel/tangrel.h"
#include "two_line_circles.h"
#include "untouched_records.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The chamfer line o joins a and b as a segment.
void ExpectSegment(const LINE& o, const LPoint& a, const LPoint& b) {
  // Dir 1 with Ps = a and Pe = b fixes the chamfer's direction from the first point to the second.
  EXPECT_EQ(o.Segment, 1);
  EXPECT_EQ(o.EndsSet, 1);
  EXPECT_EQ(o.Dir, 1);
  EXPECT_THAT(o.Ps, IsAt(a.x, a.y));
  EXPECT_THAT(o.Pe, IsAt(b.x, b.y));
}

// Each row gives two lines, the radius, the expected centre and the two touching points. For
// unbounded lines the side follows Dir: Dir 1 on both axes gives centre (2, -2), and Dir 0 on both
// gives (-2, 2). Segments instead pick the quadrant they lie in. For y = x and y = -x with r =
// sqrt(2), the centre is (2, 0), since 2 / sqrt(2) = sqrt(2) from each line, and it touches at (1,
// 1) and (1, -1).
TEST(FilletTest, PutsTheArcOnTheSidesThatFit) {
  const TwoLineCircleCase cases[] = {
      {"unbounded axes: below the x axis, right of the y axis",
       Horizontal(0),
       VerticalAt(0),
       2,
       {2, -2},
       {2, 0},
       {0, -2}},
      {"unbounded axes, Dir 0: above and left",
       WithDir(Horizontal(0), 0),
       WithDir(VerticalAt(0), 0),
       2,
       {-2, 2},
       {-2, 0},
       {0, 2}},
      {"segments in the first quadrant",
       SegmentOf(0, 0, 10, 0),
       SegmentOf(0, 0, 0, 10),
       2,
       {2, 2},
       {2, 0},
       {0, 2}},
      {"segments in the third quadrant",
       SegmentOf(0, 0, -10, 0),
       SegmentOf(0, 0, 0, -10),
       2,
       {-2, -2},
       {-2, 0},
       {0, -2}},
      {"segments in the second quadrant",
       SegmentOf(-10, 0, 0, 0),
       SegmentOf(0, 10, 0, 0),
       2,
       {-2, 2},
       {-2, 0},
       {0, 2}},
      {"sloped segments",
       SegmentOf(0, 0, 10, 10),
       SegmentOf(0, 0, 10, -10),
       std::sqrt(2.0),
       {2, 0},
       {1, 1},
       {1, -1}},
  };
  ExpectTwoLineCircles(_rchanf, cases);
}

// t1's ObjType is set to 1001 so that reading 1000 afterwards proves the point was overwritten.
// Both touching points must come back with an empty name and z 0.
TEST(FilletTest, TouchingPointsAreFreshPoints) {
  const LINE l1 = Horizontal(0);
  const LINE l2 = VerticalAt(0);
  CIRCLE out;
  LPoint t1 = Untouched();
  LPoint t2 = Untouched();
  t1.ObjType = 1001;
  ASSERT_TRUE(_rchanf(&out, &t1, &t2, &l1, &l2, 2));
  for (const LPoint& t : {t1, t2}) {
    EXPECT_STREQ(t.Name, "");
    EXPECT_EQ(t.ObjType, 1000);
    EXPECT_EQ(t.z, 0);
  }
}

// A refused fillet must leave the circle and both touching points as they were. For the short
// segments, a radius of 2 would touch at (2, 0) and (0, 2), which lie past the ends of the
// unit-long segments.
TEST(FilletTest, FailsCleanlyWhenNoFilletFits) {
  struct Case {
    const char* what;
    LINE l1, l2;
    double r;
  };
  const Case cases[] = {
      {"parallel", Horizontal(0), Horizontal(5), 1},
      {"both vertical", VerticalAt(0), VerticalAt(5), 1},
      {"segments too short", SegmentOf(0, 0, 1, 0), SegmentOf(0, 0, 0, 1), 2},
      {"no equation", Line(0, 0, 1), Horizontal(0), 1},
      {"NaN radius", Horizontal(0), VerticalAt(0), kNaN},
      // The centre lands a few 1e-9 beyond the radius from the vertical line: the line is taken
      // as touching, but its cut with the fillet has a negative discriminant.
      {"touching point lost to rounding", Horizontal(0), VerticalAt(123456789.123), 777.7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CIRCLE out = UntouchedCircle();
    LPoint t1 = Untouched();
    LPoint t2 = Untouched();
    EXPECT_FALSE(_rchanf(&out, &t1, &t2, &c.l1, &c.l2, c.r));
    EXPECT_THAT(out, IsUntouchedCircle());
    EXPECT_THAT(t1, IsUntouched());
    EXPECT_THAT(t2, IsUntouched());
  }
}

// Runs 300 random corners from a fixed seed of 7, so every run repeats. The exponent 1 + 2.5 * (u
// + 1) lies in [1, 6), so scale runs from 10 up to 1e6 and the tolerance 1e-6 * scale stays
// relative to it. Each call must either refuse and write nothing, or return touching points that
// lie on their lines and at distance r from the centre.
TEST(FilletTest, EitherTouchesBothLinesOrWritesNothing) {
  std::mt19937 random(7);
  std::uniform_real_distribution<double> unit(-1, 1);
  for (int i = 0; i < 300; ++i) {
    const double scale = std::pow(10, 1 + 2.5 * (unit(random) + 1));
    const LPoint corner(unit(random) * scale, unit(random) * scale);
    const LINE l1 = Through(corner.x, corner.y, unit(random) * scale, unit(random) * scale);
    const LINE l2 = Through(corner.x, corner.y, unit(random) * scale, unit(random) * scale);
    const double r = std::fabs(unit(random)) * scale;
    SCOPED_TRACE(testing::Message() << "case " << i);
    CIRCLE out = UntouchedCircle();
    LPoint t1 = Untouched();
    LPoint t2 = Untouched();
    if (!_rchanf(&out, &t1, &t2, &l1, &l2, r)) {
      EXPECT_THAT(out, IsUntouchedCircle());
      EXPECT_THAT(t1, IsUntouched());
      EXPECT_THAT(t2, IsUntouched());
      continue;
    }
    const double tolerance = 1e-6 * scale;
    EXPECT_NEAR(_pllength(&t1, &l1), 0, tolerance);
    EXPECT_NEAR(_pllength(&t2, &l2), 0, tolerance);
    EXPECT_NEAR(std::hypot(t1.x - out.cx, t1.y - out.cy), r, tolerance);
    EXPECT_NEAR(std::hypot(t2.x - out.cx, t2.y - out.cy), r, tolerance);
  }
}

// Holds two lines, the chamfer length and the two points expected at that distance from the lines'
// crossing.
struct ChamferCase {
  const char* what;
  LINE l1, l2;
  double len;
  LPoint p1, p2;
};

// Each point lies len from the crossing along its own line. The rows show how Dir chooses the way:
// Dir 0 on one line reverses the step along the other. h = 3 / sqrt(2) places a point 3 along (1,
// -1), at (h, -h). Lines crossing at (5, 2) with len 1 give (6, 2) and (5, 3).
TEST(LineChamferTest, MeasuresFromTheCrossing) {
  const double h = 3 / std::sqrt(2.0);
  const ChamferCase cases[] = {
      {"unbounded axes", Horizontal(0), VerticalAt(0), 3, {3, 0}, {0, 3}},
      {"Dir 0 on the second line reverses along the first",
       Horizontal(0),
       WithDir(VerticalAt(0), 0),
       3,
       {-3, 0},
       {0, 3}},
      {"Dir 0 on the first line reverses along the second",
       WithDir(Horizontal(0), 0),
       VerticalAt(0),
       3,
       {3, 0},
       {0, -3}},
      {"negative A on the second line", Horizontal(0), Through(0, 0, 1, -1), 3, {3, 0}, {h, -h}},
      {"crossing away from the origin", Horizontal(2), VerticalAt(5), 1, {6, 2}, {5, 3}},
      {"segments in the first quadrant",
       SegmentOf(0, 0, 10, 0),
       SegmentOf(0, 0, 0, 10),
       3,
       {3, 0},
       {0, 3}},
      {"segments in the second quadrant",
       SegmentOf(0, 0, -10, 0),
       SegmentOf(0, 0, 0, 10),
       3,
       {-3, 0},
       {0, 3}},
      {"segments in the fourth quadrant",
       SegmentOf(0, 0, 10, 0),
       SegmentOf(0, 0, 0, -10),
       3,
       {3, 0},
       {0, -3}},
      {"segments in the third quadrant",
       SegmentOf(0, 0, -10, 0),
       SegmentOf(0, 0, 0, -10),
       3,
       {-3, 0},
       {0, -3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    LINE out = UntouchedLine();
    LPoint p1 = Untouched();
    LPoint p2 = Untouched();
    ASSERT_TRUE(_chanf(&out, &p1, &p2, &c.l1, &c.l2, c.len));
    EXPECT_THAT(p1, IsAt(c.p1.x, c.p1.y));
    EXPECT_THAT(p2, IsAt(c.p2.x, c.p2.y));
    ExpectSegment(out, p1, p2);
    EXPECT_STREQ(out.Name, "keep");
  }
}

// Only out is checked after a refusal. The unit-long segments have no room for a length of 3.
TEST(LineChamferTest, FailsWithoutCrossingOrRoom) {
  struct Case {
    const char* what;
    LINE l1, l2;
    double len;
  };
  const Case cases[] = {
      {"parallel", Horizontal(0), Horizontal(1), 1},
      {"both vertical", VerticalAt(0), VerticalAt(1), 1},
      {"segments too short", SegmentOf(0, 0, 1, 0), SegmentOf(0, 0, 0, 1), 3},
      {"infinite length", Horizontal(0), VerticalAt(0), kInf},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    LINE out = UntouchedLine();
    LPoint p1;
    LPoint p2;
    EXPECT_FALSE(_chanf(&out, &p1, &p2, &c.l1, &c.l2, c.len));
    EXPECT_THAT(out, IsUntouchedLine());
  }
}

// Signed arc length on c from a to b, counter-clockwise positive, within half a turn.
double ArcFrom(const CIRCLE& c, const LPoint& a, const LPoint& b) {
  // remainder brings the angle difference into [-pi, pi], so the result is the shorter signed arc;
  // multiplying by R turns radians into length.
  double turn = std::atan2(b.y - c.cy, b.x - c.cx) - std::atan2(a.y - c.cy, a.x - c.cx);
  turn = std::remainder(turn, 2 * std::numbers::pi);
  return turn * c.R;
}

double DistanceToCentre(const LPoint& p, const CIRCLE& c) {
  return std::hypot(p.x - c.cx, p.y - c.cy);
}

// The circles cross at the two points _rr returns. Each chamfer end must lie len along its
// circle's arc from a crossing: counter-clockwise for Dir 1 and clockwise for Dir 0. (0,0,5) and
// (8,0,5) cross at (4, 3) and (4, -3). In the last row the centres are 5 apart with radii 5 and 2,
// and the circles still cross because 3 < 5 < 7.
TEST(CircleChamferTest, MeasuresArcLengthsFromBothCrossings) {
  struct Case {
    const char* what;
    CIRCLE c1, c2;
    double len;
  };
  const Case cases[] = {
      {"both counter-clockwise", CIRCLE(0, 0, 5, 1), CIRCLE(8, 0, 5, 1), 1},
      {"first clockwise", CIRCLE(0, 0, 5, 0), CIRCLE(8, 0, 5, 1), 1},
      {"second clockwise", CIRCLE(0, 0, 5, 1), CIRCLE(8, 0, 5, 0), 1},
      {"different radii", CIRCLE(0, 0, 5, 1), CIRCLE(3, 4, 2, 1), 0.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    LPoint q1;
    LPoint q2;
    ASSERT_TRUE(_rr(&q1, &q2, &c.c1, &c.c2));
    LINE o1, o2;
    LPoint a1 = Untouched(), b1 = Untouched(), a2 = Untouched(), b2 = Untouched();
    ASSERT_TRUE(_chanfrr(&o1, &a1, &b1, &o2, &a2, &b2, &c.c1, &c.c2, c.len));
    // Dir 0 makes the expected signed arc negative, that is, clockwise.
    const double along1 = c.c1.Dir == 0 ? -c.len : c.len;
    const double along2 = c.c2.Dir == 0 ? -c.len : c.len;
    EXPECT_NEAR(ArcFrom(c.c1, q1, a1), along1, 1e-9);
    EXPECT_NEAR(ArcFrom(c.c1, q2, a2), along1, 1e-9);
    EXPECT_NEAR(ArcFrom(c.c2, q1, b1), along2, 1e-9);
    EXPECT_NEAR(ArcFrom(c.c2, q2, b2), along2, 1e-9);
    EXPECT_NEAR(DistanceToCentre(a1, c.c1), c.c1.R, 1e-9);
    EXPECT_NEAR(DistanceToCentre(b2, c.c2), c.c2.R, 1e-9);
    EXPECT_EQ(a1.z, 7);  // x and y only
    ExpectSegment(o1, a1, b1);
    ExpectSegment(o2, a2, b2);
  }
}

// The lower crossing of these circles is (4, -3), at angle atan2(-3, 4). An arc of 1 on radius 5
// turns 0.2 radians, so a1 sits at that angle plus 0.2, while the second chamfer starts from the
// upper crossing with y > 0.
TEST(CircleChamferTest, FirstChamferStartsNearTheLowerCrossing) {
  const CIRCLE c1(0, 0, 5);
  const CIRCLE c2(8, 0, 5);
  LINE o1, o2;
  LPoint a1, b1, a2, b2;
  ASSERT_TRUE(_chanfrr(&o1, &a1, &b1, &o2, &a2, &b2, &c1, &c2, 1));
  const double angle = std::atan2(-3.0, 4.0) + 0.2;
  EXPECT_THAT(a1, IsAt(5 * std::cos(angle), 5 * std::sin(angle)));
  EXPECT_GT(a2.y, 0);
}

// Each pair is refused in both orders and again with an infinite length, and neither output line
// may change. This covers coincident circles, circles far apart, and a zero-radius circle lying on
// the other.
TEST(CircleChamferTest, FailsWithoutCrossingOrRadius) {
  struct Case {
    const char* what;
    CIRCLE c1, c2;
  };
  const Case cases[] = {
      {"apart", CIRCLE(0, 0, 1), CIRCLE(10, 0, 1)},
      {"same centre", CIRCLE(0, 0, 1), CIRCLE(0, 0, 1)},
      {"a point circle on the other", CIRCLE(5, 0, 0), CIRCLE(0, 0, 5)},
      {"infinite radius", CIRCLE(0, 0, kInf), CIRCLE(8, 0, 5)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    LINE o1 = UntouchedLine();
    LINE o2 = UntouchedLine();
    LPoint a1, b1, a2, b2;
    EXPECT_FALSE(_chanfrr(&o1, &a1, &b1, &o2, &a2, &b2, &c.c1, &c.c2, 1));
    EXPECT_FALSE(_chanfrr(&o1, &a1, &b1, &o2, &a2, &b2, &c.c2, &c.c1, 1));
    EXPECT_FALSE(_chanfrr(&o1, &a1, &b1, &o2, &a2, &b2, &c.c1, &c.c2, kInf));
    EXPECT_THAT(o1, IsUntouchedLine());
    EXPECT_THAT(o2, IsUntouchedLine());
  }
}

// Each a point lies one unit of arc from a crossing, and each b point one unit along the line from
// that crossing. On the x axis, (-5, 0) -> (-4, 0) and (5, 0) -> (6, 0); with both Dir 0 these
// become (-6, 0) and (4, 0). On x = 3 the crossings are (3, 4) and (3, -4), and each moves to
// larger y.
TEST(LineCircleChamferTest, TurnsOnTheCircleAndMovesAlongTheLine) {
  struct Case {
    const char* what;
    LINE l;
    CIRCLE c;
    LPoint b1, b2;
  };
  const Case cases[] = {
      {"x axis", Horizontal(0), CIRCLE(0, 0, 5, 1), {-4, 0}, {6, 0}},
      {"x axis, both Dir 0", WithDir(Horizontal(0), 0), CIRCLE(0, 0, 5, 0), {-6, 0}, {4, 0}},
      {"vertical line, upper crossing first", VerticalAt(3), CIRCLE(0, 0, 5, 1), {3, 5}, {3, -3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    LPoint q1;
    LPoint q2;
    ASSERT_TRUE(_sr(&q1, &q2, &c.l, &c.c));
    LINE o1, o2;
    LPoint a1 = Untouched(), b1 = Untouched(), a2 = Untouched(), b2 = Untouched();
    ASSERT_TRUE(_chanfsr(&o1, &a1, &b1, &o2, &a2, &b2, &c.l, &c.c, 1));
    const double along = c.c.Dir == 0 ? -1 : 1;
    EXPECT_NEAR(ArcFrom(c.c, q1, a1), along, 1e-9);
    EXPECT_NEAR(ArcFrom(c.c, q2, a2), along, 1e-9);
    EXPECT_THAT(b1, IsAt(c.b1.x, c.b1.y));
    EXPECT_THAT(b2, IsAt(c.b2.x, c.b2.y));
    ExpectSegment(o1, a1, b1);
    ExpectSegment(o2, a2, b2);
  }
}

// Each case is refused both with length 1 and with a NaN length. y = 7 misses the radius-5 circle,
// and a zero-radius circle is refused even though it sits on the line.
TEST(LineCircleChamferTest, FailsWithoutCrossingOrRadius) {
  struct Case {
    const char* what;
    LINE l;
    CIRCLE c;
  };
  const Case cases[] = {
      {"line misses", Horizontal(7), CIRCLE(0, 0, 5)},
      {"point circle on the line", Horizontal(0), CIRCLE(2, 0, 0)},
      {"NaN centre", Horizontal(0), CIRCLE(kNaN, 0, 5)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    LINE o1 = UntouchedLine();
    LINE o2 = UntouchedLine();
    LPoint a1, b1, a2, b2;
    EXPECT_FALSE(_chanfsr(&o1, &a1, &b1, &o2, &a2, &b2, &c.l, &c.c, 1));
    EXPECT_FALSE(_chanfsr(&o1, &a1, &b1, &o2, &a2, &b2, &c.l, &c.c, kNaN));
    EXPECT_THAT(o1, IsUntouchedLine());
    EXPECT_THAT(o2, IsUntouchedLine());
  }
}

}  // namespace
