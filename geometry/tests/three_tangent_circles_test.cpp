// Circles tangent to three lines, two lines and a circle, a line and two circles, three circles.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "shapes.h"
#include "tangrel/tangrel.h"
#include "untouched_records.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// One absolute tolerance serves every check in this file, so it bounds the error for coordinates
// of the size used here.
constexpr double kTol = 1e-7;

// The Dir defaults to 1, so circles built here are touched from outside unless a case says
// otherwise.
CIRCLE CircleAt(double x, double y, double r, int dir = 1) {
  return CIRCLE(x, y, r, dir);
}

LPoint CentreOf(const CIRCLE& c) {
  return LPoint(c.cx, c.cy);
}

// The found circle k touches line l at t.
testing::AssertionResult TouchesLine(const CIRCLE& k, const LPoint& t, const LINE& l) {
  // Three conditions must all hold: t lies on l, t lies on k's rim, and k's centre is |R| from l.
  // The last one catches a circle that merely crosses l at t. The absolute radius is used because
  // Dir 0 results carry a negative R.
  const LPoint centre = CentreOf(k);
  const double radius = std::fabs(k.R);
  const double off_line = _pllength(&t, &l);
  const double off_rim = std::fabs(_pplength(&t, &centre) - radius);
  const double gap = std::fabs(_pllength(&centre, &l) - radius);
  if (off_line < kTol && off_rim < kTol && gap < kTol) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << "touching point off the line by " << off_line
                                     << ", off the circle by " << off_rim << ", gap " << gap;
}

// The found circle k touches circle c at t, from outside or inside.
testing::AssertionResult TouchesCircle(const CIRCLE& k, const LPoint& t, const CIRCLE& c) {
  const LPoint kc = CentreOf(k);
  const LPoint cc = CentreOf(c);
  const double radius = std::fabs(k.R);
  const double d = _pplength(&kc, &cc);
  // The gap is whichever mismatch is smaller, outer touch (d = r + R) or inner touch (d = |r -
  // R|), so either kind of touching passes.
  const double gap =
      std::fmin(std::fabs(d - (radius + c.R)), std::fabs(d - std::fabs(radius - c.R)));
  const double off_c = std::fabs(_pplength(&t, &cc) - c.R);
  const double off_k = std::fabs(_pplength(&t, &kc) - radius);
  if (gap < kTol && off_c < kTol && off_k < kTol) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << "gap " << gap << ", touching point off c by " << off_c
                                     << ", off the found circle by " << off_k;
}

MATCHER_P3(IsCircle, x, y, r, "") {
  *result_listener << "is (" << arg.cx << ", " << arg.cy << ") R " << arg.R;
  // Unlike the circles found from two shapes, circles found from three shapes must carry EndsSet
  // 0. R is compared with its sign, so an expected negative radius has to be given as negative.
  return std::fabs(arg.cx - x) < kTol && std::fabs(arg.cy - y) < kTol &&
         std::fabs(arg.R - r) < kTol && arg.Dir == 1 && arg.Arc == 0 && arg.EndsSet == 0;
}

// Outputs of the two-solution exports.
struct TwoCircles {
  // Each slot starts untouched, so a slot the call never writes can be told apart from one it
  // wrote.
  CIRCLE o1 = UntouchedCircle();
  LPoint t1[3] = {Untouched(), Untouched(), Untouched()};
  CIRCLE o2 = UntouchedCircle();
  LPoint t2[3] = {Untouched(), Untouched(), Untouched()};
};

bool Ssrr(TwoCircles* r, const LINE& l1, const LINE& l2, const CIRCLE& c) {
  // The exports take the first circle and its three points, then the second circle and its points,
  // then the inputs.
  return _ssrr(&r->o1, &r->t1[0], &r->t1[1], &r->t1[2], &r->o2, &r->t2[0], &r->t2[1], &r->t2[2],
               &l1, &l2, &c);
}

bool Srrr(TwoCircles* r, const LINE& l, const CIRCLE& c1, const CIRCLE& c2) {
  return _srrr(&r->o1, &r->t1[0], &r->t1[1], &r->t1[2], &r->o2, &r->t2[0], &r->t2[1], &r->t2[2], &l,
               &c1, &c2);
}

