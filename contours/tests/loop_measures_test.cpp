#include "contours/loop_measures.h"

#include <gtest/gtest.h>

#include <cmath>

#include "drawing_fixtures.h"

namespace {

constexpr double kPi = 3.141592653589793;

CIRCLE Arc(double psx, double psy, double pex, double pey) {
  CIRCLE c;
  c.Org = Pt(0, 0);
  c.Ps = Pt(psx, psy);
  c.Pe = Pt(pex, pey);
  c.R = 10;
  return c;
}

TrimLines Reversed(const TrimLines& loop) {
  TrimLines out;
  for (int i = loop.Lines.Count - 1; i >= 0; --i) {
    TRIMLINE e = loop.Lines.Data[i];
    std::swap(e.Start, e.End);
    e.G = ReversedMotion(e.G);
    out.Lines.Add(e);
  }
  return out;
}

TrimLines SquareLoop() {
  return PolygonLoop({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
}

// A circle of radius 10 about the origin in two counter-clockwise halves.
TrimLines TwoHalves() {
  TrimLines loop;
  loop.Lines.Add(ArcElement(10, 0, -10, 0, 0, 0, 10, kCounterClockwiseArc));
  loop.Lines.Add(ArcElement(-10, 0, 10, 0, 0, 0, 10, kCounterClockwiseArc));
  return loop;
}

}  // namespace

TEST(ArcLength, SweepsByGCode) {
  struct Case {
    CIRCLE arc;
    int g;
    double expected;
  } cases[] = {
      {Arc(10, 0, 0, 10), 3, 5 * kPi},  {Arc(10, 0, 0, 10), 2, 15 * kPi},
      {Arc(10, 0, 0, 10), 1, 5 * kPi},  {Arc(10, 0, 10, 0), 2, 20 * kPi},
      {Arc(10, 0, 10, 0), 3, 20 * kPi},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(ArcLength(c.arc, c.g), c.expected, 1e-12) << c.g;
  }
  EXPECT_NEAR(ArcLength(Arc(-10, 0, -10, -0.001), 3), 0.001, 1e-6);
  EXPECT_NEAR(ArcLength(Arc(-10, 0, -10, -0.001), 2), 62.8309, 1e-4);
}

TEST(TrimLinesLength, Loops) {
  EXPECT_DOUBLE_EQ(TrimLinesLength(SquareLoop()), 40.0);
  EXPECT_DOUBLE_EQ(TrimLinesLength(TrimLines{}), 0.0);
  EXPECT_NEAR(TrimLinesLength(TwoHalves()), 20 * kPi, 1e-9);
  TrimLines one;
  TRIMLINE straight = Straight(0, 0, 3, 4);
  straight.R = 5;
  one.Lines.Add(straight);
  EXPECT_NEAR(TrimLinesLength(one), 10 * kPi, 1e-12);
  one.Lines.Data[0].R = 0;
  EXPECT_EQ(TrimLinesLength(one), 0.0);
}

TEST(DistanceToElement, ChordsAndEnds) {
  struct Case {
    TRIMLINE e;
    double x, y, expected;
  } cases[] = {
      {Straight(0, 0, 10, 0), 15, 3, 5.830951894845301},
      {Straight(0, 0, 10, 0), 5, 3, 3},
      {Straight(0, 0, 10, 0), -3, -4, 5},
      {ArcElement(10, 0, -10, 0, 0, 0, 10, kCounterClockwiseArc), 0, 10, 10},
  };
  for (const Case& c : cases) {
    double d = -1;
    ASSERT_TRUE(DistanceToElement(c.e, Pt(c.x, c.y), d));
    EXPECT_DOUBLE_EQ(d, c.expected) << c.x << "," << c.y;
  }
  int index = -1;
  EXPECT_FALSE(NearestElement(TrimLines{}, index, Pt(0, 0)));
  ASSERT_TRUE(NearestElement(SquareLoop(), index, Pt(5, 5)));
  EXPECT_EQ(index, 0);
  ASSERT_TRUE(NearestElement(SquareLoop(), index, Pt(9, 5)));
  EXPECT_EQ(index, 1);
}

TEST(PointInLoop, BothSensesAndArcs) {
  struct Case {
    double x, y;
    int expected;
  } square[] = {{5, 2, 1}, {5, -2, 0}, {5, 0, 2}, {20, 5, 0}, {20, 0, 0}};
  const TrimLines ccw = SquareLoop();
  const TrimLines cw = Reversed(ccw);
  for (const Case& c : square) {
    EXPECT_EQ(PointInLoop(Pt(c.x, c.y), ccw), c.expected) << c.x << "," << c.y;
    EXPECT_EQ(PointInLoop(Pt(c.x, c.y), cw), c.expected) << c.x << "," << c.y;
  }
  const TrimLines halves = TwoHalves();
  // The halves' ends lie on the x axis: the points above and below are enclosed by their arcs.
  Case circle[] = {{0, 9, 1},         {0, -9, 1},        {0, 0, 1},         {0, 11, 0},
                   {0, 10, 2},        {11, 0, 0},        {0, 10 - 2e-6, 1}, {0, 10 + 2e-6, 0},
                   {0, 10 + 1e-9, 2}, {-10 - 2e-6, 0, 0}};
  const PreparedLoop prepared(halves);
  for (const Case& c : circle) {
    EXPECT_EQ(PointInLoop(Pt(c.x, c.y), halves), c.expected) << c.x << "," << c.y;
    EXPECT_EQ(PointInLoop(Pt(c.x, c.y), Reversed(halves)), c.expected) << c.x << "," << c.y;
    EXPECT_EQ(prepared.Where(Pt(c.x, c.y)), c.expected) << c.x << "," << c.y;
  }
  EXPECT_EQ(PointInLoop(Pt(0, 0), TrimLines{}), -1);
}

// A loop made ready once answers every point as PointInLoop does: beside a sloping, a vertical
// and a horizontal edge, on them, just past their ends and far away.
TEST(PreparedLoop, AnswersManyPoints) {
  const TrimLines triangle = PolygonLoop({{0, 0}, {10, 0}, {10, 10}});
  const PreparedLoop prepared(triangle);
  const struct {
    double x, y;
    int expected;
  } cases[] = {{8, 2, 1},     {2, 8, 0},      {5, 5, 2},         {5, 5 + 1e-9, 2},
               {5, 5.001, 0}, {10, 5, 2},     {10 + 1e-9, 5, 2}, {10.001, 5, 0},
               {5, 0, 2},     {5, -0.001, 0}, {10, 10.001, 0},   {-0.001, -0.001, 0},
               {1e6, 1e6, 0}, {-1e6, 5, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(prepared.Where(Pt(c.x, c.y)), c.expected) << c.x << "," << c.y;
    EXPECT_EQ(PointInLoop(Pt(c.x, c.y), Reversed(triangle)), c.expected) << c.x << "," << c.y;
  }
  EXPECT_EQ(PreparedLoop(TrimLines{}).Where(Pt(0, 0)), -1);
}

namespace {

// A gear of 24 teeth about the origin, counter-clockwise: each tooth an arc of radius 50 over 7.5
// degrees, a radial flank down to an arc of radius 42 over 7.5 degrees and a flank back up. Its
// pieces meet exactly, at corners computed once.
constexpr int kTeeth = 24;
constexpr double kTip = 50;
constexpr double kRoot = 42;

double ToothAngle(int k) {
  return 2 * kPi * k / (2 * kTeeth);
}

TrimLines Gear() {
  TrimLines gear;
  for (int k = 0; k < 2 * kTeeth; ++k) {
    const double r = k % 2 == 0 ? kTip : kRoot;
    const double next = k % 2 == 0 ? kRoot : kTip;
    const double a0 = ToothAngle(k);
    const double a1 = ToothAngle(k + 1);
    const double x0 = r * std::cos(a0), y0 = r * std::sin(a0);
    const double x1 = r * std::cos(a1), y1 = r * std::sin(a1);
    gear.Lines.Add(ArcElement(x0, y0, x1, y1, 0, 0, r, kCounterClockwiseArc));
    gear.Lines.Add(Straight(x1, y1, next * std::cos(a1), next * std::sin(a1)));
  }
  return gear;
}

// Where the point at radius r and angle a (radians) lies in the gear: inside (1) below the tip of
// a tooth or the root of a gap, else outside (0).
int InGear(double r, double a) {
  const double turns = a / (2 * kPi) * 2 * kTeeth;
  const bool tooth = static_cast<long>(std::floor(turns)) % 2 == 0;
  return r < (tooth ? kTip : kRoot) ? 1 : 0;
}

}  // namespace

// A loop of many pieces made ready once answers as its shape says and as a loop made ready for
// one point does, also once it has judged many points: points far from its pieces and a hair
// inside or outside its arcs and flanks, and points on them, either way round.
TEST(PreparedLoop, AGearAnswersEveryPointAsItsShapeSays) {
  const TrimLines gear = Gear();
  for (const TrimLines& loop : {gear, Reversed(gear)}) {
    const PreparedLoop prepared(loop);
    for (int i = 0; i < 40; ++i) {
      // Between the teeth' corners, away from the flanks: a hundredth of a degree on.
      const double a = 2 * kPi * (i + 0.37) / 40 + 1e-4;
      for (const double r :
           {0.5, 10.0, 30.0, 41.9, 42 - 1e-7, 42 + 1e-7, 46.0, 50 - 1e-7, 50 + 1e-7, 50.1, 70.0}) {
        const LPoint p = Pt(r * std::cos(a), r * std::sin(a));
        EXPECT_EQ(prepared.Where(p), InGear(r, a)) << r << " at " << a;
        EXPECT_EQ(PointInLoop(p, loop), InGear(r, a)) << r << " at " << a;
      }
    }
    for (int k = 0; k < 2 * kTeeth; ++k) {
      const double r = k % 2 == 0 ? kTip : kRoot;
      const double middle = (ToothAngle(k) + ToothAngle(k + 1)) / 2;
      const LPoint onArc = Pt(r * std::cos(middle), r * std::sin(middle));
      const LPoint onFlank = Pt(46 * std::cos(ToothAngle(k + 1)), 46 * std::sin(ToothAngle(k + 1)));
      EXPECT_EQ(prepared.Where(onArc), 2) << k;
      EXPECT_EQ(prepared.Where(onFlank), 2) << k;
    }
  }
}

// A circle drawn as two arcs that meet at the angles given (degrees): the point halfway along the
// first arc's chord lies inside it, whichever way the loop runs, also where the roundings of the
// chord's side and of the angle it subtends disagree in sign.
TEST(PointInLoop, APointOnTheChordOfAnArcLiesInside) {
  const struct { double r, from, to; } circles[] = {{21, 267, 419}, {98, 287, 397}, {10, 0, 180}};
  for (const auto& c : circles) {
    const double ax = c.r * std::cos(c.from * kPi / 180);
    const double ay = c.r * std::sin(c.from * kPi / 180);
    const double bx = c.r * std::cos(c.to * kPi / 180);
    const double by = c.r * std::sin(c.to * kPi / 180);
    TrimLines loop;
    loop.Lines.Add(ArcElement(ax, ay, bx, by, 0, 0, c.r, kCounterClockwiseArc));
    loop.Lines.Add(ArcElement(bx, by, ax, ay, 0, 0, c.r, kCounterClockwiseArc));
    const LPoint middle = Pt(ax + 0.5 * (bx - ax), ay + 0.5 * (by - ay));
    EXPECT_EQ(PointInLoop(middle, loop), 1) << c.r << " " << c.from;
    EXPECT_EQ(PointInLoop(middle, Reversed(loop)), 1) << c.r << " " << c.from;
  }
}

TEST(PointInLoop, OneElementIsItsCircle) {
  TrimLines one;
  one.Lines.Add(ArcElement(5, 0, 5, 0, 0, 0, 5, kCounterClockwiseArc));
  EXPECT_EQ(PointInLoop(Pt(1, 1), one), 1);
  EXPECT_EQ(PointInLoop(Pt(6, 0), one), 0);
  EXPECT_EQ(PointInLoop(Pt(5, 0), one), 0);
}

TEST(PointAtFraction, Midpoints) {
  LPoint out;
  PointAtFraction(out, Straight(0, 0, 10, 0), 2);
  EXPECT_DOUBLE_EQ(out.x, 5);
  EXPECT_DOUBLE_EQ(out.y, 0);
  EXPECT_EQ(out.ObjType, 1000);
  PointAtFraction(out, ArcElement(10, 0, 0, 10, 0, 0, 10, kCounterClockwiseArc), 2);
  EXPECT_NEAR(out.x, 7.0711, 1e-4);
  EXPECT_NEAR(out.y, 7.0711, 1e-4);
  PointAtFraction(out, ArcElement(10, 0, 0, 10, 0, 0, 10, kClockwiseArc), 2);
  EXPECT_NEAR(out.x, -7.0711, 1e-4);
  EXPECT_NEAR(out.y, -7.0711, 1e-4);
}

TEST(HasElementOutside, InsideTouchingAndBulging) {
  const TrimLines outer = SquareLoop();
  EXPECT_FALSE(HasElementOutside(PolygonLoop({{0, 0}, {5, 0}, {5, 5}, {0, 5}}), outer));
  TrimLines bulging = PolygonLoop({{2, 2}, {8, 2}, {8, 8}});
  // Clockwise from (2,2) to (8,2) about (5,6): over the top, up to y = 11.
  bulging.Lines.Data[0] = ArcElement(2, 2, 8, 2, 5, 6, 5, kClockwiseArc);
  EXPECT_TRUE(HasElementOutside(bulging, outer));
  EXPECT_EQ(ElementInLoop(bulging.Lines.Data[0], outer), 0);
  EXPECT_EQ(ElementInLoop(bulging.Lines.Data[1], outer), 1);
}

TEST(LoopDirection, SensesOfLoops) {
  struct Case {
    const char* name;
    TrimLines loop;
    int expected;
  } cases[] = {
      {"square ccw", SquareLoop(), 0},
      {"square cw", Reversed(SquareLoop()), 1},
      {"triangle", PolygonLoop({{0, 0}, {2, -1}, {1, 1}}), 0},
      {"two halves ccw", TwoHalves(), 0},
      {"two halves cw", Reversed(TwoHalves()), 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LoopDirection(c.loop), c.expected) << c.name;
  }
  TrimLines open = SquareLoop();
  open.Lines.Data[3].End.y = 1e-6;
  EXPECT_EQ(LoopDirection(open), -1);
  TrimLines whole;
  whole.Lines.Add(ArcElement(5, 0, 5, 0, 0, 0, 5, kCounterClockwiseArc));
  EXPECT_EQ(LoopDirection(whole), 0);
  whole.Lines.Data[0].G = kClockwiseArc;
  EXPECT_EQ(LoopDirection(whole), 1);
}

TEST(LoopSignedArea, ArcsCountAsArcs) {
  EXPECT_DOUBLE_EQ(LoopSignedArea(SquareLoop()), 100.0);
  EXPECT_DOUBLE_EQ(LoopSignedArea(Reversed(SquareLoop())), -100.0);
  EXPECT_NEAR(LoopSignedArea(TwoHalves()), 100 * kPi, 1e-9);
  EXPECT_NEAR(LoopSignedArea(Reversed(TwoHalves())), -100 * kPi, 1e-9);
}
