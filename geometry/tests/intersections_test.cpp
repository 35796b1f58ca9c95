// Crossings of lines and circles and the touching points.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "shapes.h"
#include "tangrel/tangrel.h"

namespace {

using testing::Not;

// Quiet NaN and infinity feed the non-finite circle cases below, where every function must answer
// false.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Each case gives two lines and their expected crossing. For example, SlopeLine(1, 0) is y = x and
// SlopeLine(-1, 2) is y = -x + 2, so x = -x + 2 gives (1, 1). Through(0, 0, 4, 2) is y = x/2 and
// Through(0, 4, 4, 0) is y = 4 - x, so x/2 = 4 - x gives (8/3, 4/3).
TEST(Ss, CrossingOfTwoLines) {
  struct Case {
    LINE l1, l2;
    double x, y;
  };
  const Case cases[] = {
      {SlopeLine(1, 0), SlopeLine(-1, 2), 1, 1},
      {VerticalAt(2), SlopeLine(1, 0), 2, 2},
      {Horizontal(3), VerticalAt(1), 1, 3},
      {Through(0, 0, 4, 2), Through(0, 4, 4, 0), 8.0 / 3, 4.0 / 3},
      {Horizontal(-2), SlopeLine(2, 0), -1, -2},
  };
  for (const Case& c : cases) {
    // Starting from Untouched lets the checks below see which members _ss writes and which it
    // leaves alone.
    LPoint out = Untouched();
    ASSERT_TRUE(_ss(&out, &c.l1, &c.l2)) << c.x << "," << c.y;
    EXPECT_THAT(out, IsAt(c.x, c.y));
    // _ss sets z to 0 even though Untouched starts it at 7; the circle cuts below leave z at 7
    // instead.
    EXPECT_EQ(out.z, 0);
    EXPECT_STREQ(out.Name, "keep");  // the head is never written
  }
}

// Slopes 1 and 1 + 5e-9 differ by less than 1e-8 and count as parallel. Line(0, 0, 1) has a = b =
// 0 and is no line. In the last case the slopes are about 1e-8 apart with intercept 1e305, so the
// crossing x would be about -1e305 / 1e-8 = -1e313, which lies past the largest double.
TEST(Ss, NoCrossingLeavesTheOutputAlone) {
  struct Case {
    const char* what;
    LINE l1, l2;
  };
  const Case cases[] = {
      {"coinciding verticals", VerticalAt(1), VerticalAt(1)},
      {"parallel verticals", VerticalAt(1), VerticalAt(2)},
      {"parallel", SlopeLine(1, 0), SlopeLine(1, 3)},
      {"slopes within 1e-8", SlopeLine(1, 0), SlopeLine(1 + 5e-9, 3)},
      {"no line", Line(0, 0, 1), Horizontal(0)},
      {"crossing beyond the doubles", SlopeLine(1, 0), SlopeLine(1 + 1e-8, 1e305)},
  };
  for (const Case& c : cases) {
    LPoint out = Untouched();
    EXPECT_FALSE(_ss(&out, &c.l1, &c.l2)) << c.what;
    // A false return must leave every member of the output as it was, not only the coordinates.
    EXPECT_THAT(out, IsUntouched()) << c.what;
  }
}

// _rr and _nodecc must give the same ordered pair. For centres (0,0) and (8,0) with radius 5, the
// chord lies at x = 4 and y = ±sqrt(25 - 16) = ±3; the centres share y, so (4, -3) comes first. In
// the last case, (4,5) and (5,4) are each 5 from both (1,1) and (8,8), and the smaller x comes
// first.
TEST(Rr, CutsOfTwoCirclesInTheirOrder) {
  struct Case {
    CIRCLE c1, c2;
    double x1, y1, x2, y2;
  };
  const Case cases[] = {
      {CIRCLE(0, 0, 5), CIRCLE(8, 0, 5), 4, -3, 4, 3},    // centres share y: smaller y first
      {CIRCLE(0, 0, 5), CIRCLE(0, 8, 5), -3, 4, 3, 4},    // smaller x first
      {CIRCLE(0, 0, 5), CIRCLE(10, 0, 5), 5, 0, 5, 0},    // touching: two equal points
      {CIRCLE(0, 0, 10), CIRCLE(0, 5, 5), 0, 10, 0, 10},  // touching inside
      {CIRCLE(1, 1, 5), CIRCLE(8, 8, 5), 4, 5, 5, 4},
  };
  for (const Case& c : cases) {
    // Both functions take the same arguments, so one loop over their addresses runs each case
    // through both.
    for (auto* cut : {&_rr, &_nodecc}) {
      LPoint a = Untouched(), b = Untouched();
      ASSERT_TRUE(cut(&a, &b, &c.c1, &c.c2)) << c.x1 << "," << c.y1;
      EXPECT_THAT(a, IsAt(c.x1, c.y1));
      EXPECT_THAT(b, IsAt(c.x2, c.y2));
      EXPECT_EQ(a.z, 7);  // x and y only
    }
  }
}

// Every pair here makes all three functions return false and keep their outputs. This includes two
// identical circles, which share every point rather than one or two, and a NaN radius or infinite
// centre.
TEST(Rr, CirclesThatDoNotMeet) {
  struct Case {
    const char* what;
    CIRCLE c1, c2;
  };
  const Case cases[] = {
      {"concentric", CIRCLE(0, 0, 5), CIRCLE(0, 0, 5)},
      {"apart", CIRCLE(0, 0, 5), CIRCLE(20, 0, 5)},
      {"nested", CIRCLE(0, 0, 10), CIRCLE(1, 1, 2)},
      {"NaN radius", CIRCLE(0, 0, kNaN), CIRCLE(8, 0, 5)},
      {"infinite centre", CIRCLE(kInf, 0, 5), CIRCLE(8, 0, 5)},
  };
  for (const Case& c : cases) {
    LPoint a = Untouched(), b = Untouched(), m = Untouched();
    EXPECT_FALSE(_rr(&a, &b, &c.c1, &c.c2)) << c.what;
    EXPECT_FALSE(_nodecc(&a, &b, &c.c1, &c.c2)) << c.what;
    EXPECT_FALSE(_contcc(&m, &c.c1, &c.c2)) << c.what;
    EXPECT_THAT(a, IsUntouched()) << c.what;
    EXPECT_THAT(b, IsUntouched()) << c.what;
    EXPECT_THAT(m, IsUntouched()) << c.what;
  }
}

// When the circles cut, the expected point is the chord's midpoint: circles at (0,0) and (8,0)
// with radius 5 cut along x = 4, giving (4,0). When the circles touch, it is the touching point:
// the centres (0,0) and (6,8) are 10 = 5 + 5 apart, so they touch at the halfway point (3,4).
TEST(Contcc, TouchingPointOrChordMidpoint) {
  struct Case {
    CIRCLE c1, c2;
    double x, y;
  };
  const Case cases[] = {
      {CIRCLE(0, 0, 5), CIRCLE(8, 0, 5), 4, 0},
      {CIRCLE(0, 0, 5), CIRCLE(10, 0, 5), 5, 0},
      {CIRCLE(0, 0, 5), CIRCLE(0, -8, 5), 0, -4},
      {CIRCLE(0, 0, 5), CIRCLE(6, 8, 5), 3, 4},
  };
  for (const Case& c : cases) {
    LPoint out = Untouched();
    ASSERT_TRUE(_contcc(&out, &c.c1, &c.c2));
    EXPECT_THAT(out, IsAt(c.x, c.y));
  }
}

// _sr takes the line first and _nodecl takes the circle first; both must give the same ordered
// pair. For y = x on the radius-5 circle, 2x² = 25 gives x = ±sqrt(12.5), with the negative root
// first.
TEST(Sr, CutsOfALineWithACircle) {
  const CIRCLE c(0, 0, 5);
  struct Case {
    LINE l;
    double x1, y1, x2, y2;
  };
  const Case cases[] = {
      {VerticalAt(3), 3, 4, 3, -4},  // vertical: upper first
      {Horizontal(3), -4, 3, 4, 3},  // smaller x first
      {Horizontal(5), 0, 5, 0, 5},   // touching
      {VerticalAt(-5), -5, 0, -5, 0},
      {SlopeLine(1, 0), -std::sqrt(12.5), -std::sqrt(12.5), std::sqrt(12.5), std::sqrt(12.5)},
  };
  for (const Case& k : cases) {
    LPoint a = Untouched(), b = Untouched(), a2 = Untouched(), b2 = Untouched();
    ASSERT_TRUE(_sr(&a, &b, &k.l, &c)) << k.x1 << "," << k.y1;
    EXPECT_THAT(a, IsAt(k.x1, k.y1));
    EXPECT_THAT(b, IsAt(k.x2, k.y2));
    ASSERT_TRUE(_nodecl(&a2, &b2, &c, &k.l));
    EXPECT_THAT(a2, IsAt(k.x1, k.y1));
    EXPECT_THAT(b2, IsAt(k.x2, k.y2));
  }
}

// Each case runs through both functions on the same a and b, so the second call also starts from
// untouched points. A vertical line at 5 + 2e-8 lies beyond the 1e-8 snap and so misses.
TEST(Sr, LinesThatMissTheCircle) {
  const CIRCLE c(0, 0, 5);
  const CIRCLE bad(0, 0, kNaN);
  struct Case {
    const char* what;
    LINE l;
    const CIRCLE* circle;
  };
  const Case cases[] = {
      {"horizontal miss", Horizontal(7), &c}, {"vertical miss", VerticalAt(5 + 2e-8), &c},
      {"slanted miss", SlopeLine(1, 10), &c}, {"no line", Line(0, 0, 1), &c},
      {"NaN radius", Horizontal(0), &bad},
  };
  for (const Case& k : cases) {
    LPoint a = Untouched(), b = Untouched();
    EXPECT_FALSE(_sr(&a, &b, &k.l, k.circle)) << k.what;
    EXPECT_FALSE(_nodecl(&a, &b, k.circle, &k.l)) << k.what;
    EXPECT_THAT(a, IsUntouched()) << k.what;
    EXPECT_THAT(b, IsUntouched()) << k.what;
  }
}

// For x = 5 + 9e-9, the linear margin 5 - x is -9e-9, which is below 1e-8 in size and snaps to 0,
// so the line counts as touching. The squared margin 25 - x² is about -2·5·9e-9, which is too
// large to snap.
TEST(Sr, VerticalLineWithinTheLinearSnapButOutsideTheSquare) {
  // The linear margin calls this line touching, the squared margin, about -9e-8, does not.
  const CIRCLE c(0, 0, 5);
  const LINE l = VerticalAt(5 + 9e-9);
  EXPECT_EQ(_hanbetucl(&c, &l), 0);
  LPoint a = Untouched(), b = Untouched();
  EXPECT_FALSE(_sr(&a, &b, &l, &c));
  EXPECT_THAT(a, IsUntouched());
}

// The expected point is the foot of the perpendicular from the centre. For y = x + 1 from (0,0),
// that foot is (-0.5, 0.5). Horizontal(5) is tangent, so its foot (0,5) is also the touching
// point. Horizontal(7) misses, so _contcl returns false.
TEST(Contcl, FootFromTheCentre) {
  const CIRCLE c(0, 0, 5);
  struct Case {
    LINE l;
    double x, y;
  };
  const Case cases[] = {
      {Horizontal(5), 0, 5},
      {Horizontal(-3), 0, -3},
      {VerticalAt(3), 3, 0},
      {SlopeLine(1, 1), -0.5, 0.5},
  };
  for (const Case& k : cases) {
    LPoint out = Untouched();
    ASSERT_TRUE(_contcl(&out, &c, &k.l)) << k.x << "," << k.y;
    EXPECT_THAT(out, IsAt(k.x, k.y));
    // z stays at Untouched's 7, so _contcl writes only x and y.
    EXPECT_EQ(out.z, 7);
  }
  const LINE away = Horizontal(7);
  LPoint out = Untouched();
  EXPECT_FALSE(_contcl(&out, &c, &away));
  EXPECT_THAT(out, IsUntouched());
}

}  // namespace
