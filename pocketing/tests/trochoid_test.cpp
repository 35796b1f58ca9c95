#include "pocketing/trochoid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "loop_fixtures.h"
#include "pass_checks.h"
#include "tangrel/tangrel.h"

namespace {

constexpr double kPi = std::numbers::pi;

TrimLines PathOf(std::initializer_list<TRIMLINE> elements) {
  TrimLines path;
  for (const TRIMLINE& e : elements) {
    path.Lines.Add(e);
  }
  return path;
}

std::vector<std::string> Labels(const TrimLines& path) {
  std::vector<std::string> labels;
  for (int i = 0; i < path.Lines.Count; ++i) {
    labels.push_back(LabelOf(path.Lines.Data[i]));
  }
  return labels;
}

// The loops of a trochoid: every second element, after its entry move.
std::vector<TRIMLINE> Loops(const TrimLines& path) {
  std::vector<TRIMLINE> loops;
  for (int i = 1; i < path.Lines.Count; i += 2) {
    loops.push_back(path.Lines.Data[i]);
  }
  return loops;
}

double Distance(const LPoint& a, double x, double y) {
  return std::hypot(a.x - x, a.y - y);
}

// Every move is a straight cut into the next loop, every loop a whole counter-clockwise circle
// of radius r entered and left at a point of it; the chain has no gap.
void ExpectLoopsAndMoves(const TrimLines& path, double r) {
  ASSERT_EQ(path.Lines.Count % 2, 0);
  for (int i = 0; i < path.Lines.Count; i += 2) {
    const TRIMLINE& move = path.Lines.Data[i];
    const TRIMLINE& loop = path.Lines.Data[i + 1];
    EXPECT_EQ(move.G, kFeedMotion) << i;
    EXPECT_EQ(loop.G, kCounterClockwiseArc) << i;
    EXPECT_EQ(loop.R, r) << i;
    EXPECT_TRUE(SamePoint(loop.Start, loop.End)) << i;
    EXPECT_NEAR(Distance(loop.Start, loop.Center.x, loop.Center.y), r, 1e-9) << i;
    for (const TRIMLINE* e : {&move, &loop}) {
      EXPECT_EQ(e->ZMove, kDepthNone);
      EXPECT_EQ(e->D, 10);
      EXPECT_EQ(e->Offset, 0);
    }
  }
  EXPECT_EQ(ChainGap(path, false), "");
}

TEST(MakeTrochoidPlot, LineOfOneMillimetreAtPitchPointTwo) {
  TrimLines source = PathOf({Straight(0, 0, 1, 0)});
  TrimLines result;
  ASSERT_TRUE(MakeTrochoidPlot(result, source, 2, 0.2, 1));
  EXPECT_EQ(Labels(result), (std::vector<std::string>{"lin0_0", "cir0_0", "lin0_1", "cir0_1",
                                                      "lin0_2", "cir0_2", "lin0_3", "cir0_3",
                                                      "lin0_4", "cir0_4", "lin0_end", "cir0_end"}));
  ExpectLoopsAndMoves(result, 2);
  const std::vector<TRIMLINE> loops = Loops(result);
  const double xs[] = {0, 0.2, 0.4, 0.6, 0.8, 1.0};
  for (size_t k = 0; k < loops.size(); ++k) {
    EXPECT_NEAR(loops[k].Center.x, xs[k], 1e-12);
    EXPECT_EQ(loops[k].Center.y, 0);
  }
  // The first move runs from the start of the line to the first entry point, r to its right.
  EXPECT_TRUE(SamePoint(result.Lines.Data[0].Start, Pt(0, 0)));
  EXPECT_TRUE(SamePoint(result.Lines.Data[0].End, Pt(0, -2)));
}

TEST(MakeTrochoidPlot, EntryPointsBehindOrRightOfTheDirectionOfTravel) {
  struct Case {
    TRIMLINE Line;
    int Pattern;
    double x, y;  // entry point of the first loop, whose centre is the origin
  } cases[] = {
      {Straight(0, 0, 10, 0), 1, 0, -1},      {Straight(0, 0, -10, 0), 1, 0, 1},
      {Straight(0, 0, 0, 10), 1, 1, 0},       {Straight(0, 0, 0, -10), 1, -1, 0},
      {Straight(0, 0, 10, 0), 0, -1, 0},      {Straight(0, 0, -10, 0), 0, 1, 0},
      {Straight(0, 0, 0, 10), 0, 0, -1},      {Straight(0, 0, 0, -10), 0, 0, 1},
      {Straight(0, 0, 3, 4), 0, -0.6, -0.8},  {Straight(0, 0, 3, 4), 7, 0.8, -0.6},
      {Straight(0, 0, -3, -4), 1, -0.8, 0.6},
  };
  for (const Case& c : cases) {
    TrimLines result;
    ASSERT_TRUE(MakeTrochoidPlot(result, PathOf({c.Line}), 1, 1, c.Pattern));
    const LPoint& entry = result.Lines.Data[0].End;
    EXPECT_NEAR(entry.x, c.x, 1e-12) << c.Line.End.x << "," << c.Line.End.y << " " << c.Pattern;
    EXPECT_NEAR(entry.y, c.y, 1e-12) << c.Line.End.x << "," << c.Line.End.y << " " << c.Pattern;
  }
}

TEST(MakeTrochoidPlot, StraightSlot) {
  // A 100 mm slot at pitch 0.3: loops one pitch apart along the line, the last two closer.
  TrimLines source = PathOf({Straight(10, 20, 10 + 60, 20 + 80)});
  TrimLines result;
  ASSERT_TRUE(MakeTrochoidPlot(result, source, 4, 0.3, 1));
  ExpectLoopsAndMoves(result, 4);
  const std::vector<TRIMLINE> loops = Loops(result);
  ASSERT_EQ(loops.size(), 335u);  // 333.3 pitches: loops 0 to 333, and the end loop
  for (size_t k = 0; k + 1 < loops.size(); ++k) {
    const TRIMLINE& a = loops[k];
    const TRIMLINE& b = loops[k + 1];
    EXPECT_NEAR(_pplength(&a.Center, &b.Center), k + 2 < loops.size() ? 0.3 : 0.1, 1e-9) << k;
    // Centres on the line, entries on its right-hand side.
    EXPECT_NEAR((a.Center.x - 10) * 0.8 - (a.Center.y - 20) * 0.6, 0, 1e-9);
    EXPECT_NEAR((a.Start.x - a.Center.x) * 0.8 - (a.Start.y - a.Center.y) * 0.6, 4, 1e-9);
  }
  EXPECT_TRUE(SamePoint(loops.back().Center, Pt(70, 100)));
}

TEST(MakeTrochoidPlot, ArcSlot) {
  struct Case {
    int G;
    int Pattern;
    double EntryRadius;  // distance of the entry points from the arc's centre
    double EntryAngle;   // angle of the entry point about the loop's centre, less the loop's
  } cases[] = {
      {3, 1, 55, 0},
      {3, 0, std::hypot(50.0, 5.0), -kPi / 2},
      {2, 1, 45, kPi},
      {2, 0, std::hypot(50.0, 5.0), kPi / 2},
  };
  for (const Case& c : cases) {
    // A quarter of a circle of radius 50 about (5, 5): 78.5 mm, from its right to its top (G 3)
    // or from its top to its right (G 2).
    TRIMLINE arc = c.G == kCounterClockwiseArc
                       ? ArcElement(55, 5, 5, 55, 5, 5, 50, kCounterClockwiseArc)
                       : ArcElement(5, 55, 55, 5, 5, 5, 50, kClockwiseArc);
    TrimLines result;
    ASSERT_TRUE(MakeTrochoidPlot(result, PathOf({arc}), 5, 0.5, c.Pattern));
    ExpectLoopsAndMoves(result, 5);
    const std::vector<TRIMLINE> loops = Loops(result);
    ASSERT_EQ(loops.size(), 159u) << c.G;  // 157.08 pitches
    for (size_t k = 0; k < loops.size(); ++k) {
      const TRIMLINE& loop = loops[k];
      EXPECT_NEAR(Distance(loop.Center, 5, 5), 50, 1e-9);
      EXPECT_NEAR(Distance(loop.Start, 5, 5), c.EntryRadius, 1e-9);
      const double centre = std::atan2(loop.Center.y - 5, loop.Center.x - 5);
      const double entry = std::atan2(loop.Start.y - loop.Center.y, loop.Start.x - loop.Center.x);
      EXPECT_NEAR(std::remainder(entry - centre - c.EntryAngle, 2 * kPi), 0, 1e-9);
      if (k + 2 < loops.size()) {
        // One pitch along the arc.
        EXPECT_NEAR(_pplength(&loop.Center, &loops[k + 1].Center), 100 * std::sin(0.005), 1e-9);
      }
    }
    EXPECT_TRUE(SamePoint(loops.front().Center, arc.Start));
    EXPECT_TRUE(SamePoint(loops.back().Center, arc.End));
  }
}

TEST(MakeTrochoidPlot, FullCircleGetsItsWholeLoopCount) {
  for (int g : {kClockwiseArc, kCounterClockwiseArc}) {
    TrimLines result;
    ASSERT_TRUE(MakeTrochoidPlot(result, CircleLoop(0, 0, 10, g), 2, 1, 1));
    ExpectLoopsAndMoves(result, 2);
    const std::vector<TRIMLINE> loops = Loops(result);
    ASSERT_EQ(loops.size(), 64u);  // 62.8 pitches round the circle, and the end loop
    // The centres run round the circle the element's way, one pitch apart.
    const double sense = g == 3 ? 1 : -1;
    for (size_t k = 0; k + 1 < loops.size(); ++k) {
      const double angle = k * 0.1 * sense;
      EXPECT_NEAR(loops[k].Center.x, 10 * std::cos(angle), 1e-9);
      EXPECT_NEAR(loops[k].Center.y, 10 * std::sin(angle), 1e-9);
    }
    EXPECT_TRUE(SamePoint(loops.back().Center, Pt(10, 0)));
  }
}

TEST(MakeTrochoidPlot, CornersRapidMovesAndElementsWithoutLength) {
  TRIMLINE rapid = Straight(10, 0, 10, 50);
  rapid.G = kRapidMotion;
  TRIMLINE point = Straight(10, 0, 10, 0);
  TRIMLINE dot = ArcElement(10, 0, 10, 0, 10, 0, 0, kCounterClockwiseArc);
  TRIMLINE other = Straight(10, 0, 20, 0);
  other.G = 41;
  TrimLines source =
      PathOf({Straight(0, 0, 10, 0), rapid, point, dot, other, Straight(10, 0, 10, 10)});
  TrimLines result;
  ASSERT_TRUE(MakeTrochoidPlot(result, source, 1, 5, 1));
  EXPECT_EQ(Labels(result), (std::vector<std::string>{"lin0_0", "cir0_0", "lin0_1", "cir0_1",
                                                      "lin0_end", "cir0_end", "lin5_0", "cir5_0",
                                                      "lin5_1", "cir5_1", "lin5_end", "cir5_end"}));
  ExpectLoopsAndMoves(result, 1);
  // Two loops at the corner: the end loop of the first line and the first of the second, the
  // second entered straight from the first's entry point.
  const TRIMLINE& corner = result.Lines.Data[6];
  EXPECT_TRUE(SamePoint(corner.Start, Pt(10, -1)));
  EXPECT_TRUE(SamePoint(corner.End, Pt(11, 0)));
}

TEST(MakeTrochoidPlot, LoopsOfRadiusZeroAreLeftOut) {
  TrimLines result;
  ASSERT_TRUE(MakeTrochoidPlot(result, PathOf({Straight(0, 0, 1, 0)}), 0, 0.5, 1));
  EXPECT_EQ(Labels(result), (std::vector<std::string>{"lin0_0", "lin0_1", "lin0_end"}));
  const double ends[] = {0, 0.5, 1};
  for (int i = 0; i < result.Lines.Count; ++i) {
    EXPECT_EQ(result.Lines.Data[i].G, kFeedMotion);
    EXPECT_TRUE(SamePoint(result.Lines.Data[i].End, Pt(ends[i], 0)));
  }
}

TEST(MakeTrochoidPlot, ARoundingErrorAddsNoLoopAtTheEnd) {
  // 2.1 / 0.3 is a little over 7 in doubles: loops at 0 to 1.8, then the end loop.
  TrimLines result;
  ASSERT_TRUE(MakeTrochoidPlot(result, PathOf({Straight(0, 0, 2.1, 0)}), 1, 0.3, 1));
  const std::vector<TRIMLINE> loops = Loops(result);
  ASSERT_EQ(loops.size(), 8u);
  EXPECT_NEAR(loops[6].Center.x, 1.8, 1e-12);
  EXPECT_NEAR(loops[7].Center.x, 2.1, 1e-12);
}

TEST(MakeTrochoidPlot, ReplacesTheResultAndClearsItsFlags) {
  TrimLines result = PathOf({Straight(5, 5, 6, 6)});
  result.Failed = 1;
  result.Mark = 1;
  ASSERT_TRUE(MakeTrochoidPlot(result, TrimLines(), 1, 1, 1));
  EXPECT_EQ(result.Lines.Count, 0);
  EXPECT_EQ(result.Failed, 0);
  EXPECT_EQ(result.Mark, 0);

  // The source may be the result itself.
  TrimLines path = PathOf({Straight(0, 0, 1, 0)});
  ASSERT_TRUE(MakeTrochoidPlot(path, path, 1, 0.5, 1));
  EXPECT_EQ(path.Lines.Count, 6);
}

TEST(MakeTrochoidPlot, RefusesValuesThatGiveNoGroove) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double r, Pitch, Length;
    const char* Reason;
  } cases[] = {
      {1, 0, 10, "the pitch must be greater than 0"},
      {1, -0.2, 10, "the pitch must be greater than 0"},
      {1, nan, 10, "the pitch must be greater than 0"},
      {1, inf, 10, "the pitch must be greater than 0"},
      {-0.1, 1, 10, "the loop radius must not be negative"},
      {nan, 1, 10, "the loop radius must not be negative"},
      {1, 1e-6, 1000, "the groove would take too many loops"},
  };
  TRIMLINE old = Straight(5, 5, 6, 6);
  CopyField(old.Label, "old");
  for (const Case& c : cases) {
    TrimLines result = PathOf({old});
    std::string reason;
    EXPECT_FALSE(
        MakeTrochoidPlot(result, PathOf({Straight(0, 0, c.Length, 0)}), c.r, c.Pitch, 1, &reason));
    EXPECT_EQ(reason, c.Reason);
    EXPECT_EQ(Labels(result), (std::vector<std::string>{"old"}));
  }
}

}  // namespace
