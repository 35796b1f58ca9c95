// Tangent points and circles of given radius or centre touching points, lines and circles.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>

#include "shapes.h"
#include "tangrel/tangrel.h"
#include "two_line_circles.h"
#include "untouched_records.h"

namespace {

using testing::Not;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
// From (0, 0) to the circle about (10, 0) with radius 5 the centre is 10 away, so the touching
// points sit at x = 10 - 25/10 = 7.5 and y = ±sqrt(25 - 7.5²) = ±sqrt(18.75), which is this value.
const double kHalfRoot3 = 5 * std::sqrt(3.0) / 2;  // 4.330127...

// std::hypot keeps the squares from overflowing, so the large fixture coordinates further down
// still give finite distances.
double Distance(double x1, double y1, double x2, double y2) {
  return std::hypot(x1 - x2, y1 - y2);
}

double DistanceToCentre(const LPoint& p, const CIRCLE& c) {
  return Distance(p.x, p.y, c.cx, c.cy);
}

// _pr gives the two points where tangents from p touch c. The first lies on the right as seen from
// p looking at the centre: looking along +x, right is -y, so t1 is (7.5, -4.33). A point on the
// circle gives itself twice, and a circle of radius 0 gives its centre twice.
TEST(TangentPointsTest, TouchRightThenLeftAsSeenFromThePoint) {
  struct Case {
    const char* what;
    LPoint p;
    CIRCLE c;
    LPoint t1, t2;
  };
  const Case cases[] = {
      {"looking along +x", {0, 0}, CIRCLE(10, 0, 5), {7.5, -kHalfRoot3}, {7.5, kHalfRoot3}},
      {"looking along -x", {20, 0}, CIRCLE(10, 0, 5), {12.5, kHalfRoot3}, {12.5, -kHalfRoot3}},
      {"looking down", {0, 10}, CIRCLE(0, 0, 5), {-kHalfRoot3, 2.5}, {kHalfRoot3, 2.5}},
      {"looking up", {0, -10}, CIRCLE(0, 0, 5), {kHalfRoot3, -2.5}, {-kHalfRoot3, -2.5}},
      {"point on the circle", {15, 0}, CIRCLE(10, 0, 5), {15, 0}, {15, 0}},
      {"point circle", {3, 4}, CIRCLE(0, 0, 0), {0, 0}, {0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    LPoint t1 = Untouched();
    LPoint t2 = Untouched();
    // ASSERT_TRUE returns from the whole test, so a failing case stops the loop and the later
    // cases are not run.
    ASSERT_TRUE(_pr(&t1, &t2, &c.p, &c.c));
    EXPECT_THAT(t1, IsAt(c.t1.x, c.t1.y));
    EXPECT_THAT(t2, IsAt(c.t2.x, c.t2.y));
    // Only x and y are written: z must stay 0 and Name must still read keep.
    EXPECT_EQ(t1.z, 0);
    EXPECT_STREQ(t1.Name, "keep");
  }
}

// Checks a case with no round numbers by the defining property: each point lies |R| from the
// centre, and the segment from p is perpendicular to the radius.
TEST(TangentPointsTest, TangentIsPerpendicularToTheRadius) {
  const LPoint p(-3, 7);
  const CIRCLE c(4, -2, 3.5);
  LPoint t1;
  LPoint t2;
  ASSERT_TRUE(_pr(&t1, &t2, &p, &c));
  for (const LPoint& t : {t1, t2}) {
    EXPECT_NEAR(DistanceToCentre(t, c), 3.5, 1e-9);
    // The dot product of (t - p) and (t - centre) is zero exactly when the line from p meets the
    // radius at a right angle.
    EXPECT_NEAR((t.x - p.x) * (t.x - c.cx) + (t.y - p.y) * (t.y - c.cy), 0, 1e-9);
  }
}

// A point inside or at the centre, a point on a circle of radius 0 at its centre, or a point
// inside |R| of a negative radius has no tangent. NaN and infinite inputs must fail too, and every
// failure must leave both outputs as they were.
TEST(TangentPointsTest, FailsWithoutTangentAndLeavesThePointsAlone) {
  struct Case {
    const char* what;
    LPoint p;
    CIRCLE c;
  };
  const Case cases[] = {
      {"inside", {1, 1}, CIRCLE(0, 0, 5)},
      {"at the centre", {0, 0}, CIRCLE(0, 0, 5)},
      {"at a point circle", {3, 3}, CIRCLE(3, 3, 0)},
      {"inside a negative radius", {1, 0}, CIRCLE(0, 0, -5)},
      {"NaN point", {kNaN, 0}, CIRCLE(0, 0, 5)},
      {"NaN radius", {10, 0}, CIRCLE(0, 0, kNaN)},
      {"infinitely far", {kInf, 0}, CIRCLE(0, 0, 5)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    LPoint t1 = Untouched();
    LPoint t2 = Untouched();
    EXPECT_FALSE(_pr(&t1, &t2, &c.p, &c.c));
    EXPECT_THAT(t1, IsUntouched());
    EXPECT_THAT(t2, IsUntouched());
  }
}

// _prr finds circles of radius r through p that touch c from outside when c.Dir is 1 and from
// inside when it is 0. Outer: 5 + 2 = 7 from c's centre. Inner: 10 - 3 = 7. Whatever c.Dir is, the
// found circles carry Dir 1.
TEST(CircleThroughPointTouchingCircleTest, TouchesOutsideForDirOneInsideOtherwise) {
  struct Case {
    const char* what;
    LPoint p;
    CIRCLE c;
    double r;
    double centreDistance;  // from c's centre to the found centres
  };
  const Case cases[] = {
      {"outer", {8, 0}, CIRCLE(0, 0, 5, 1), 2, 7},
      {"inner", {5, 0}, CIRCLE(0, 0, 10, 0), 3, 7},
      {"outer, oblique", {3, 9}, CIRCLE(1, 2, 4, 1), 3, 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CIRCLE o1 = UntouchedCircle();
    CIRCLE o2 = UntouchedCircle();
    LPoint t1;
    LPoint t2;
    ASSERT_TRUE(_prr(&o1, &t1, &o2, &t2, &c.p, &c.c, c.r));
    // The pairs hold copies, so the checks read the results and cannot change them.
    for (const auto& [o, t] : {std::pair{o1, t1}, std::pair{o2, t2}}) {
      EXPECT_EQ(o.R, c.r);
      EXPECT_EQ(o.Dir, 1);
      EXPECT_STREQ(o.Name, "keep");
      EXPECT_NEAR(Distance(o.cx, o.cy, c.p.x, c.p.y), c.r, 1e-9);
      EXPECT_NEAR(Distance(o.cx, o.cy, c.c.cx, c.c.cy), c.centreDistance, 1e-9);
      EXPECT_NEAR(DistanceToCentre(t, o), c.r, 1e-9);
      EXPECT_NEAR(DistanceToCentre(t, c.c), c.c.R, 1e-9);
    }
    // The two solutions must be distinct circles, not one circle written twice.
    EXPECT_THAT(o1.Org, Not(IsAt(o2.cx, o2.cy)));
  }
}

TEST(CircleThroughPointTouchingCircleTest, OrdersLikeTheCircleCuts) {
  // The two centre circles share y, so the lower centre comes first.
  const LPoint p(8, 0);
  const CIRCLE c(0, 0, 5);
  CIRCLE o1;
  CIRCLE o2;
  LPoint t1;
  LPoint t2;
  ASSERT_TRUE(_prr(&o1, &t1, &o2, &t2, &p, &c, 2));
  // Centres are 2 from p (8, 0) and 5 + 2 = 7 from the origin. Subtracting x² + y² = 49 from (x -
  // 8)² + y² = 4 gives 16x - 64 = 45, so x = 109/16 = 6.8125. The touching point on c is the
  // centre scaled by 5/7.
  const double y = std::sqrt(49 - 6.8125 * 6.8125);
  EXPECT_THAT(o1.Org, IsAt(6.8125, -y));
  EXPECT_THAT(o2.Org, IsAt(6.8125, y));
  EXPECT_THAT(t1, IsAt(6.8125 * 5 / 7, -y * 5 / 7));
}

// p is 20 from the centre, so a circle of radius 2 through p has its centre 18 to 22 away. The 7
// needed to touch c from outside, or the 3 needed from inside, is out of reach. A NaN radius must
// fail too.
TEST(CircleThroughPointTouchingCircleTest, FailsWhenTheRadiusCannotReach) {
  const LPoint p(20, 0);
  const CIRCLE c(0, 0, 5);
  CIRCLE o1;
  CIRCLE o2;
  LPoint t1;
  LPoint t2;
  EXPECT_FALSE(_prr(&o1, &t1, &o2, &t2, &p, &c, 2));
  EXPECT_FALSE(_prr(&o1, &t1, &o2, &t2, &p, &c, kNaN));
}

// _rr2 keeps the given centre and picks the radius. With near it touches c at the closest point of
// c, with radius |d - R|; with far it touches at the opposite point, with radius d + R. From (10,
// 0) that gives 5 at (5, 0) and 15 at (-5, 0); from (2, 0) it gives 3 and 7.
TEST(CircleAboutCentreTouchingCircleTest, NearAndFar) {
  struct Case {
    const char* what;
    LPoint centre;
    bool near;
    double r;
    LPoint t;
  };
  const CIRCLE c(0, 0, 5);
  const Case cases[] = {
      {"outside, near", {10, 0}, true, 5, {5, 0}},
      {"outside, far", {10, 0}, false, 15, {-5, 0}},
      {"inside, near", {2, 0}, true, 3, {5, 0}},
      {"inside, far", {2, 0}, false, 7, {-5, 0}},
      {"on the circle, near", {0, 5}, true, 0, {0, 5}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    CIRCLE out;
    LPoint t = Untouched();
    ASSERT_TRUE(_rr2(&out, &t, &c, &k.centre, k.near));
    EXPECT_THAT(out.Org, IsAt(k.centre.x, k.centre.y));
    EXPECT_NEAR(out.R, k.r, 1e-12);
    EXPECT_THAT(t, IsAt(k.t.x, k.t.y));
  }
}

// At c's own centre no touching point can be chosen, and NaN or infinite centres must fail for
// both near and far.
TEST(CircleAboutCentreTouchingCircleTest, FailsOnTheSameCentreOrANonFiniteOne) {
  const CIRCLE c(1, 2, 5);
  for (const LPoint& centre : {LPoint(1, 2), LPoint(kNaN, 2), LPoint(1, kInf)}) {
    SCOPED_TRACE(testing::Message() << "centre (" << centre.x << ", " << centre.y << ")");
    CIRCLE out;
    LPoint t;
    EXPECT_FALSE(_rr2(&out, &t, &c, &centre, true));
    EXPECT_FALSE(_rr2(&out, &t, &c, &centre, false));
  }
}

// A found tangent circle: radius r, ends set on its touching points, which lie on both.
void ExpectTouching(const CIRCLE& o, const LPoint& ta, const LPoint& tb, double r) {
  // Every circle found from two shapes carries Dir 1, Arc 0 and EndsSet 1, with Ps and Pe on the
  // two touching points. The distances are compared with |r|, so the check holds for a negative r
  // as well.
  EXPECT_EQ(o.R, r);
  EXPECT_EQ(o.Dir, 1);
  EXPECT_EQ(o.EndsSet, 1);
  EXPECT_EQ(o.Arc, 0);
  EXPECT_THAT(o.Ps, IsAt(ta.x, ta.y));
  EXPECT_THAT(o.Pe, IsAt(tb.x, tb.y));
  EXPECT_NEAR(DistanceToCentre(ta, o), std::fabs(r), 1e-9);
  EXPECT_NEAR(DistanceToCentre(tb, o), std::fabs(r), 1e-9);
}

// _rrr returns how many circles of radius r touch both c1 and c2. Dir 1 touches from outside: 5 +
// 1 = 6 from each centre. Dir 0 encloses: 5 - 1 = 4. Enclosing both: 6 - 1 = 5 and 6 - 2 = 4, and
// the centres (0, 0) and (4, 3) are indeed 5 apart.
TEST(CircleTouchingTwoCirclesTest, FindsBothSolutions) {
  struct Case {
    const char* what;
    CIRCLE c1, c2;
    double r;
    double d1, d2;  // centre distances of the solutions from c1 and c2
  };
  const Case cases[] = {
      {"outside both", CIRCLE(0, 0, 1, 1), CIRCLE(10, 0, 1, 1), 5, 6, 6},
      {"enclosing the first", CIRCLE(0, 0, 1, 0), CIRCLE(8, 0, 1, 1), 5, 4, 6},
      {"enclosing both", CIRCLE(0, 0, 1, 0), CIRCLE(4, 3, 2, 0), 6, 5, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CIRCLE o1;
    CIRCLE o2;
    LPoint t1a, t1b, t2a, t2b;
    ASSERT_EQ(_rrr(&o1, &t1a, &t1b, &o2, &t2a, &t2b, &c.c1, &c.c2, c.r), 2);
    ExpectTouching(o1, t1a, t1b, c.r);
    ExpectTouching(o2, t2a, t2b, c.r);
    for (const CIRCLE& o : {o1, o2}) {
      EXPECT_NEAR(Distance(o.cx, o.cy, c.c1.cx, c.c1.cy), c.d1, 1e-9);
      EXPECT_NEAR(Distance(o.cx, o.cy, c.c2.cx, c.c2.cy), c.d2, 1e-9);
    }
    // The a points lie on c1 and the b points on c2, in both solutions.
    for (const LPoint& t : {t1a, t2a}) {
      EXPECT_NEAR(DistanceToCentre(t, c.c1), c.c1.R, 1e-9);
    }
    for (const LPoint& t : {t1b, t2b}) {
      EXPECT_NEAR(DistanceToCentre(t, c.c2), c.c2.R, 1e-9);
    }
  }
}

TEST(CircleTouchingTwoCirclesTest, OrdersTheSolutionsLikeTheCircleCuts) {
  const CIRCLE c1(0, 0, 1);
  const CIRCLE c2(10, 0, 1);
  CIRCLE o1;
  CIRCLE o2;
  LPoint t1a, t1b, t2a, t2b;
  // Centres are 6 from both (0, 0) and (10, 0), so x = 5 and y = ±sqrt(36 - 25) = ±sqrt(11), with
  // the lower one first. The touching point on c1 is that centre scaled by 1/6.
  ASSERT_EQ(_rrr(&o1, &t1a, &t1b, &o2, &t2a, &t2b, &c1, &c2, 5), 2);
  EXPECT_THAT(o1.Org, IsAt(5, -std::sqrt(11.0)));
  EXPECT_THAT(o2.Org, IsAt(5, std::sqrt(11.0)));
  EXPECT_THAT(t1a, IsAt(5.0 / 6, -std::sqrt(11.0) / 6));
}

TEST(CircleTouchingTwoCirclesTest, MovesALoneSecondSolutionIntoTheFirstSlot) {
  const CIRCLE c1(-807, -597, 78);
  const CIRCLE c2(496, -167, 1236);
  const double r = 1648;
  // The centres of the candidates; rounding puts the first a hair off c2.
  const CIRCLE centres1(c1.cx, c1.cy, r + c1.R);
  const CIRCLE centres2(c2.cx, c2.cy, r + c2.R);
  LPoint q1;
  LPoint q2;
  ASSERT_TRUE(_rr(&q1, &q2, &centres1, &centres2));
  const CIRCLE firstCandidate(q1.x, q1.y, r);
  // The fixture rests on _hanbetucc giving a negative value for the first candidate against c2. If
  // that stops holding, the test fails here and not at the count below.
  ASSERT_LT(_hanbetucc(&firstCandidate, &c2), 0)
      << "the fixture no longer loses its first solution";

  CIRCLE o1;
  CIRCLE o2;
  LPoint t1a, t1b, t2a, t2b;
  // With the first candidate dropped, the count is 1 and slot one holds the second centre q2. Slot
  // two's touching points are expected to equal slot one's.
  ASSERT_EQ(_rrr(&o1, &t1a, &t1b, &o2, &t2a, &t2b, &c1, &c2, r), 1);
  EXPECT_THAT(o1.Org, IsAt(q2.x, q2.y));
  ExpectTouching(o1, t1a, t1b, r);
  EXPECT_THAT(t1a, IsAt(t2a.x, t2a.y));
  EXPECT_THAT(t1b, IsAt(t2b.x, t2b.y));
  // The coordinates run into the thousands, so the tolerance here is looser than 1e-9.
  EXPECT_NEAR(DistanceToCentre(t1a, c1), c1.R, 1e-6);
  EXPECT_NEAR(DistanceToCentre(t1b, c2), c2.R, 1e-6);
}

// Centres 100 apart cannot both lie 6 from a circle of radius 5. A circle paired with itself has
// no single pair of solutions, and a NaN radius gives nothing. After all three calls every output
// must still be untouched.
TEST(CircleTouchingTwoCirclesTest, CountsNothingAndWritesNothingOutOfReach) {
  const CIRCLE c1(0, 0, 1);
  const CIRCLE far(100, 0, 1);
  CIRCLE o1 = UntouchedCircle();
  CIRCLE o2 = UntouchedCircle();
  LPoint t1a = Untouched(), t1b = Untouched(), t2a = Untouched(), t2b = Untouched();
  EXPECT_EQ(_rrr(&o1, &t1a, &t1b, &o2, &t2a, &t2b, &c1, &far, 5), 0);
  EXPECT_EQ(_rrr(&o1, &t1a, &t1b, &o2, &t2a, &t2b, &c1, &c1, 5), 0);
  EXPECT_EQ(_rrr(&o1, &t1a, &t1b, &o2, &t2a, &t2b, &c1, &far, kNaN), 0);
  EXPECT_THAT(o1, IsUntouchedCircle());
  EXPECT_THAT(o2, IsUntouchedCircle());
  EXPECT_THAT(t1a, IsUntouched());
  EXPECT_THAT(t2b, IsUntouched());
}

// _srr finds circles of radius r touching line l and circle c. With Dir 0 on a horizontal line the
// centres sit above it, and with Dir 1 below. On VerticalAt(0), Dir 1 puts them on the left and
// Dir 0 on the right. Worked: the centres are at y = 2 and 5 from (0, 5), so x = ±sqrt(25 - 9) =
// ±4. Horizontal lines put the smaller x first; vertical lines put the larger y first.
TEST(CircleTouchingLineAndCircleTest, FindsBothSolutions) {
  struct Case {
    const char* what;
    LINE l;
    CIRCLE c;
    double r;
    LPoint centre1, centre2;
  };
  const double root7 = std::sqrt(7.0);
  const Case cases[] = {
      {"above the x axis, outside",
       WithDir(Horizontal(0), 0),
       CIRCLE(0, 5, 3, 1),
       2,
       {-4, 2},
       {4, 2}},
      {"below the x axis, outside", Horizontal(0), CIRCLE(0, -5, 3, 1), 2, {-4, -2}, {4, -2}},
      {"left of a vertical line, upper first",
       VerticalAt(0),
       CIRCLE(-5, 0, 2, 1),
       2,
       {-2, root7},
       {-2, -root7}},
      {"right of a vertical line",
       WithDir(VerticalAt(0), 0),
       CIRCLE(5, 0, 2, 1),
       2,
       {2, root7},
       {2, -root7}},
      {"inside the circle",
       WithDir(Horizontal(0), 0),
       CIRCLE(0, 0, 10, 0),
       2,
       {-std::sqrt(60.0), 2},
       {std::sqrt(60.0), 2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CIRCLE o1;
    CIRCLE o2;
    LPoint t1a, t1b, t2a, t2b;
    // Inside case: c has Dir 0 and R 10, so centres lie 10 - 2 = 8 from the origin at y = 2,
    // giving x = ±sqrt(60).
    ASSERT_EQ(_srr(&o1, &t1a, &t1b, &o2, &t2a, &t2b, &c.l, &c.c, c.r), 2);
    EXPECT_THAT(o1.Org, IsAt(c.centre1.x, c.centre1.y));
    EXPECT_THAT(o2.Org, IsAt(c.centre2.x, c.centre2.y));
    ExpectTouching(o1, t1a, t1b, c.r);
    ExpectTouching(o2, t2a, t2b, c.r);
    for (const LPoint& t : {t1a, t2a}) {
      EXPECT_NEAR(_pllength(&t, &c.l), 0, 1e-9);
    }
    for (const LPoint& t : {t1b, t2b}) {
      EXPECT_NEAR(DistanceToCentre(t, c.c), c.c.R, 1e-9);
    }
  }
}

TEST(CircleTouchingLineAndCircleTest, TouchingPointsOfTheFirstSolution) {
  const LINE l = WithDir(Horizontal(0), 0);
  const CIRCLE c(0, 5, 3);
  CIRCLE o1;
  CIRCLE o2;
  LPoint t1a, t1b, t2a, t2b;
  ASSERT_EQ(_srr(&o1, &t1a, &t1b, &o2, &t2a, &t2b, &l, &c, 2), 2);
  // The line is touched straight below the centre (-4, 2). The circle is touched 3 along the unit
  // vector (-4, -3)/5 from (0, 5), which gives (-2.4, 3.2).
  EXPECT_THAT(t1a, IsAt(-4, 0));
  EXPECT_THAT(t1b, IsAt(-2.4, 3.2));
}

TEST(CircleTouchingLineAndCircleTest, MovesALoneSecondSolutionIntoTheFirstSlot) {
  const LINE l = Through(-1842, -13066, -950, -12902);
  const CIRCLE c(-9713, -9340, 15874);
  const double r = 2756;
  // The centres of the candidates; rounding puts the first a hair off c.
  LINE centreLine;
  // Centres of circles of radius r touching l lie on l shifted by -r; those touching c from
  // outside lie on the circle of radius R + r. _sr intersects the two.
  ASSERT_TRUE(_sd(&centreLine, &l, -r));
  const CIRCLE centreCircle(c.cx, c.cy, c.R + r);
  LPoint q1;
  LPoint q2;
  ASSERT_TRUE(_sr(&q1, &q2, &centreLine, &centreCircle));
  const CIRCLE firstCandidate(q1.x, q1.y, r);
  // The fixture needs _hanbetucc of c against the first candidate to be negative. That is what
  // makes _srr report a single solution below.
  ASSERT_LT(_hanbetucc(&c, &firstCandidate), 0) << "the fixture no longer loses its first solution";

  CIRCLE o1;
  CIRCLE o2;
  LPoint t1a, t1b, t2a, t2b;
  ASSERT_EQ(_srr(&o1, &t1a, &t1b, &o2, &t2a, &t2b, &l, &c, r), 1);
  EXPECT_THAT(o1.Org, IsAt(q2.x, q2.y));
  ExpectTouching(o1, t1a, t1b, r);
  EXPECT_NEAR(_pllength(&t1a, &l), 0, 1e-6);
  EXPECT_NEAR(DistanceToCentre(t1b, c), c.R, 1e-6);
}

// A circle of radius 2 touching y = 0 reaches at most 4 from the line, while the nearest point of
// c is at y = 7. Line(0, 0, 1) has a = b = 0 and so no equation, and a NaN radius gives nothing
// even for a reachable circle. Neither output may be written.
TEST(CircleTouchingLineAndCircleTest, CountsNothingOutOfReach) {
  const LINE l = Horizontal(0);
  const CIRCLE above(0, 10, 3);
  CIRCLE o1 = UntouchedCircle();
  CIRCLE o2 = UntouchedCircle();
  LPoint t1a, t1b, t2a, t2b;
  EXPECT_EQ(_srr(&o1, &t1a, &t1b, &o2, &t2a, &t2b, &l, &above, 2), 0);
  const LINE noEquation = Line(0, 0, 1);
  EXPECT_EQ(_srr(&o1, &t1a, &t1b, &o2, &t2a, &t2b, &noEquation, &above, 2), 0);
  const CIRCLE reachable(0, 5, 3);
  EXPECT_EQ(_srr(&o1, &t1a, &t1b, &o2, &t2a, &t2b, &l, &reachable, kNaN), 0);
  EXPECT_THAT(o1, IsUntouchedCircle());
  EXPECT_THAT(o2, IsUntouchedCircle());
}

// _rsr gives the touching points of a common tangent of c1 and c2. With both Dir 1 it runs on the
// right as seen from c1 towards c2: below for (0, 0) to (10, 0), above when swapped, on -x when
// looking down. Different Dir values give the crossing tangent.
TEST(CommonTangentTest, TouchingPointsByDir) {
  struct Case {
    const char* what;
    CIRCLE c1, c2;
    LPoint t1, t2;
  };
  const Case cases[] = {
      {"outer tangent below", CIRCLE(0, 0, 1, 1), CIRCLE(10, 0, 1, 1), {0, -1}, {10, -1}},
      {"swapped: outer tangent above", CIRCLE(10, 0, 1, 1), CIRCLE(0, 0, 1, 1), {10, 1}, {0, 1}},
      {"first above the second", CIRCLE(0, 10, 1, 1), CIRCLE(0, 0, 1, 1), {-1, 10}, {-1, 0}},
      {"crossing tangent",
       CIRCLE(0, 0, 1, 1),
       CIRCLE(10, 0, 1, 0),
       {0.2, -std::sqrt(0.96)},
       {9.8, std::sqrt(0.96)}},
      {"different radii",
       CIRCLE(0, 0, 3, 1),
       CIRCLE(10, 0, 1, 1),
       {0.6, -std::sqrt(8.64)},
       {10.2, -std::sqrt(0.96)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    LPoint t1 = Untouched();
    LPoint t2 = Untouched();
    ASSERT_TRUE(_rsr(&t1, &t2, &c.c1, &c.c2));
    EXPECT_THAT(t1, IsAt(c.t1.x, c.t1.y));
    EXPECT_THAT(t2, IsAt(c.t2.x, c.t2.y));
    EXPECT_EQ(t1.z, 7);  // x and y only
    // The line t1-t2 is perpendicular to both radii.
    const double dx = t2.x - t1.x;
    const double dy = t2.y - t1.y;
    // The tangent direction t2 - t1 must be perpendicular to both radii.
    EXPECT_NEAR(dx * (t1.x - c.c1.cx) + dy * (t1.y - c.c1.cy), 0, 1e-9);
    EXPECT_NEAR(dx * (t2.x - c.c2.cx) + dy * (t2.y - c.c2.cy), 0, 1e-9);
  }
}

// Concentric circles, one circle inside the other, and overlapping circles asked for a crossing
// tangent (3 + 3 > 4) have no such line. Centres 1e-200 apart and NaN radii fail too, and no
// output may be written.
TEST(CommonTangentTest, FailsWithoutSuchTangent) {
  struct Case {
    const char* what;
    CIRCLE c1, c2;
  };
  const Case cases[] = {
      {"same centre", CIRCLE(1, 1, 1), CIRCLE(1, 1, 3)},
      {"nested", CIRCLE(0, 0, 5), CIRCLE(1, 0, 1)},
      {"overlapping, crossing tangent", CIRCLE(0, 0, 3, 1), CIRCLE(4, 0, 3, 0)},
      {"centres too close to tell apart", CIRCLE(0, 0, 1), CIRCLE(1e-200, 0, 1)},
      {"NaN radius", CIRCLE(0, 0, kNaN), CIRCLE(10, 0, 1)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    LPoint t1 = Untouched();
    LPoint t2 = Untouched();
    EXPECT_FALSE(_rsr(&t1, &t2, &c.c1, &c.c2));
    EXPECT_THAT(t1, IsUntouched());
    EXPECT_THAT(t2, IsUntouched());
  }
}

// _srs puts a circle of radius r in the corner of two lines. Two Dir 1 lines put the centre above
// and to the right, and Dir 0 on both mirrors it. The touching points follow the order of the
// lines. On y = x and y = -x the centre (0, 2) is |0 - 2|/sqrt(2) = sqrt(2) from each line, so it
// touches at (1, 1) and (-1, 1).
TEST(CircleTouchingTwoLinesTest, CentreAboveOrRightForDirOne) {
  const TwoLineCircleCase cases[] = {
      {"x axis, then y axis", Horizontal(0), VerticalAt(0), 2, {2, 2}, {2, 0}, {0, 2}},
      {"y axis, then x axis", VerticalAt(0), Horizontal(0), 2, {2, 2}, {0, 2}, {2, 0}},
      {"Dir 0: below and left",
       WithDir(Horizontal(0), 0),
       WithDir(VerticalAt(0), 0),
       2,
       {-2, -2},
       {-2, 0},
       {0, -2}},
      {"two sloped lines",
       SlopeLine(1, 0),
       SlopeLine(-1, 0),
       std::sqrt(2.0),
       {0, 2},
       {1, 1},
       {-1, 1}},
      {"sloped lines, Dir 0",
       WithDir(SlopeLine(1, 0), 0),
       WithDir(SlopeLine(-1, 0), 0),
       std::sqrt(2.0),
       {0, -2},
       {-1, -1},
       {1, -1}},
  };
  ExpectTwoLineCircles(_srs, cases);
}

// Lines whose slopes differ by 1e-9 must be handled as parallel, as must exactly parallel lines. A
// line with no equation and a NaN radius also make the call fail.
TEST(CircleTouchingTwoLinesTest, FailsForParallelOrUnreadableLines) {
  struct Case {
    const char* what;
    LINE l1, l2;
    double r;
  };
  const Case cases[] = {
      {"parallel", Horizontal(0), Horizontal(4), 2},
      {"both vertical", VerticalAt(0), VerticalAt(4), 2},
      {"nearly parallel", SlopeLine(1, 0), SlopeLine(1 + 1e-9, 3), 2},
      {"no equation", Line(0, 0, 1), VerticalAt(0), 2},
      {"NaN radius", SlopeLine(1, 0), SlopeLine(-1, 0), kNaN},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CIRCLE out;
    LPoint t1;
    LPoint t2;
    EXPECT_FALSE(_srs(&out, &t1, &t2, &c.l1, &c.l2, c.r));
  }
}

}  // namespace
