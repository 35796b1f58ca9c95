#include "pocketing/roughing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>
#include <vector>

#include "contours/loop_measures.h"
#include "loop_fixtures.h"
#include "pass_checks.h"
#include "pocketing/contour_offset.h"

namespace {

TrimLines SquareLoop(double size) {
  return RectangleLoop(0, 0, size, size);
}

TrimLines Dumbbell() {
  return DumbbellLoop(14);
}

// r = 40 + 3 sin(8 a) at 160 corners, counter-clockwise: its inward offsets past the waves'
// curvature cross themselves in every trough.
TrimLines WavyLoop() {
  TrimLines loop;
  constexpr int kCorners = 160;
  auto corner = [](int i) {
    const double a = 2 * std::numbers::pi * i / kCorners;
    const double r = 40 + 3 * std::sin(8 * a);
    return std::pair{r * std::cos(a), r * std::sin(a)};
  };
  for (int i = 0; i < kCorners; ++i) {
    const auto [x0, y0] = corner(i);
    const auto [x1, y1] = corner((i + 1) % kCorners);
    loop.Lines.Add(Straight(x0, y0, x1, y1));
  }
  return loop;
}

bool SameElements(const TrimLines& a, const TrimLines& b) {
  auto same = [](const LPoint& p, const LPoint& q) { return p.x == q.x && p.y == q.y; };
  if (a.Lines.Count != b.Lines.Count) {
    return false;
  }
  for (int i = 0; i < a.Lines.Count; ++i) {
    const TRIMLINE& e = a.Lines.Data[i];
    const TRIMLINE& f = b.Lines.Data[i];
    if (!same(e.Start, f.Start) || !same(e.End, f.End) || !same(e.Center, f.Center) || e.R != f.R ||
        e.G != f.G || LabelOf(e) != LabelOf(f)) {
      return false;
    }
  }
  return true;
}

double CentreX(const TrimLines& loop) {
  double sum = 0;
  for (int i = 0; i < loop.Lines.Count; ++i) {
    sum += loop.Lines.Data[i].Start.x;
  }
  return sum / loop.Lines.Count;
}

}  // namespace

TEST(RoughPasses, RingsUntilTheOffsetGivesOut) {
  // 40 wide, step 6: rings 28, 16 and 4 wide, then nothing.
  TrimLines loop = SquareLoop(40);
  MARRY<TrimLines> dest;
  dest.Add(SquareLoop(1));
  RoughBudget budget;
  EXPECT_EQ(RoughPasses(dest, loop, 6, 1, "raf", 60, 1, budget), 1);
  ASSERT_EQ(dest.Count, 3);
  EXPECT_NEAR(TrimLinesLength(dest.Data[2]), 16, 1e-9);
  EXPECT_EQ(LabelOf(dest.Data[0].Lines.Data[0]), "raf0");
  EXPECT_EQ(loop.Failed, 1);
  EXPECT_EQ(budget.Calls, 1);
  EXPECT_EQ(budget.Depth, 0);
}

TEST(RoughPasses, OneRingThenFailure) {
  TrimLines loop = SquareLoop(20);
  MARRY<TrimLines> dest;
  RoughBudget budget;
  EXPECT_EQ(RoughPasses(dest, loop, 6, 1, "raf", 60, 1, budget), 1);
  EXPECT_EQ(dest.Count, 1);
  EXPECT_EQ(loop.Failed, 1);
}

TEST(RoughPasses, NothingToDo) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* name;
    double step;
    int count;
    bool dead;
  } cases[] = {{"no rings allowed", 6, 0, false},     {"dead loop", 6, 60, true},
               {"zero step", 0, 60, false},           {"negative step", -2, 60, false},
               {"step not a number", nan, 60, false}, {"infinite step", inf, 60, false}};
  for (const Case& c : cases) {
    TrimLines loop = SquareLoop(40);
    loop.Failed = c.dead ? 1 : 0;
    MARRY<TrimLines> dest;
    dest.Add(SquareLoop(1));
    RoughBudget budget;
    EXPECT_EQ(RoughPasses(dest, loop, c.step, 1, "raf", c.count, 1, budget), 0) << c.name;
    EXPECT_EQ(dest.Count, 0) << c.name;
    EXPECT_EQ(loop.Failed, c.dead ? 1 : 0) << c.name;
  }
  TrimLines empty;
  MARRY<TrimLines> dest;
  RoughBudget budget;
  EXPECT_EQ(RoughPasses(dest, empty, 6, 1, "raf", 60, 1, budget), 0);
}