// Touching points of _ssrr: on c, on l1, on l2.
void ExpectTouchesTwoLinesCircle(const CIRCLE& k, const LPoint* t, const LINE& l1, const LINE& l2,
                                 const CIRCLE& c) {
  // _ssrr's points come in order: on c, on l1, on l2.
  EXPECT_TRUE(TouchesCircle(k, t[0], c));
  EXPECT_TRUE(TouchesLine(k, t[1], l1));
  EXPECT_TRUE(TouchesLine(k, t[2], l2));
}

// Touching points of _srrr: on c1, on c2, on l.
void ExpectTouchesLineTwoCircles(const CIRCLE& k, const LPoint* t, const LINE& l, const CIRCLE& c1,
                                 const CIRCLE& c2) {
  // _srrr's points come in order: on c1, on c2, on l.
  EXPECT_TRUE(TouchesCircle(k, t[0], c1));
  EXPECT_TRUE(TouchesCircle(k, t[1], c2));
  EXPECT_TRUE(TouchesLine(k, t[2], l));
}

// ---- three lines ----

// The triangle x = 0, y = 0, x + y = 10: the Dir values pick the incircle or an excircle.
TEST(ThreeLinesTest, DirValuesPickOneOfTheFourCircles) {
  // The legs are 10 and the hypotenuse is 10√2. The incircle radius is (20 - 10√2)/2 = 10/(2 +
  // √2). The excircles on the legs have radius 10/√2, centred at (-ex, ex) and (ex, -ex). The one
  // beyond the hypotenuse has radius 10/(2 - √2), centred at (big, big).
  const double in = 10 / (2 + std::sqrt(2.0));
  const double ex = 10 / std::sqrt(2.0);
  const double big = 10 / (2 - std::sqrt(2.0));
  struct Case {
    int d1, d2, d3;
    double x, y, r;
  };
  // Each Dir triple and its complement pick the same circle: 110 and 001 both give the incircle.
  const Case cases[] = {
      {0, 0, 0, big, big, big}, {1, 0, 0, -ex, ex, ex},   {0, 1, 0, ex, -ex, ex},
      {1, 1, 0, in, in, in},    {0, 0, 1, in, in, in},    {1, 0, 1, ex, -ex, ex},
      {0, 1, 1, -ex, ex, ex},   {1, 1, 1, big, big, big},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.d1 << c.d2 << c.d3);
    const LINE l1 = WithDir(Horizontal(0), c.d1);
    const LINE l2 = WithDir(VerticalAt(0), c.d2);
    const LINE l3 = WithDir(Line(1, 1, -10), c.d3);
    CIRCLE out = UntouchedCircle();
    LPoint t[3] = {Untouched(), Untouched(), Untouched()};
    ASSERT_TRUE(_sssr(&out, &t[0], &t[1], &t[2], &l1, &l2, &l3));
    EXPECT_THAT(out, IsCircle(c.x, c.y, c.r));
    EXPECT_STREQ(out.Name, "keep");
    EXPECT_TRUE(TouchesLine(out, t[0], l1));
    EXPECT_TRUE(TouchesLine(out, t[1], l2));
    EXPECT_TRUE(TouchesLine(out, t[2], l3));
    EXPECT_EQ(t[0].z, 7);  // x and y only
  }
}

TEST(ThreeLinesTest, FirstTwoParallelUsesTheOtherBisectors) {
  // B13 is y = x, B23 is y = -x + 4.
  const LINE l1 = Horizontal(0);
  const LINE l2 = WithDir(Horizontal(4), 0);
  const LINE l3 = VerticalAt(0);
  CIRCLE out;
  LPoint t[3];
  // l1 and l2 are parallel, so the centre comes from B13 and B23. They meet at (2, 2), which is 2
  // from all three lines.
  ASSERT_TRUE(_sssr(&out, &t[0], &t[1], &t[2], &l1, &l2, &l3));
  EXPECT_THAT(out, IsCircle(2, 2, 2));
  EXPECT_TRUE(TouchesLine(out, t[0], l1));
  EXPECT_TRUE(TouchesLine(out, t[1], l2));
  EXPECT_TRUE(TouchesLine(out, t[2], l3));
}

