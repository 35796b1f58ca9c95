// Distances, direction angles and the factorial.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "shapes.h"
#include "tangrel/tangrel.h"

namespace {

// Infinity serves both as a far-off point coordinate and as a factorial argument.
constexpr double kInf = std::numeric_limits<double>::infinity();

// From (1,1) to (4,5), dx = 3 and dy = 4 give 5, and the z values 100 and -3 play no part. The
// last pair is 5e-9 apart, which is below the 1e-8 snap, so the distance is 0.
TEST(Pplength, DistanceIgnoresZ) {
  const LPoint a(1, 1, 100), b(4, 5, -3);
  EXPECT_EQ(_pplength(&a, &b), 5);
  EXPECT_EQ(_pplength(&a, &a), 0);
  const LPoint near(1 + 5e-9, 1);
  EXPECT_EQ(_pplength(&a, &near), 0);  // snapped
}

// The signed distance is positive above a non-vertical line and right of a vertical one. For y =
// x, the point (0,2) is |0 - 2| / sqrt(2) = sqrt(2) away and lies above, so it gets +sqrt(2);
// (2,0) lies below and gets -sqrt(2).
TEST(Pllength, PlainAndSignedDistanceToALine) {
  struct Case {
    LINE l;
    LPoint p;
    double distance;
    double signed_distance;
  };
  const Case cases[] = {
      {Horizontal(0), LPoint(3, 4), 4, 4},
      {Horizontal(0), LPoint(3, -4), 4, -4},
      {Horizontal(2), LPoint(7, 2), 0, 0},
      {VerticalAt(1), LPoint(3, 4), 2, 2},  // right of a vertical line is positive
      {VerticalAt(1), LPoint(-1, 4), 2, -2},
      {SlopeLine(1, 0), LPoint(0, 2), std::sqrt(2.0), std::sqrt(2.0)},
      {SlopeLine(1, 0), LPoint(2, 0), std::sqrt(2.0), -std::sqrt(2.0)},
      {SlopeLine(-1, 0), LPoint(5, -5), 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.p.x << "," << c.p.y << ") to " << c.l.A << "x + "
                                    << c.l.B << "y + " << c.l.C);
    EXPECT_NEAR(_pllength(&c.p, &c.l), c.distance, 1e-12);
    EXPECT_NEAR(_d_pllength(&c.p, &c.l), c.signed_distance, 1e-12);
  }
}

// NoDistance, the largest finite double, comes back when the line has a = b = 0 or when the point
// has an infinite coordinate.
TEST(Pllength, NoDistanceWithoutAFoot) {
  const LINE none = Line(0, 0, 1);
  const LPoint p(1, 2);
  EXPECT_EQ(_pllength(&p, &none), NoDistance);
  EXPECT_EQ(_d_pllength(&p, &none), NoDistance);
  const LPoint far(kInf, 0);
  const LINE l = SlopeLine(1, 0);
  EXPECT_EQ(_pllength(&far, &l), NoDistance);
}

// The sign follows l1 relative to l2: Horizontal(0) lies 3 below Horizontal(3), giving -3. y = x +
// 2 and y = x are 2 / sqrt(2) = sqrt(2) apart. Crossing lines give NoDistance, and EXPECT_NEAR
// passes for it because NoDistance minus itself is 0.
TEST(Sslength, DistanceBetweenParallelLines) {
  struct Case {
    LINE l1, l2;
    double distance;
    double signed_distance;
  };
  const Case cases[] = {
      {Horizontal(0), Horizontal(3), 3, -3},
      {Horizontal(3), Horizontal(0), 3, 3},
      {VerticalAt(4), VerticalAt(1), 3, 3},
      {VerticalAt(1), VerticalAt(4), 3, -3},
      {SlopeLine(1, 2), SlopeLine(1, 0), std::sqrt(2.0), std::sqrt(2.0)},
      {SlopeLine(1, 0), SlopeLine(1, 0), 0, 0},
      {SlopeLine(1, 0), SlopeLine(-1, 0), NoDistance, NoDistance},  // crossing
      {Horizontal(0), VerticalAt(0), NoDistance, NoDistance},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.l1.A << "x + " << c.l1.B << "y + " << c.l1.C << " / "
                                    << c.l2.A << "x + " << c.l2.B << "y + " << c.l2.C);
    EXPECT_NEAR(_sslength(&c.l1, &c.l2), c.distance, 1e-12);
    EXPECT_NEAR(_d_sslength(&c.l1, &c.l2), c.signed_distance, 1e-12);
  }
}

