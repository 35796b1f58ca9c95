// Perpendiculars and points on circles and lines.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "shapes.h"
#include "tangrel/tangrel.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
// kRoot2 sets radii and distances whose results are whole numbers, for example sqrt(2) at 45
// degrees giving (1,1).
const double kRoot2 = std::sqrt(2.0);

TEST(Sl, PerpendicularThroughAPoint) {
  const LPoint p(3, 4);
  LINE out;
  // A non-empty name shows that _sl writes a fresh record over the old one.
  std::strcpy(out.Name, "old");

  const LINE x_axis = Horizontal(0);
  // The perpendicular to the x axis through (3,4) is x = 3, stored with C = -3.
  ASSERT_TRUE(_sl(&out, &x_axis, &p));
  EXPECT_EQ(out.Vertical, 1);
  EXPECT_EQ(out.C, -3);
  EXPECT_EQ(out.Dir, 1);
  EXPECT_STREQ(out.Name, "");  // a new line record

  const LINE vertical = VerticalAt(1);
  // The perpendicular to x = 1 through (3,4) is y = 4, with Ps set to the given point.
  ASSERT_TRUE(_sl(&out, &vertical, &p));
  EXPECT_EQ(out.Vertical, 0);
  EXPECT_EQ(out.Slope, 0);
  EXPECT_EQ(out.Intercept, 4);
  EXPECT_THAT(out.Ps, IsAt(3, 4));

  const LINE diagonal = SlopeLine(1, 0);
  const LPoint q(0, 2);
  // The perpendicular to y = x through (0,2) has slope -1 and passes through (0,2), so its
  // intercept is 2.
  ASSERT_TRUE(_sl(&out, &diagonal, &q));
  EXPECT_EQ(out.Slope, -1);
  EXPECT_EQ(out.Intercept, 2);
}

TEST(Sl, NonFinitePointGivesFalse) {
  const LINE diagonal = SlopeLine(1, 0);
  const LPoint p(kInf, 0);
  LINE out = Horizontal(9);
  EXPECT_FALSE(_sl(&out, &diagonal, &p));
  // Intercept still holds 9 from Horizontal(9), so the failing call left the line unchanged.
  EXPECT_EQ(out.Intercept, 9);
}

// For y = x from (3,4), the projection onto direction (1,1) is (3 + 4)/2 = 3.5, giving (3.5, 3.5).
// For y = -2x + 1 from (-2,0), the offset from (0,1) is (-2,-1), which is perpendicular to the
// direction (1,-2), so (0,1) is the foot.
TEST(Sr2, FootOfThePerpendicular) {
  struct Case {
    LINE l;
    LPoint p;
    double x, y;
  };
  const Case cases[] = {
      {Horizontal(0), LPoint(3, 4), 3, 0},       {VerticalAt(1), LPoint(3, 4), 1, 4},
      {SlopeLine(1, 0), LPoint(3, 4), 3.5, 3.5}, {SlopeLine(-2, 1), LPoint(-2, 0), 0, 1},
      {Horizontal(2), LPoint(-7, 2), -7, 2},
  };
  for (const Case& c : cases) {
    LPoint out = Untouched();
    ASSERT_TRUE(_sr2(&out, &c.l, &c.p)) << c.x << "," << c.y;
    EXPECT_THAT(out, IsAt(c.x, c.y));
  }
}

// The point is the centre plus R·(cos, sin) of the angle in degrees. R = -5 at 90 degrees
// therefore gives (0,-5), and R = sqrt(2) at 45 degrees gives (1,1).
TEST(Rp, PointAtAnAngle) {
  struct Case {
    CIRCLE c;
    double deg, x, y;
  };
  const Case cases[] = {
      {CIRCLE(0, 0, 5), 90, 0, 5},      {CIRCLE(1, 2, 5), 0, 6, 2},
      {CIRCLE(0, 0, 5), 180, -5, 0},    {CIRCLE(0, 0, -5), 90, 0, -5},  // negative R: opposite
      {CIRCLE(0, 0, kRoot2), 45, 1, 1},
  };
  for (const Case& c : cases) {
    LPoint out = Untouched();
    ASSERT_TRUE(_rp(&out, &c.c, c.deg)) << c.deg;
    EXPECT_THAT(out, IsAt(c.x, c.y));
    EXPECT_EQ(out.z, 7);
  }
}

// _rpx takes x = cx + offset: for centre (1,1), radius 5 and offset 3, x = 4 and y = 1 ± sqrt(25 -
// 9) = 5 or -3. An offset of -5 touches the circle, so both points are (-4, 1). _rpy does the same
// with the axes swapped.
TEST(RpxRpy, PointsAtAnOffsetFromTheCentre) {
  const CIRCLE c(1, 1, 5);
  LPoint a = Untouched(), b = Untouched();
  ASSERT_TRUE(_rpx(&a, &b, &c, 3));
  EXPECT_THAT(a, IsAt(4, 5));  // upper first
  EXPECT_THAT(b, IsAt(4, -3));
  ASSERT_TRUE(_rpx(&a, &b, &c, -5));
  EXPECT_THAT(a, IsAt(-4, 1));
  EXPECT_THAT(b, IsAt(-4, 1));
  ASSERT_TRUE(_rpy(&a, &b, &c, 3));
  EXPECT_THAT(a, IsAt(5, 4));  // right first
  EXPECT_THAT(b, IsAt(-3, 4));
  ASSERT_TRUE(_rpy(&a, &b, &c, 5));
  EXPECT_THAT(a, IsAt(1, 6));
  EXPECT_THAT(b, IsAt(1, 6));
}