TEST(ThreeLinesTest, FailsWithoutCrossingBisectors) {
  struct Case {
    const char* what;
    LINE l1, l2, l3;
  };
  // The bisectors are expected to fail to meet for all-parallel lines. A NaN coefficient must fail
  // as well.
  const Case cases[] = {
      {"all parallel", Horizontal(0), Horizontal(4), Horizontal(8)},
      // With equal Dir values B13 (y = x) and B23 (y = x + 4) are parallel.
      {"no crossing of the bisectors", Horizontal(0), Horizontal(4), VerticalAt(0)},
      {"NaN line", Horizontal(0), VerticalAt(0), Line(1, 1, kNaN)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CIRCLE out = UntouchedCircle();
    LPoint t[3] = {Untouched(), Untouched(), Untouched()};
    EXPECT_FALSE(_sssr(&out, &t[0], &t[1], &t[2], &c.l1, &c.l2, &c.l3));
  }
}

// ---- two lines and a circle ----

TEST(TwoLinesCircleTest, ParallelLinesGiveCirclesOnTheMiddleParallel) {
  // Between y = 0 and y = 10 every touching circle has radius 5 and its centre on y = 5. Being 5 +
  // 2 = 7 from (0, 8) gives x² + 9 = 49, so x = ±sqrt(40), with the negative x in o1.
  const LINE l1 = Horizontal(0);
  const LINE l2 = Horizontal(10);
  const CIRCLE c = CircleAt(0, 8, 2);
  TwoCircles r;
  ASSERT_TRUE(Ssrr(&r, l1, l2, c));
  EXPECT_THAT(r.o1, IsCircle(-std::sqrt(40.0), 5, 5));
  EXPECT_THAT(r.o2, IsCircle(std::sqrt(40.0), 5, 5));
  EXPECT_THAT(r.t1[1], IsAt(-std::sqrt(40.0), 0));
  EXPECT_THAT(r.t1[2], IsAt(-std::sqrt(40.0), 10));
  ExpectTouchesTwoLinesCircle(r.o1, r.t1, l1, l2, c);
  ExpectTouchesTwoLinesCircle(r.o2, r.t2, l1, l2, c);
  EXPECT_STREQ(r.o1.Name, "keep");
}

// The x and y axes with equal Dir values bisect along y = x; the circle about (10, 10).
TEST(TwoLinesCircleTest, CrossingLinesMarchTheRadiusUpOrDown) {
  // Centres on y = x have the form (t, t) with radius t. For Dir 1, √2|t - 10| = t + 2 gives t ≈
  // 38.97 beyond c and t ≈ 5.03 before it. For Dir 0 the radius comes out negative while the
  // centre stays at (|r|, |r|).
  const double s = std::sqrt(2.0);
  struct Case {
    int dir;
    double r1;  // the second cut's circle, in o1
    double r2;  // the first cut's circle, in o2
  };
  const Case cases[] = {
      {1, (10 * s + 2) / (s - 1), (10 * s - 2) / (s + 1)},    // touching c from outside
      {0, -(10 - s) / (1 - 1 / s), -(10 + s) / (1 + 1 / s)},  // enclosing c: negative radius
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dir);
    const LINE l1 = Horizontal(0);
    const LINE l2 = VerticalAt(0);
    const CIRCLE circle = CircleAt(10, 10, 2, c.dir);
    TwoCircles r;
    ASSERT_TRUE(Ssrr(&r, l1, l2, circle));
    EXPECT_THAT(r.o1, IsCircle(std::fabs(c.r1), std::fabs(c.r1), c.r1));
    EXPECT_THAT(r.o2, IsCircle(std::fabs(c.r2), std::fabs(c.r2), c.r2));
    ExpectTouchesTwoLinesCircle(r.o1, r.t1, l1, l2, circle);
    ExpectTouchesTwoLinesCircle(r.o2, r.t2, l1, l2, circle);
  }
}

// Both circles touching the axes and c lie beyond the foot of c on the bisector, so only one
// pass can find one; it fills both results.
TEST(TwoLinesCircleTest, ALoneSolutionFillsBothResults) {
  const double r = 15 + std::sqrt(138.0);
  struct Case {
    const char* what;
    CIRCLE c;
    double centre;
  };
  const Case cases[] = {
      {"found by the first pass", CircleAt(12, -8, 11), r},
      {"found by the second pass", CircleAt(-12, 8, 11), -r},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const LINE l1 = Horizontal(0);
    const LINE l2 = VerticalAt(0);
    TwoCircles out;
    // Marking o2's name shows whether the lone circle is copied with its name or only its
    // geometry.
    std::strcpy(out.o2.Name, "second");
    ASSERT_TRUE(Ssrr(&out, l1, l2, c.c));
    EXPECT_THAT(out.o1, IsCircle(c.centre, c.centre, r));
    EXPECT_THAT(out.o2, IsCircle(c.centre, c.centre, r));
    // Here only the geometry reaches o2, so its name stays second. The line-and-two-circles case
    // below copies the name too.
    EXPECT_STREQ(out.o1.Name, "keep");  // written, heads untouched
    EXPECT_STREQ(out.o2.Name, "second");
    ExpectTouchesTwoLinesCircle(out.o1, out.t1, l1, l2, c.c);
    for (int i = 0; i < 3; ++i) {
      EXPECT_THAT(out.t2[i], IsAt(out.t1[i].x, out.t1[i].y));
    }
  }
}