// Angles run from -180 to 180 degrees. The same point as the origin gives 0, and (5e-9, -1) has
// its dx snapped to 0, giving exactly -90.
TEST(Ppangle, DirectionInDegrees) {
  struct Case {
    LPoint to;
    double degrees;
  };
  const Case cases[] = {
      {LPoint(0, 0), 0},    {LPoint(1, 0), 0},       {LPoint(0, 1), 90},   {LPoint(0, -1), -90},
      {LPoint(-1, 0), 180}, {LPoint(1, 1), 45},      {LPoint(-1, 1), 135}, {LPoint(-1, -1), -135},
      {LPoint(1, -1), -45}, {LPoint(5e-9, -1), -90},
  };
  const LPoint from(0, 0);
  for (const Case& c : cases) {
    // The degree conversion goes through 1/3.141592654, about 1e-8 off a true degree.
    EXPECT_NEAR(_ppangle(&from, &c.to), c.degrees, 1e-6) << c.to.x << "," << c.to.y;
  }
}

TEST(Ppangle, ConvertsThroughTheReciprocalOf3141592654) {
  const LPoint from(0, 0), to(1, 1);
  // 0.78539816339744831 is pi/4 in double, the radian direction from (0,0) to (1,1).
  const double expected = 0.78539816339744831 * (1 / 3.141592654) * 180;
  EXPECT_NEAR(_ppangle(&from, &to), expected, 1e-13);
  EXPECT_GT(std::fabs(_ppangle(&from, &to) - 45), 1e-9);
}

// A segment's angle follows its start-to-end direction: (0,10) to (0,0) points down, giving -90. A
// vertical line without the segment flag gives 90. Other non-segments take the angle of the slope,
// so ends_only, with slope 1, gives 45 even though its ends run toward the lower left.
TEST(Langle, SegmentVerticalAndSlope) {
  struct Case {
    LINE l;
    double degrees;
  };
  LINE ends_only = Through(0, 10, -10, 0);  // ends set, no segment: slope branch
  const Case cases[] = {
      {VerticalAt(3), 90},
      {Through(0, 10, 0, 0), 90},  // vertical without segment
      {SegmentOf(0, 10, 0, 0), -90},
      {SegmentOf(0, 0, -1, 1), 135},
      {ends_only, 45},
      {SlopeLine(-1, 4), -45},
      {Horizontal(2), 0},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(_langle(&c.l), c.degrees, 1e-6)
        << c.l.Ps.x << "," << c.l.Ps.y << " -> " << c.l.Pe.x << "," << c.l.Pe.y;
  }
}

// The expected values are the product n·(n-1)·… down to the last factor not below 1. For 2.5 that
// is 2.5·1.5 = 3.75, while 0 and -3 give the empty product 1.
TEST(Kaijou, FallingProduct) {
  struct Case {
    double n, result;
  };
  const Case cases[] = {{5, 120}, {0, 1}, {1, 1}, {-3, 1}, {2.5, 3.75}, {10, 3628800}};
  for (const Case& c : cases) {
    EXPECT_EQ(_kaijou(c.n), c.result) << c.n;
  }
}

TEST(Kaijou, HugeArgumentsEndAtInfinity) {
  // f - 1 == f for these, so the product must stop at its overflow.
  EXPECT_EQ(_kaijou(1e300), kInf);
  EXPECT_EQ(_kaijou(kInf), kInf);
  // 200! is beyond the largest double, so the running product overflows to infinity.
  EXPECT_EQ(_kaijou(200), kInf);
}

}  // namespace
