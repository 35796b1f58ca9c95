// How circles and lines meet, and the side of a line a point lies on.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "shapes.h"
#include "tangrel/tangrel.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(Hanbetucc, CodesByHowTheCirclesMeet) {
  struct Case {
    CIRCLE c1, c2;
    int code;
  };
  const Case cases[] = {
      {CIRCLE(0, 0, 5), CIRCLE(0, 0, 7), -2},   // concentric, radii differ
      {CIRCLE(2, 3, 5), CIRCLE(2, 3, 5), -2},   // same circle
      {CIRCLE(0, 0, 5), CIRCLE(10, 0, 5), 0},   // touch outside, centres share y
      {CIRCLE(0, 0, 5), CIRCLE(0, 10, 5), 0},   // touch outside, centres share x
      {CIRCLE(0, 0, 10), CIRCLE(5, 0, 5), 0},   // touch inside
      {CIRCLE(0, 0, 5), CIRCLE(8, 0, 5), 1},    // cut
      {CIRCLE(0, 0, 5), CIRCLE(3, 4, 5), 1},    // cut, centres differ in x and y
      {CIRCLE(0, 0, 5), CIRCLE(20, 0, 5), -1},  // apart
      {CIRCLE(0, 0, 10), CIRCLE(1, 1, 2), -1},  // nested
      {CIRCLE(0, 0, kNaN), CIRCLE(8, 0, 5), -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(_hanbetucc(&c.c1, &c.c2), c.code)
        << "(" << c.c1.cx << "," << c.c1.cy << "," << c.c1.R << ") (" << c.c2.cx << "," << c.c2.cy
        << "," << c.c2.R << ")";
  }
}

TEST(Hanbetucl, CodesByHowTheLineMeetsTheCircle) {
  const CIRCLE c(0, 0, 5);
  struct Case {
    LINE l;
    int code;
  };
  const Case cases[] = {
      {VerticalAt(5), 0},        {VerticalAt(-5), 0},  {VerticalAt(5 + 2e-8), -1},
      {VerticalAt(5 + 5e-9), 0},  // within the zero snap of the linear margin
      {VerticalAt(3), 1},        {Horizontal(3), 1},   {Horizontal(5), 0},
      {Horizontal(7), -1},       {SlopeLine(1, 0), 1}, {SlopeLine(1, 10), -1},
      {Line(0, 0, 1), -1},  // no line at all
  };
  for (const Case& k : cases) {
    EXPECT_EQ(_hanbetucl(&c, &k.l), k.code) << k.l.A << "x + " << k.l.B << "y + " << k.l.C;
  }
}

TEST(Hanbetucp, OutsideOnInside) {
  const CIRCLE c(1, 1, 5);
  const LPoint outside(7, 1), on(4, 5), inside(2, 2);
  EXPECT_EQ(_hanbetucp(&c, &outside), 1);
  EXPECT_EQ(_hanbetucp(&c, &on), 0);
  EXPECT_EQ(_hanbetucp(&c, &inside), -1);
}

TEST(Plwhitch, SideOfTheLine) {
  struct Case {
    LINE l;
    LPoint p;
    int side;
  };
  const Case cases[] = {
      {Horizontal(1), LPoint(3, 1), 2},   {Horizontal(1), LPoint(3, 2), 0},
      {Horizontal(1), LPoint(3, 0), 1},   {SlopeLine(1, 0), LPoint(1, 1), 2},
      {SlopeLine(1, 0), LPoint(0, 1), 0}, {SlopeLine(1, 0), LPoint(1, 0), 1},
      {VerticalAt(2), LPoint(3, 0), 0},   {VerticalAt(2), LPoint(1, 0), 1},
      {VerticalAt(2), LPoint(2, 9), 2},   {Through(0, 0, -2, 1), LPoint(0, 1), 0},
      {Line(0, 0, 1), LPoint(0, 0), -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(_plwhitch(&c.p, &c.l), c.side) << "(" << c.p.x << "," << c.p.y << ") against "
                                             << c.l.A << "x + " << c.l.B << "y + " << c.l.C;
  }
}

}  // namespace