TEST(RoughPasses, RingsThatGrowEndTheRoughingWhenTheyMustShrink) {
  TrimLines loop = SquareLoop(40);
  MARRY<TrimLines> dest;
  RoughBudget budget;
  EXPECT_EQ(RoughPasses(dest, loop, 2, 0, "raf", 5, 1, budget), 0);
  EXPECT_EQ(loop.Failed, 1);
  loop.Failed = 0;
  EXPECT_EQ(RoughPasses(dest, loop, 2, 0, "raf", 5, 0, budget), 1);
  EXPECT_EQ(dest.Count, 5);
}

TEST(RoughPasses, PiecesFirstThenTheRingsOfEachPiece) {
  // Step 8: the first ring has a neck -2 wide, so it falls apart at once into two squares of
  // 24, which give rings of 8 each.
  TrimLines loop = Dumbbell();
  MARRY<TrimLines> dest;
  RoughBudget budget;
  EXPECT_EQ(RoughPasses(dest, loop, 8, 1, "raf", 60, 1, budget), 1);
  ASSERT_EQ(dest.Count, 4);
  EXPECT_LT(CentreX(dest.Data[0]), 50);
  EXPECT_GT(CentreX(dest.Data[1]), 50);
  EXPECT_LT(CentreX(dest.Data[2]), 50);
  EXPECT_GT(CentreX(dest.Data[3]), 50);
  EXPECT_EQ(budget.Calls, 3);
  // Pieces 8 from the walls, their rings 16: exactly, round about the corners of the neck.
  const ContourShapes walls({&loop});
  for (int i = 0; i < dest.Count; ++i) {
    const double d = i < 2 ? 8 : 16;
    EXPECT_GE(LeastDistance(dest.Data[i], walls), d - 1e-6) << i;
    EXPECT_LE(GreatestDistance(dest.Data[i], walls), d + 1e-6) << i;
  }
}

TEST(RoughPasses, TheBudgetBoundsTheRecursion) {
  TrimLines loop = Dumbbell();
  MARRY<TrimLines> dest;
  RoughBudget budget;
  budget.CallLimit = 1;
  EXPECT_EQ(RoughPasses(dest, loop, 8, 1, "raf", 60, 1, budget), 1);
  EXPECT_EQ(dest.Count, 2);
  EXPECT_EQ(budget.Calls, 3);
  RoughBudget shallow;
  shallow.DepthLimit = 1;
  loop.Failed = 0;
  EXPECT_EQ(RoughPasses(dest, loop, 8, 1, "raf", 60, 1, shallow), 1);
  EXPECT_EQ(dest.Count, 2);
  RoughBudget spent;
  spent.Calls = spent.CallLimit;
  loop.Failed = 0;
  EXPECT_EQ(RoughPasses(dest, loop, 8, 1, "raf", 60, 1, spent), 0);
  EXPECT_EQ(loop.Failed, 0);
}

TEST(RoughIslandRings, SpentBudgetLeavesEverythingAsItWas) {
  TPocketPass pass;
  pass.Crossings.Records.Add(IEdgeIndexPoint{});
  MARRY<TrimLines> passes;
  MARRY<TrimLines> islands;
  islands.Add(ReversedLoop(CircleLoop(50, 50, 10)));
  RoughBudget budget;
  budget.Calls = budget.CallLimit;
  EXPECT_EQ(RoughIslandRings(pass, passes, SquareLoop(100), islands, 5, 1, 60, 400, 1, budget), -1);
  EXPECT_EQ(passes.Count, 0);
  EXPECT_EQ(pass.Crossings.Records.Count, 1);
}