TEST(TwoLinesCircleTest, FailsWithoutACircle) {
  struct Case {
    const char* what;
    LINE l1, l2;
    CIRCLE c;
  };
  // The cases that are expected to fail: identical lines, a circle far beyond the band 0 to 10,
  // lines taken as parallel within 1e-8, crossing lines with no tangent circle, and a NaN centre.
  const Case cases[] = {
      {"identical lines", Horizontal(3), Horizontal(3), CircleAt(0, 0, 1)},
      {"circle out of reach of the middle", Horizontal(0), Horizontal(10), CircleAt(0, 30, 2)},
      {"slopes differ by less than 1e-8", Horizontal(0), SlopeLine(5e-9, 10), CircleAt(0, 5, 1)},
      // The bisector y = x: no circle about (t, t) touches both axes and c.
      {"crossing lines, no tangent circle", Horizontal(0), VerticalAt(0), CircleAt(10, -10, 2)},
      {"NaN circle", Horizontal(0), VerticalAt(0), CircleAt(kNaN, 1, 2)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TwoCircles r;
    EXPECT_FALSE(Ssrr(&r, c.l1, c.l2, c.c));
  }
}

// ---- a line and two circles ----

TEST(LineTwoCirclesTest, SymmetricCaseFindsOneCircleTwice) {
  const LINE l = WithDir(Horizontal(0), 0);  // centres above the line
  const CIRCLE c1 = CircleAt(-10, 0, 2);
  const CIRCLE c2 = CircleAt(10, 0, 2);
  TwoCircles r;
  std::strcpy(r.o2.Name, "second");
  ASSERT_TRUE(Srrr(&r, l, c1, c2));
  // A centre (0, t) with radius t is t + 2 from (±10, 0), so 100 + t² = (t + 2)² and t = 24. The
  // touching point on c1 lies 2 along (10, 24)/26 from (-10, 0).
  EXPECT_THAT(r.o1, IsCircle(0, 24, 24));
  EXPECT_THAT(r.t1[0], IsAt(-10 + 20.0 / 26, 48.0 / 26));
  EXPECT_THAT(r.t1[1], IsAt(10 - 20.0 / 26, 48.0 / 26));
  EXPECT_THAT(r.t1[2], IsAt(0, 0));
  // The lone circle is copied into the second result, head included.
  EXPECT_THAT(r.o2, IsCircle(0, 24, 24));
  // The name "second" written into o2 is overwritten with keep, so here the copy includes the
  // name.
  EXPECT_STREQ(r.o2.Name, "keep");
  for (int i = 0; i < 3; ++i) {
    EXPECT_THAT(r.t2[i], IsAt(r.t1[i].x, r.t1[i].y));
  }
}

TEST(LineTwoCirclesTest, LineDirPicksTheSide) {
  const LINE l = WithDir(Horizontal(0), 1);  // centres below the line
  const CIRCLE c1 = CircleAt(-10, 0, 2);
  const CIRCLE c2 = CircleAt(10, 0, 2);
  TwoCircles r;
  ASSERT_TRUE(Srrr(&r, l, c1, c2));
  EXPECT_THAT(r.o1, IsCircle(0, -24, 24));
}

TEST(LineTwoCirclesTest, FindsTwoDifferentCircles) {
  const LINE l = WithDir(Horizontal(-5), 0);
  const CIRCLE c1 = CircleAt(-10, 0, 2);
  const CIRCLE c2 = CircleAt(10, 0, 4);
  TwoCircles r;
  ASSERT_TRUE(Srrr(&r, l, c1, c2));
  // The two solutions must be genuinely different, with radii more than 1 apart, and both centres
  // must lie above y = -5 as Dir 0 asks.
  EXPECT_GT(std::fabs(r.o1.R - r.o2.R), 1);
  EXPECT_GT(r.o1.cy, -5);
  EXPECT_GT(r.o2.cy, -5);
  ExpectTouchesLineTwoCircles(r.o1, r.t1, l, c1, c2);
  ExpectTouchesLineTwoCircles(r.o2, r.t2, l, c1, c2);
}

TEST(LineTwoCirclesTest, TouchesACircleFromInsideForDirZero) {
  // A small circle inside c1, touching it from inside, touching c2 and the line y = 0 from above.
  const LINE l = WithDir(Horizontal(0), 0);
  const CIRCLE c1 = CircleAt(0, 0, 20, 0);
  const CIRCLE c2 = CircleAt(0, 5, 2);
  TwoCircles r;
  ASSERT_TRUE(Srrr(&r, l, c1, c2));
  for (const CIRCLE* o : {&r.o1, &r.o2}) {
    const LPoint centre = CentreOf(*o);
    const LPoint org1 = CentreOf(c1);
    // c1 has Dir 0, so each found circle lies inside it with its centre 20 - R from c1's centre.
    EXPECT_NEAR(_pplength(&centre, &org1), 20 - o->R, kTol);
  }
  ExpectTouchesLineTwoCircles(r.o1, r.t1, l, c1, c2);
}

TEST(LineTwoCirclesTest, FailsWithoutACircle) {
  struct Case {
    const char* what;
    LINE l;
    CIRCLE c1, c2;
  };
  // Concentric circles, circles on opposite sides of the line, and a NaN radius are expected to
  // give no circle.
  const Case cases[] = {
      {"concentric circles", WithDir(Horizontal(0), 0), CircleAt(-10, 0, 2), CircleAt(-10, 0, 5)},
      {"a circle beyond the line", WithDir(Horizontal(0), 0), CircleAt(0, 10, 2),
       CircleAt(0, -10, 2)},
      {"NaN radius", WithDir(Horizontal(0), 0), CircleAt(-10, 0, kNaN), CircleAt(10, 0, 2)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TwoCircles r;
    EXPECT_FALSE(Srrr(&r, c.l, c.c1, c.c2));
  }
}

// ---- three circles ----

TEST(ThreeCirclesTest, FindsTheCircleTouchingAllThree) {
  const CIRCLE c1 = CircleAt(-10, 0, 2);
  const CIRCLE c2 = CircleAt(10, 0, 2);
  const CIRCLE c3 = CircleAt(0, 20, 2);
  CIRCLE out = UntouchedCircle();
  LPoint t[3] = {Untouched(), Untouched(), Untouched()};
  ASSERT_TRUE(_rrrr(&out, &t[0], &t[1], &t[2], &c1, &c2, &c3));
  // By symmetry the centre is (0, y). Being R + 2 from both (10, 0) and (0, 20) gives 100 + y² =
  // (20 - y)², so y = 7.5 and R = 12.5 - 2 = 10.5. That puts the touching point on c3 at (0, 18).
  EXPECT_THAT(out, IsCircle(0, 7.5, 10.5));
  EXPECT_TRUE(TouchesCircle(out, t[0], c1));
  EXPECT_TRUE(TouchesCircle(out, t[1], c2));
  EXPECT_TRUE(TouchesCircle(out, t[2], c3));
  EXPECT_NEAR(t[2].x, 0, kTol);
  EXPECT_NEAR(t[2].y, 18, kTol);
}

TEST(ThreeCirclesTest, FailsWithoutACircle) {
  struct Case {
    const char* what;
    CIRCLE c1, c2, c3;
  };
  // Concentric first circles and a NaN centre must make _rrrr fail.
  const Case cases[] = {
      {"concentric first two", CircleAt(0, 0, 2), CircleAt(0, 0, 5), CircleAt(10, 0, 1)},
      {"NaN centre", CircleAt(-10, 0, 2), CircleAt(10, 0, 2), CircleAt(0, kNaN, 2)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CIRCLE out = UntouchedCircle();
    LPoint t[3] = {Untouched(), Untouched(), Untouched()};
    EXPECT_FALSE(_rrrr(&out, &t[0], &t[1], &t[2], &c.c1, &c.c2, &c.c3));
  }
}

}  // namespace
