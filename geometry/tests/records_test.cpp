// Record constructors, builders, the zero snap and the polar angle.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>

#include "shapes.h"
#include "tangrel/records.h"

namespace {

// kPi is the double-precision pi from <numbers>, the reference for the radian results of
// PolarAngle.
constexpr double kPi = std::numbers::pi;

// Every member of a built line; the ones left out of a case are 0.
struct LineExpectation {
  double A = 0;
  double B = 0;
  double C = 0;
  double Slope = 0;
  double Intercept = 0;
  double DeltaX = 0;
  double DeltaY = 0;
  double RefA = 0;
  double RefB = 0;
  int Vertical = 0;
};

// Doubles are compared with EXPECT_DOUBLE_EQ, which allows a few ulps, and Vertical is compared
// exactly. Dir, the flags and the end points are not checked here.
void ExpectLine(const LINE& l, const LineExpectation& e) {
  EXPECT_DOUBLE_EQ(l.A, e.A);
  EXPECT_DOUBLE_EQ(l.B, e.B);
  EXPECT_DOUBLE_EQ(l.C, e.C);
  EXPECT_DOUBLE_EQ(l.Slope, e.Slope);
  EXPECT_DOUBLE_EQ(l.Intercept, e.Intercept);
  EXPECT_DOUBLE_EQ(l.DeltaX, e.DeltaX);
  EXPECT_DOUBLE_EQ(l.DeltaY, e.DeltaY);
  EXPECT_DOUBLE_EQ(l.RefA, e.RefA);
  EXPECT_DOUBLE_EQ(l.RefB, e.RefB);
  EXPECT_EQ(l.Vertical, e.Vertical);
}

// Values below 1e-8 in magnitude become 0, while exactly ±1e-8 stays as it is.
TEST(ZeroSnap, KeepsTheBoundaryAndZeroesSmallerValues) {
  struct Case {
    double in;
    double out;
  };
  const Case cases[] = {{1e-8, 1e-8}, {-1e-8, -1e-8}, {9.99e-9, 0}, {-9.99e-9, 0},
                        {5e-9, 0},    {0.5, 0.5},     {-3, -3}};
  for (const Case& c : cases) {
    EXPECT_EQ(ZeroSnap(c.in), c.out) << c.in;
  }
}

TEST(Square, IsFormedInExtendedPrecision) {
  // v² = 1 + 2^-29 + 2^-60, and a double's 52-bit fraction cannot hold the 2^-60 term. Subtracting
  // 1 and 2^-29 (the ldexp(2.0L, -30) term) leaves a nonzero result only if Square kept that term.
  const double v = 1 + std::ldexp(1.0, -30);
  // The 2^-60 term of the square is lost in double precision.
  EXPECT_NE(Square(v) - 1 - std::ldexp(2.0L, -30), 0.0L);
}

TEST(Constants, DegreeAndNoDistance) {
  // DEG is pi/180 in double, and NoDistance is the largest finite double.
  EXPECT_EQ(DEG, 0.017453292519943295);
  EXPECT_EQ(NoDistance, 1.7976931348623157e308);
}

TEST(Records, DefaultsOfTheConstructors) {
  const LPoint p;
  EXPECT_EQ(p.ObjType, 1000);
  EXPECT_EQ(p.No, -1);
  EXPECT_EQ(p.SubNo, -1);
  EXPECT_STREQ(p.Name, "");

  const LINE l;
  EXPECT_EQ(l.ObjType, 1002);
  EXPECT_EQ(l.Dir, 1);
  EXPECT_EQ(l.EndsSet, 0);
  EXPECT_EQ(l.Segment, 0);
  // Only B = 1 and DeltaX = 1 are nonzero; every other member of the default line is 0.
  const LineExpectation x_axis = {.B = 1, .DeltaX = 1};
  ExpectLine(l, x_axis);
  // The default line is what the coefficient builder makes of the x axis.
  LINE built = Through(1, 2, 3, 4);
  // Starting from a two-point line shows that the builder overwrites every compared member,
  // including the Slope and Ref values left by Through.
  LineFromCoefficients(&built, 0, 1, 0, 1);
  ExpectLine(built, x_axis);

  const CIRCLE c;
  EXPECT_EQ(c.ObjType, 1001);
  EXPECT_EQ(c.R, 0);
  EXPECT_EQ(c.Dir, 1);
  EXPECT_EQ(c.Arc, 0);
  EXPECT_EQ(c.EndsSet, 0);
}

TEST(Records, CircleFromCentreRadiusAndDirSnaps) {
  // The arguments are cx, cy, R and Dir. cx = 5e-9 and R = 1e-9 are below 1e-8 and snap to 0.
  const CIRCLE c(5e-9, 2, 1e-9, 0);
  EXPECT_EQ(c.ObjType, 1001);
  EXPECT_EQ(c.cx, 0);
  EXPECT_EQ(c.cy, 2);
  EXPECT_EQ(c.R, 0);
  EXPECT_EQ(c.Dir, 0);
  EXPECT_EQ(c.Org.x, 5e-9);  // the centre point stays unsnapped
  EXPECT_EQ(c.Org.y, 2);
  EXPECT_EQ(c.Org.z, 0);
}

TEST(LineBuilders, ClearLineKeepsHeadsAndDir) {
  LINE l = Through(1, 2, 3, 4);
  std::strcpy(l.Ps.Name, "start");
  l.Dir = 0;
  SetLineSegment(&l, 1);
  // ClearLine zeroes coefficients, deltas, refs, point coordinates and the Segment, EndsSet and
  // Vertical flags. It keeps the point names and Dir.
  ClearLine(&l);
  EXPECT_EQ(l.A, 0);
  EXPECT_EQ(l.B, 0);
  EXPECT_EQ(l.DeltaX, 0);
  EXPECT_EQ(l.RefB, 0);
  EXPECT_EQ(l.Ps.x, 0);
  EXPECT_EQ(l.Pe.y, 0);
  EXPECT_STREQ(l.Ps.Name, "start");
  EXPECT_EQ(l.Dir, 0);
  EXPECT_EQ(l.Segment, 0);
  EXPECT_EQ(l.EndsSet, 0);
  EXPECT_EQ(l.Vertical, 0);
}

TEST(LineBuilders, FromCoefficients) {
  LINE l;
  // For 2x + 4y - 8 = 0, slope = -a/b = -0.5 and intercept = -c/b = 2. DeltaX takes b and DeltaY
  // takes a, and RefB repeats the intercept. The last argument becomes Dir.
  LineFromCoefficients(&l, 2, 4, -8, 0);
  ExpectLine(l, {.A = 2,
                 .B = 4,
                 .C = -8,
                 .Slope = -0.5,
                 .Intercept = 2,
                 .DeltaX = 4,
                 .DeltaY = 2,
                 .RefB = 2});
  EXPECT_EQ(l.Dir, 0);

  LineFromCoefficients(&l, 3, 0, 6, 1);
  ExpectLine(l, {.A = 3, .C = 6, .Slope = NoDistance, .DeltaY = 3, .Vertical = 1});

  // Slope and intercept are snapped; a, b, c are kept as given.
  LineFromCoefficients(&l, 1e-9, 1, 5e-9, 1);
  // The slope -1e-9 and intercept -5e-9 both fall below 1e-8 and become 0, and RefB follows the
  // snapped intercept.
  ExpectLine(l, {.A = 1e-9, .B = 1, .C = 5e-9, .DeltaX = 1, .DeltaY = 1e-9});
}

TEST(LineBuilders, FromSlope) {
  LINE l;
  // y = 2x + 3 is stored as 2x - y + 3 = 0, with DeltaX = B = -1 and DeltaY = A = 2, the same
  // pairing as the coefficient builder.
  LineFromSlope(&l, 2, 3, 0);
  ExpectLine(
      l,
      {.A = 2, .B = -1, .C = 3, .Slope = 2, .Intercept = 3, .DeltaX = -1, .DeltaY = 2, .RefB = 3});
  EXPECT_EQ(l.Dir, 0);
  // Not snapped.
  LineFromSlope(&l, 5e-9, 5e-9, 1);
  EXPECT_EQ(l.Slope, 5e-9);
  EXPECT_EQ(l.Intercept, 5e-9);
}

TEST(LineBuilders, FromPoints) {
  struct Case {
    LPoint P, Q;
    LineExpectation Line;
  };
  // From P to Q, A = dy, B = -dx and C = dx·P.y - dy·P.x, while RefA and RefB take P.x and Q.x.
  // For (1,2) to (3,6) this gives 4x - 2y + 0 = 0, slope 4/2 = 2 and intercept 2 - 2·1 = 0. A
  // vertical line is stored as x - P.x = 0 instead.
  const Case cases[] = {
      {.P = {1, 2},
       .Q = {3, 6},
       .Line = {.A = 4, .B = -2, .Slope = 2, .DeltaX = 2, .DeltaY = 4, .RefA = 1, .RefB = 3}},
      {.P = {0, 1}, .Q = {2, 1}, .Line = {.B = -2, .C = 2, .Intercept = 1, .DeltaX = 2, .RefB = 2}},
      {.P = {2, 1},
       .Q = {2, 5},
       .Line = {.A = 1,
                .C = -2,
                .Slope = NoDistance,
                .DeltaY = 4,
                .RefA = 2,
                .RefB = 2,
                .Vertical = 1}},
      // Q.x - P.x snaps to 0: vertical too.
      {.P = {2, 1},
       .Q = {2 + 5e-9, 5},
       .Line = {.A = 1,
                .C = -2,
                .Slope = NoDistance,
                .DeltaY = 4,
                .RefA = 2,
                .RefB = 2 + 5e-9,
                .Vertical = 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.P.x << "," << c.P.y << " -> " << c.Q.x << "," << c.Q.y);
    LINE l;
    LineFromPoints(&l, c.P, c.Q, 1);
    ExpectLine(l, c.Line);
    EXPECT_EQ(l.EndsSet, 1);
    EXPECT_EQ(l.Segment, 0);
    EXPECT_EQ(l.Ps.x, c.P.x);
    EXPECT_EQ(l.Pe.y, c.Q.y);
  }
}

TEST(LineBuilders, FromPointsCopiesThePointHeads) {
  LPoint p(0, 0);
  LPoint q(1, 1);
  std::strcpy(p.Name, "P");
  LINE l;
  // The point record keeps its No while taking the name, coordinates and type from the given
  // point.
  l.Ps.No = 42;
  LineFromPoints(&l, p, q, 1);
  EXPECT_STREQ(l.Ps.Name, "P");
  EXPECT_EQ(l.Ps.No, 42);
}

TEST(LineBuilders, FromAngle) {
  LINE l;
  for (double deg : {90.0, -90.0}) {
    // Exactly ±90 degrees gives x = 3 with RefA and RefB holding the point (3,4). Ps is set, but
    // EndsSet stays 0.
    LineFromAngle(&l, LPoint(3, 4), deg, 0);
    ExpectLine(
        l,
        {.A = 1, .C = -3, .Slope = NoDistance, .DeltaY = -3, .RefA = 3, .RefB = 4, .Vertical = 1});
    EXPECT_EQ(l.Dir, 0);
    EXPECT_EQ(l.Ps.x, 3);
    EXPECT_EQ(l.EndsSet, 0);
  }

  // At 45 degrees through (1,3), the slope is tan 45° ≈ 1 and the intercept is 3 - 1 = 2. The
  // coefficients follow the slope builder's pattern, and RefA and RefB hold the given point.
  LineFromAngle(&l, LPoint(1, 3), 45, 1);
  EXPECT_EQ(l.Vertical, 0);
  EXPECT_NEAR(l.Slope, 1, 1e-15);
  EXPECT_NEAR(l.Intercept, 2, 1e-15);
  EXPECT_EQ(l.A, l.Slope);
  EXPECT_EQ(l.B, -1);
  EXPECT_EQ(l.C, l.Intercept);
  EXPECT_EQ(l.DeltaX, -1);
  EXPECT_EQ(l.DeltaY, l.Slope);
  EXPECT_EQ(l.RefA, 1);
  EXPECT_EQ(l.RefB, 3);

  // Only exactly +-90 is vertical; 270 gives a huge finite slope.
  LineFromAngle(&l, LPoint(0, 0), 270, 1);
  EXPECT_EQ(l.Vertical, 0);
  EXPECT_GT(std::fabs(l.Slope), 1e15);
}

// SetLineSegment and SetCircleArc have no effect until the ends are set.
TEST(LineBuilders, SegmentAndArcFlagsNeedEnds) {
  LINE l;
  SetLineSegment(&l, 1);
  EXPECT_EQ(l.Segment, 0);
  l = Through(0, 0, 1, 1);
  SetLineSegment(&l, 1);
  EXPECT_EQ(l.Segment, 1);

  CIRCLE c(0, 0, 5);
  SetCircleArc(&c, 1);
  EXPECT_EQ(c.Arc, 0);
  SetCircleEnds(&c, LPoint(5, 0), LPoint(0, 5));
  EXPECT_EQ(c.EndsSet, 1);
  SetCircleArc(&c, 1);
  EXPECT_EQ(c.Arc, 1);
  // Rewriting the ends clears the arc flag.
  SetCircleEnds(&c, LPoint(0, 5), LPoint(5, 0));
  EXPECT_EQ(c.Arc, 0);
  EXPECT_EQ(c.Ps.y, 5);
}

TEST(PointBuilders, CopyPointKeepsNumbersAndSnaps) {
  LPoint src(1.5, 5e-9, -3e-9);
  std::strcpy(src.Name, "source");
  src.ObjType = 1234;
  src.No = 7;
  src.SubNo = 8;
  LPoint dst;
  dst.No = 1;
  dst.SubNo = 2;
  // CopyPoint copies name, type and snapped coordinates but keeps the destination's No and SubNo,
  // so y = 5e-9 and z = -3e-9 become 0.
  CopyPoint(&dst, &src);
  EXPECT_STREQ(dst.Name, "source");
  EXPECT_EQ(dst.ObjType, 1234);
  EXPECT_EQ(dst.No, 1);
  EXPECT_EQ(dst.SubNo, 2);
  EXPECT_EQ(dst.x, 1.5);
  EXPECT_EQ(dst.y, 0);
  EXPECT_EQ(dst.z, 0);

  // SetPointXYZ stores its values without snapping.
  SetPointXYZ(&dst, 5e-9, 2, 3);
  EXPECT_EQ(dst.x, 5e-9);
  EXPECT_EQ(dst.z, 3);
}

TEST(LineBuilders, CopyLineSnapsAndCopiesFlags) {
  LINE src = Through(0, 0, 4, 2);
  SetLineSegment(&src, 1);
  std::strcpy(src.Name, "line1");
  src.Dir = 0;
  src.RefA = 5e-9;
  src.No = 3;
  LINE dst;
  dst.No = 9;
  // CopyLine snaps RefA = 5e-9 to 0 and copies the name, Dir, flags and end points, but keeps the
  // destination's No.
  CopyLine(&dst, &src);
  EXPECT_STREQ(dst.Name, "line1");
  EXPECT_EQ(dst.No, 9);
  EXPECT_EQ(dst.RefA, 0);
  EXPECT_EQ(dst.Slope, 0.5);
  EXPECT_EQ(dst.Pe.x, 4);
  EXPECT_EQ(dst.Dir, 0);
  EXPECT_EQ(dst.Segment, 1);
  EXPECT_EQ(dst.EndsSet, 1);
  EXPECT_EQ(dst.Vertical, 0);
}

TEST(CircleBuilders, FromCentreKeepsValuesUnsnapped) {
  CIRCLE c;
  SetCircleEnds(&c, LPoint(1, 1), LPoint(2, 2));
  SetCircleArc(&c, 1);
  // CircleFromCentre stores cx = 5e-9 and R = -4 unsnapped and clears Arc and EndsSet, but leaves
  // Ps from the earlier ends.
  CircleFromCentre(&c, LPoint(5e-9, 3), -4, 0);
  EXPECT_EQ(c.cx, 5e-9);
  EXPECT_EQ(c.R, -4);
  EXPECT_EQ(c.Dir, 0);
  EXPECT_EQ(c.Arc, 0);
  EXPECT_EQ(c.EndsSet, 0);
  EXPECT_EQ(c.Ps.x, 1);  // untouched
  EXPECT_EQ(c.Org.y, 3);
}

TEST(CircleBuilders, CopyCircleSnapsAndCopiesFlags) {
  CIRCLE src(1, 2, 3, 0);
  std::strcpy(src.Name, "arc");
  SetCircleEnds(&src, LPoint(4, 2), LPoint(1, 5));
  SetCircleArc(&src, 1);
  src.cx = 5e-9;
  CIRCLE dst;
  dst.Reserved = 11;
  // cx is snapped from 5e-9 to 0, while Org comes across as it was set by the constructor. That is
  // why Org.x is 1 even though src.cx was changed, and the destination's Reserved keeps 11.
  CopyCircle(&dst, &src);
  EXPECT_STREQ(dst.Name, "arc");
  EXPECT_EQ(dst.cx, 0);
  EXPECT_EQ(dst.cy, 2);
  EXPECT_EQ(dst.R, 3);
  EXPECT_EQ(dst.Dir, 0);
  EXPECT_EQ(dst.Arc, 1);
  EXPECT_EQ(dst.EndsSet, 1);
  EXPECT_EQ(dst.Pe.y, 5);
  EXPECT_EQ(dst.Org.x, 1);
  EXPECT_EQ(dst.Reserved, 11);
}

// The cases fit atan(dy/dx), plus pi when dx < 0: (-1,-1) gives pi/4 + pi = 5pi/4. dx = 0 gives
// ±pi/2 by the sign of dy, and (0,0) gives pi/2.
TEST(PolarAngle, QuadrantsAndAxes) {
  struct Case {
    double dx, dy, radians;
  };
  const Case cases[] = {
      {0, 1, kPi / 2},      {0, -1, -kPi / 2},     {0, 0, kPi / 2}, {1, 1, kPi / 4},
      {-1, 1, 3 * kPi / 4}, {-1, -1, 5 * kPi / 4}, {-1, 0, kPi},    {1, -1, -kPi / 4},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(PolarAngle(c.dx, c.dy), c.radians) << c.dx << "," << c.dy;
  }
}

}  // namespace