TEST(RpxRpy, OffsetBeyondTheRadiusGivesFalse) {
  const CIRCLE c(1, 1, 5);
  const CIRCLE bad(0, 0, kNaN);
  struct Case {
    const CIRCLE* c;
    double offset;
  };
  // -5.000001 lies just beyond the radius. Infinite offsets, a NaN radius and a NaN offset must
  // also fail.
  const Case cases[] = {{&c, 6}, {&c, -5.000001}, {&c, kInf}, {&bad, 1}, {&c, kNaN}};
  for (const Case& k : cases) {
    LPoint a = Untouched(), b = Untouched();
    EXPECT_FALSE(_rpx(&a, &b, k.c, k.offset)) << k.offset;
    EXPECT_FALSE(_rpy(&a, &b, k.c, k.offset)) << k.offset;
    EXPECT_THAT(a, IsUntouched());
    EXPECT_THAT(b, IsUntouched());
  }
}

TEST(Spx, PointByAbscissa) {
  const LINE l = SlopeLine(2, 1);
  LPoint out = Untouched();
  // For y = 2x + 1 at x = 3, y = 7.
  ASSERT_TRUE(_spx(&out, &l, 3));
  EXPECT_THAT(out, IsAt(3, 7));
  EXPECT_EQ(out.z, 0);

  const LINE vertical = VerticalAt(3);
  out = Untouched();
  // A vertical line has no single y for a given x, so _spx fails and keeps out.
  EXPECT_FALSE(_spx(&out, &vertical, 3));
  EXPECT_THAT(out, IsUntouched());
}

TEST(Spy, PointByOrdinate) {
  struct Case {
    LINE l;
    double y, x;
  };
  // For y = 2x + 1, y = 7 gives x = (7 - 1)/2 = 3. A vertical line returns its own x for any y.
  // Through(0,0,4,2) is y = x/2, so y = 1 gives x = 2.
  const Case cases[] = {
      {SlopeLine(2, 1), 7, 3}, {VerticalAt(-2), 9, -2}, {Through(0, 0, 4, 2), 1, 2}};
  for (const Case& c : cases) {
    LPoint out = Untouched();
    ASSERT_TRUE(_spy(&out, &c.l, c.y)) << c.x;
    EXPECT_THAT(out, IsAt(c.x, c.y));
    EXPECT_EQ(out.z, 0);
  }
}

TEST(Spy, HorizontalLineHasNoPointByOrdinate) {
  // The cases are a horizontal line built from coefficients, one built from two points, and a
  // record that is no line.
  for (const LINE& l : {Horizontal(2), Through(0, 2, 5, 2), Line(0, 0, 1)}) {
    LPoint out = Untouched();
    EXPECT_FALSE(_spy(&out, &l, 2));
    EXPECT_THAT(out, IsUntouched());
  }
}

TEST(Spp, PointAlongALine) {
  struct Case {
    LINE l;
    LPoint p;
    double dist, x, y;
  };
  // For y = -x, moving sqrt(2) toward +y from the origin reaches (-1,1). A horizontal line moves
  // toward +x, and a negative distance moves back. On x = 2, p.x = 5 is ignored and y = 1 + 3 = 4.
  const Case cases[] = {
      {SlopeLine(-1, 0), LPoint(0, 0), kRoot2, -1, 1},  // towards +y
      {SlopeLine(1, 0), LPoint(0, 0), kRoot2, 1, 1},
      {Horizontal(0), LPoint(0, 0), kRoot2, kRoot2, 0},  // towards +x
      {Horizontal(0), LPoint(1, 0), -2, -1, 0},
      {VerticalAt(2), LPoint(5, 1), 3, 2, 4},  // x comes from the line, y from p
  };
  for (const Case& c : cases) {
    LPoint out = Untouched();
    ASSERT_TRUE(_spp(&out, &c.l, &c.p, c.dist)) << c.x << "," << c.y;
    EXPECT_THAT(out, IsAt(c.x, c.y));
    EXPECT_EQ(out.z, 0);
  }
}

TEST(Pbend, PointAtABearing) {
  const LPoint p(0, 0);
  const double d = 10 / kRoot2;
  struct Case {
    double deg, x, y;
  };
  // Opposite bearings give the same point: 45 and 225 both give (d,d), 90 and -90 both give
  // (0,10), and 0 and 180 both give (10,0).
  const Case cases[] = {{45, d, d},   {225, d, d}, {90, 0, 10},
                        {-90, 0, 10}, {0, 10, 0},  {180, 10, 0}};
  for (const Case& c : cases) {
    LPoint out = Untouched();
    ASSERT_TRUE(_pbend(&out, &p, 10, c.deg)) << c.deg;
    EXPECT_NEAR(out.x, c.x, 1e-9) << c.deg;
    EXPECT_NEAR(out.y, c.y, 1e-9) << c.deg;
  }
}

TEST(PointsOnEntities, NonFiniteResultsGiveFalse) {
  const LPoint origin(0, 0);
  const LINE l = SlopeLine(1, 0);
  const CIRCLE huge(0, 0, kInf);
  // One out serves every call here, so the final check shows that none of the failing calls wrote
  // to it.
  LPoint out = Untouched();
  EXPECT_FALSE(_rp(&out, &huge, 30));
  EXPECT_FALSE(_spp(&out, &l, &origin, kInf));
  EXPECT_FALSE(_pbend(&out, &origin, 10, kNaN));
  EXPECT_FALSE(_spx(&out, &l, kNaN));
  EXPECT_FALSE(_spy(&out, &l, kInf));
  const LPoint far(kNaN, 0);
  EXPECT_FALSE(_sr2(&out, &l, &far));
  EXPECT_THAT(out, IsUntouched());
}

}  // namespace
