// Hit tests on points, lines, segments, circles and arcs.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "shapes.h"
#include "tangrel/tangrel.h"

namespace {

// Returns the point at deg degrees on a circle about the origin, with radius 5 unless given.
LPoint AtDegrees(double deg, double r = 5) {
  const double t = deg * std::numbers::pi / 180;
  return LPoint(r * std::cos(t), r * std::sin(t));
}

// Builds a radius-5 arc about the origin running counter-clockwise from from_deg to to_deg, with
// its ends set and Arc on.
CIRCLE ArcOf(double from_deg, double to_deg) {
  CIRCLE c(0, 0, 5);
  SetCircleEnds(&c, AtDegrees(from_deg), AtDegrees(to_deg));
  SetCircleArc(&c, 1);
  return c;
}

// The two points are exactly 5 apart, so a tolerance of 5 counts as a hit.
TEST(Onthisp, DistanceEqualToTheToleranceCounts) {
  const LPoint a(0, 0), b(3, 4);
  EXPECT_TRUE(_Onthisp(&a, &b, 5));
  EXPECT_FALSE(_Onthisp(&a, &b, 4.99));
  EXPECT_TRUE(_Onthisp(&a, &a, 0));
}

// Segments accept points within tol of the line and of the end range, including points just past
// either end (10.05 with tol 0.1), but not 10.2. A vertical segment's range is checked by y.
// Unbounded lines have no range, and VerticalAt(3) accepts x = 3.5 at a tol of exactly 0.5.
TEST(Onthisl, SegmentsAndLines) {
  struct Case {
    LINE l;
    LPoint p;
    double tol;
    bool on;
  };
  const Case cases[] = {
      {SegmentOf(0, 0, 10, 0), LPoint(5, 0.05), 0.1, true},
      {SegmentOf(0, 0, 10, 0), LPoint(10.05, 0), 0.1, true},  // near Pe
      {SegmentOf(0, 0, 10, 0), LPoint(10.2, 0), 0.1, false},
      {SegmentOf(0, 0, 10, 0), LPoint(-0.05, 0.05), 0.1, true},  // near Ps
      {SegmentOf(0, 0, 10, 0), LPoint(5, 0.2), 0.1, false},
      {SegmentOf(10, 0, 0, 0), LPoint(3, 0), 0, true},      // reversed ends
      {SegmentOf(0, 0, 0, 10), LPoint(0, 11), 0.5, false},  // vertical: range by y
      {SegmentOf(0, 0, 0, 10), LPoint(0.2, 4), 0.5, true},
      {SegmentOf(0, 0, 10, 10), LPoint(5, 5), 1e-8, true},
      {SegmentOf(0, 0, 10, 10), LPoint(11, 11), 0.5, false},
      {Through(0, 0, 10, 0), LPoint(50, 0.05), 0.1, true},  // unbounded line
      {Through(0, 0, 10, 10), LPoint(-20, -20), 1e-8, true},
      {VerticalAt(3), LPoint(3.5, 100), 0.5, true},
      {VerticalAt(3), LPoint(3.6, 100), 0.5, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(_Onthisl(&c.l, &c.p, c.tol), c.on)
        << "(" << c.p.x << "," << c.p.y << ") on " << c.l.Ps.x << "," << c.l.Ps.y << " -> "
        << c.l.Pe.x << "," << c.l.Pe.y << " segment " << int(c.l.Segment);
  }
}

// Full circles check only the radial distance: 0.2 off with tol 0.1 fails, while 0.05 off passes.
// Arcs also need the angle within the counter-clockwise sweep. The point at -10 degrees is about
// 0.87 from Ps, which is beyond tol.
TEST(Onthisc, CirclesAndArcs) {
  struct Case {
    CIRCLE c;
    LPoint p;
    double tol;
    bool on;
  };
  const Case cases[] = {
      {CIRCLE(0, 0, 5), AtDegrees(200), 1e-8, true},
      {CIRCLE(0, 0, 5), AtDegrees(200, 5.2), 0.1, false},
      {CIRCLE(0, 0, 5), AtDegrees(200, 4.95), 0.1, true},
      {ArcOf(0, 180), AtDegrees(90), 1e-8, true},  // upper half
      {ArcOf(0, 180), AtDegrees(270), 1e-8, false},
      {ArcOf(90, 270), AtDegrees(180), 1e-8, true},  // left half, through pi
      {ArcOf(90, 270), AtDegrees(0), 1e-8, false},
      {ArcOf(90, 270), AtDegrees(225), 1e-8, true},
      {ArcOf(0, 90), LPoint(5.05, -0.05), 0.1, true},  // within tolerance of Ps
      {ArcOf(0, 90), AtDegrees(-10), 0.1, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(_Onthisc(&c.c, &c.p, c.tol), c.on)
        << "(" << c.p.x << "," << c.p.y << ") arc " << int(c.c.Arc);
  }
}

// SetCircleArc turns on Arc without setting ends, and the point at 270 degrees must still count as
// on the circle.
TEST(Onthisc, ArcFlagWithoutEndsIsIgnored) {
  CIRCLE c(0, 0, 5);
  c.Arc = 0;
  SetCircleArc(&c, 1);
  const LPoint p = AtDegrees(270);
  EXPECT_TRUE(_Onthisc(&c, &p, 1e-8));
}

}  // namespace