TEST(RoughIslandRings, RingsShrinkOntoTheIslandThenTheRegionsAreRoughed) {
  TPocketPass pass;
  pass.Crossings.Records.Add(IEdgeIndexPoint{});
  MARRY<TrimLines> passes;
  MARRY<TrimLines> islands;
  islands.Add(ReversedLoop(CircleLoop(50, 50, 10)));
  const TrimLines outer = SquareLoop(100);
  RoughBudget budget;
  EXPECT_EQ(RoughIslandRings(pass, passes, outer, islands, 6, 1, 60, 400, 1, budget), 0);
  // Rings at 6, 12, ..., 36 from the wall stay clear of the island (which reaches 40 from the
  // wall); the one at 42 meets it and its region is roughed on.
  ASSERT_GT(passes.Count, 6);
  for (int i = 0; i < 6; ++i) {
    EXPECT_NEAR(TrimLinesLength(passes.Data[i]), 4 * (100 - 12 * (i + 1)), 1e-9) << i;
  }
  EXPECT_GT(pass.Crossings.Records.Count, 1);
  const ContourShapes walls({&outer});
  const ContourShapes island({&islands.Data[0]});
  for (int i = 0; i < passes.Count; ++i) {
    EXPECT_GE(LeastDistance(passes.Data[i], walls), 6 - 1e-6) << i;
    EXPECT_GE(LeastDistance(passes.Data[i], island), -1e-6) << i;
    EXPECT_EQ(SamplesInside(passes.Data[i], islands.Data[0]), 0) << i;
  }
}

TEST(RoughIslandLoop, PiecesShorterThanTheStepAreRoughedToo) {
  // A room of 40 x 40 and one of 17.5 x 17.5 joined by a neck of 6: the first ring of step 8 falls
  // apart into a ring of about 24 x 24, which gets one of about 8 x 8, and one of 1.5 x 1.5 in the
  // small room: shorter than the step, it still clears what its cutter reaches there.
  const TrimLines rooms = PolygonLoop({{0, 0},
                                       {40, 0},
                                       {40, 17},
                                       {60, 17},
                                       {60, 11.25},
                                       {77.5, 11.25},
                                       {77.5, 28.75},
                                       {60, 28.75},
                                       {60, 23},
                                       {40, 23},
                                       {40, 40},
                                       {0, 40}});
  MARRY<TrimLines> passes;
  RoughBudget budget;
  EXPECT_EQ(RoughIslandLoop(passes, rooms, 8, 1, 60, 1, budget), 0);
  std::vector<double> lengths;
  for (int i = 0; i < passes.Count; ++i) {
    lengths.push_back(TrimLinesLength(passes.Data[i]));
  }
  std::sort(lengths.begin(), lengths.end());
  ASSERT_EQ(lengths.size(), 3u);
  EXPECT_NEAR(lengths[0], 6, 1);
  EXPECT_NEAR(lengths[1], 32, 1);
  EXPECT_NEAR(lengths[2], 96, 1);
}

// Each ring is made from what the ring before it was, whether that ring was kept whole or cut
// where it crossed itself and joined again.
TEST(RoughPasses, EachRingIsTheOffsetOfTheRingBeforeCleanedUp) {
  TrimLines loop = WavyLoop();
  MARRY<TrimLines> dest;
  RoughBudget budget;
  ASSERT_EQ(RoughPasses(dest, loop, 4, 1, "raf", 60, 1, budget), 1);
  ASSERT_GE(dest.Count, 6);
  int cut = 0;
  for (int k = 0; k + 1 < dest.Count; ++k) {
    MARRY<TrimLines> next;
    ASSERT_EQ(OffsetLoopRegions(dest.Data[k], next, "raf", 1, 4), 1) << k;
    EXPECT_TRUE(SameElements(next.Data[0], dest.Data[k + 1])) << k;
    TrimLines whole;
    double length = 0;
    ASSERT_TRUE(OffsetTrimLines(dest.Data[k], whole, "raf", length, 1, 4));
    cut += whole.Lines.Count != next.Data[0].Lines.Count ? 1 : 0;
  }
  EXPECT_GT(cut, 0);
  EXPECT_LT(cut, dest.Count - 1);
}

// The rings' elements count against the budget: past its limit the roughing stops and says so.
TEST(RoughPasses, TheElementLimitStopsTheRings) {
  TrimLines loop = SquareLoop(100);
  MARRY<TrimLines> dest;
  RoughBudget budget;
  budget.ElementLimit = 40;
  RoughPasses(dest, loop, 1, 1, "raf", 1000, 1, budget);
  EXPECT_TRUE(budget.Spent);
  EXPECT_LE(dest.Count, 10);
  RoughBudget ample;
  loop.Failed = 0;
  EXPECT_EQ(RoughPasses(dest, loop, 1, 1, "raf", 1000, 1, ample), 1);
  EXPECT_FALSE(ample.Spent);
  EXPECT_EQ(ample.Elements, 4 * dest.Count);
}
