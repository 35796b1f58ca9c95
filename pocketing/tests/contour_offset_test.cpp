#include "pocketing/contour_offset.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "contours/loop_measures.h"
#include "contours/loop_split.h"
#include "loop_fixtures.h"
#include "pass_checks.h"

namespace {

constexpr double kPi = 3.141592653589793;

TrimLines Rectangle(double w, double h) {
  return RectangleLoop(0, 0, w, h);
}

std::vector<std::string> Labels(const TrimLines& loop) {
  std::vector<std::string> labels;
  for (int i = 0; i < loop.Lines.Count; ++i) {
    labels.push_back(LabelOf(loop.Lines.Data[i]));
  }
  return labels;
}

// Every element at least distance from the source, the result closed.
void ExpectSound(const TrimLines& result, const TrimLines& source, double distance) {
  EXPECT_EQ(ChainGap(result, true), "");
  const ContourShapes shapes({&source});
  EXPECT_GE(LeastDistance(result, shapes), distance - 1e-6);
}

// Sound, and nowhere farther than the distance from the source: the exact offset.
void ExpectExact(const TrimLines& result, const TrimLines& source, double distance) {
  ExpectSound(result, source, distance);
  EXPECT_LE(GreatestDistance(result, ContourShapes({&source})), distance + 1e-6);
}

// A w x h rectangle with fillets of radius r, counter-clockwise from the bottom side.
TrimLines RoundedRectangle(double w, double h, double r) {
  TrimLines loop;
  loop.Lines.Add(Straight(r, 0, w - r, 0));
  loop.Lines.Add(ArcElement(w - r, 0, w, r, w - r, r, r, kCounterClockwiseArc));
  loop.Lines.Add(Straight(w, r, w, h - r));
  loop.Lines.Add(ArcElement(w, h - r, w - r, h, w - r, h - r, r, kCounterClockwiseArc));
  loop.Lines.Add(Straight(w - r, h, r, h));
  loop.Lines.Add(ArcElement(r, h, 0, h - r, r, h - r, r, kCounterClockwiseArc));
  loop.Lines.Add(Straight(0, h - r, 0, r));
  loop.Lines.Add(ArcElement(0, r, r, 0, r, r, r, kCounterClockwiseArc));
  return loop;
}

// A circle of radius r about (cx, cy) drawn counter-clockwise as n lines, or as n arcs of it.
TrimLines DenseCircle(double cx, double cy, double r, int n, bool arcs) {
  TrimLines loop;
  for (int i = 0; i < n; ++i) {
    const double a0 = 2 * kPi * i / n;
    const double a1 = 2 * kPi * (i + 1) / n;
    const double x0 = cx + r * std::cos(a0), y0 = cy + r * std::sin(a0);
    const double x1 = cx + r * std::cos(a1), y1 = cy + r * std::sin(a1);
    loop.Lines.Add(arcs ? ArcElement(x0, y0, x1, y1, cx, cy, r, kCounterClockwiseArc)
                        : Straight(x0, y0, x1, y1));
  }
  return loop;
}

}  // namespace

TEST(OffsetTrimLines, RectangleShrinksOnEverySide) {
  struct Case {
    double w, h, d;
  } cases[] = {{100, 40, 5}, {10, 10, 2.5}, {30, 8, 3.9}};
  for (const Case& c : cases) {
    TrimLines result;
    double length = -1;
    ASSERT_TRUE(OffsetTrimLines(Rectangle(c.w, c.h), result, "raf", length, 1, c.d));
    EXPECT_EQ(Labels(result), (std::vector<std::string>{"raf0", "raf1", "raf2", "raf3"}));
    EXPECT_NEAR(result.Lines.Data[0].Start.x, c.d, 1e-9);
    EXPECT_NEAR(result.Lines.Data[0].Start.y, c.d, 1e-9);
    EXPECT_NEAR(result.Lines.Data[2].Start.x, c.w - c.d, 1e-9);
    EXPECT_NEAR(result.Lines.Data[2].Start.y, c.h - c.d, 1e-9);
    EXPECT_NEAR(length, 2 * (c.w + c.h) - 8 * c.d, 1e-9);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(result.Lines.Data[i].G, kFeedMotion);
      EXPECT_EQ(result.Lines.Data[i].D, 10);
    }
    ExpectSound(result, Rectangle(c.w, c.h), c.d);
  }
}

TEST(OffsetTrimLines, KeepsTheFirstFlagAndClearsTheDeadMark) {
  TrimLines result;
  result.Mark = 7;
  result.Failed = 1;
  result.Lines.Add(Straight(1, 2, 3, 4));
  double length = 0;
  ASSERT_TRUE(OffsetTrimLines(Rectangle(10, 10), result, "", length, 1, 1));
  EXPECT_EQ(result.Mark, 7);
  EXPECT_EQ(result.Failed, 0);
  EXPECT_EQ(Labels(result), (std::vector<std::string>{"0", "1", "2", "3"}));
}

TEST(OffsetTrimLines, WholeCircle) {
  struct Case {
    int side;
    double d;
    bool ok;
    double r;
  } cases[] = {{1, 3, true, 7}, {0, 3, true, 13}, {1, 10, false, 0}, {1, 12, false, 0}};
  for (const Case& c : cases) {
    TrimLines result;
    double length = -1;
    EXPECT_EQ(OffsetTrimLines(CircleLoop(0, 0, 10), result, "fine", length, c.side, c.d), c.ok);
    if (!c.ok) {
      EXPECT_EQ(result.Lines.Count, 0);
      EXPECT_EQ(length, -1);
      continue;
    }
    ASSERT_EQ(result.Lines.Count, 1);
    const TRIMLINE& e = result.Lines.Data[0];
    EXPECT_EQ(e.G, kCounterClockwiseArc);
    EXPECT_DOUBLE_EQ(e.R, c.r);
    EXPECT_DOUBLE_EQ(e.Start.x, c.r);
    EXPECT_DOUBLE_EQ(e.End.x, c.r);
    EXPECT_NEAR(length, 2 * kPi * c.r, 1e-9);
  }
}

TEST(OffsetTrimLines, CollinearNeighboursMerge) {
  // Starts at the lower right corner; the bottom is split in two.
  TrimLines source = PolygonLoop({{100, 0}, {100, 40}, {0, 40}, {0, 0}, {60, 0}});
  TrimLines result;
  double length = 0;
  ASSERT_TRUE(OffsetTrimLines(source, result, "last", length, 1, 5));
  EXPECT_EQ(Labels(result), (std::vector<std::string>{"last0", "last1", "last2", "last4"}));
  EXPECT_DOUBLE_EQ(result.Lines.Data[0].Start.x, 95);
  EXPECT_DOUBLE_EQ(result.Lines.Data[0].Start.y, 5);
  EXPECT_DOUBLE_EQ(result.Lines.Data[3].Start.x, 5);
  EXPECT_DOUBLE_EQ(result.Lines.Data[3].End.x, 95);
  EXPECT_NEAR(length, 2 * (100 + 40) - 40, 1e-9);
}

TEST(OffsetTrimLines, RapidsAreLinesAndOtherCodesLeaveNoTrace) {
  TrimLines source = Rectangle(20, 20);
  source.Lines.Data[1].G = kRapidMotion;
  TRIMLINE other = Straight(20, 20, 20, 20);
  other.G = 41;
  InsertTrimLine(source, 2, other);
  TrimLines result;
  double length = 0;
  ASSERT_TRUE(OffsetTrimLines(source, result, "a", length, 1, 2));
  ASSERT_EQ(result.Lines.Count, 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(result.Lines.Data[i].G, kFeedMotion);
  }
  EXPECT_NEAR(length, 64, 1e-9);
}

TEST(OffsetTrimLines, RefusesBadDistancesAndEmptySources) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  for (double d : {-1.0, nan, inf}) {
    TrimLines result;
    double length = -1;
    EXPECT_FALSE(OffsetTrimLines(Rectangle(10, 10), result, "", length, 1, d)) << d;
    EXPECT_EQ(length, -1);
  }
  TrimLines result;
  double length = -1;
  EXPECT_FALSE(OffsetTrimLines(TrimLines{}, result, "", length, 1, 1));
  TrimLines spline;
  TRIMLINE e = Straight(0, 0, 1, 0);
  e.G = kFollowSplineForward;
  spline.Lines.Add(e);
  EXPECT_FALSE(OffsetTrimLines(spline, result, "", length, 1, 1));
  EXPECT_EQ(length, -1);
}

TEST(OffsetTrimLines, OutwardCornersRollRoundTheCorner) {
  TrimLines result;
  double length = 0;
  ASSERT_TRUE(OffsetTrimLines(Rectangle(30, 20), result, "o", length, 0, 4));
  ASSERT_EQ(result.Lines.Count, 8);
  for (int i = 1; i < 8; i += 2) {
    const TRIMLINE& arc = result.Lines.Data[i];
    EXPECT_EQ(arc.G, kCounterClockwiseArc) << i;
    EXPECT_DOUBLE_EQ(arc.R, 4) << i;
  }
  EXPECT_NEAR(length, 100 + 8 * kPi, 1e-9);
  ExpectExact(result, Rectangle(30, 20), 4);
}

// Fillets of the distance or less vanish: the offset reaches the corner point of their
// neighbours, as a cutter of that radius does.
TEST(OffsetTrimLines, VanishingFilletsLeaveTheCornerToTheirNeighbours) {
  for (double r : {8.0, 5.0}) {
    const TrimLines rounded = RoundedRectangle(100, 60, r);
    for (int start = 0; start < rounded.Lines.Count; ++start) {
      for (int side : {1, 0}) {
        const TrimLines rotated = RotatedLoop(rounded, start);
        const TrimLines source = side != 0 ? rotated : ReversedLoop(rotated);
        TrimLines result;
        double length = 0;
        ASSERT_TRUE(OffsetTrimLines(source, result, "f", length, side, 8));
        SCOPED_TRACE(testing::Message()
                     << "fillet " << r << " start " << start << " side " << side);
        ASSERT_EQ(result.Lines.Count, 4);
        EXPECT_NEAR(length, 2 * (84 + 44), 1e-9);
        for (int i = 0; i < 4; ++i) {
          const LPoint& p = result.Lines.Data[i].Start;
          EXPECT_NEAR(std::fabs(p.x - 50), 42, 1e-9) << i;
          EXPECT_NEAR(std::fabs(p.y - 30), 22, 1e-9) << i;
        }
        ExpectSound(result, source, 8);
      }
    }
  }
}

// A slot narrower than the cutter: the finishing loop goes round both corners of its mouth,
// where a cutter of radius 8 reaches 2.19 into the slot, instead of passing the mouth straight.
TEST(OffsetLoopRegions, ConvexCornersAreRolledRound) {
  const TrimLines slot = PolygonLoop(
      {{0, 0}, {140, 0}, {140, 90}, {75.5, 90}, {75.5, 120}, {64.5, 120}, {64.5, 90}, {0, 90}});
  for (int start = 0; start < slot.Lines.Count; ++start) {
    MARRY<TrimLines> out;
    const TrimLines source = RotatedLoop(slot, start);
    ASSERT_EQ(OffsetLoopRegions(source, out, "fine", 1, 8), 1) << start;
    ExpectExact(out.Data[0], source, 8);
    double top = 0;
    for (int i = 0; i < out.Data[0].Lines.Count; ++i) {
      for (const LPoint& p : ElementSamples(out.Data[0].Lines.Data[i], 15)) {
        top = std::max(top, p.y);
      }
    }
    EXPECT_NEAR(top, 90 - std::sqrt(64 - 5.5 * 5.5), 1e-3) << start;
  }
}

// Half-circle notches narrower than twice the distance, in a wall level with them, rising or
// falling towards them: the offset follows the wall into each on arcs about its corners, which
// meet sqrt(9 - r^2) from the corners' line, and nowhere lies farther than the distance from the
// source.
TEST(OffsetLoopRegions, FollowsTheWallIntoNotchesNarrowerThanTwiceTheDistance) {
  const struct {
    double radius;
    double rise;  // of the notch's corners above the wall's far ends
  } cases[] = {{2, 0}, {1, 0}, {2.9, 0}, {3, 0}, {2, 1}, {2, -1}};
  for (const auto& c : cases) {
    const double left = 30 - c.radius;
    const double right = 30 + c.radius;
    TrimLines notched;
    notched.Lines.Add(Straight(0, 0, left, c.rise));
    notched.Lines.Add(
        ArcElement(left, c.rise, right, c.rise, 30, c.rise, c.radius, kCounterClockwiseArc));
    for (const TRIMLINE& e : {Straight(right, c.rise, 60, 0), Straight(60, 0, 60, 40),
                              Straight(60, 40, 0, 40), Straight(0, 40, 0, 0)}) {
      notched.Lines.Add(e);
    }
    for (int start = 0; start < notched.Lines.Count; ++start) {
      for (int side : {1, 0}) {
        SCOPED_TRACE(testing::Message() << "radius " << c.radius << " rise " << c.rise << " start "
                                        << start << " side " << side);
        const TrimLines rotated = RotatedLoop(notched, start);
        const TrimLines source = side != 0 ? rotated : ReversedLoop(rotated);
        MARRY<TrimLines> out;
        ASSERT_EQ(OffsetLoopRegions(source, out, "fine", side, 3), 1);
        ExpectExact(out.Data[0], source, 3);
        double lowest = 40;
        for (int i = 0; i < out.Data[0].Lines.Count; ++i) {
          for (const LPoint& p : ElementSamples(out.Data[0].Lines.Data[i], 15)) {
            if (std::fabs(p.x - 30) < c.radius) {
              lowest = std::min(lowest, p.y);
            }
          }
        }
        EXPECT_NEAR(lowest, c.rise + std::sqrt(9 - c.radius * c.radius), 1e-6);
      }
    }
  }
}

TEST(OffsetTrimLines, SpikeTipGetsAnArcInsteadOfAFarCorner) {
  // A thin spike runs from the base out to (50, 0.001) and back.
  TrimLines source =
      PolygonLoop({{0, -20}, {60, -20}, {60, 20}, {0, 20}, {0, 0.001}, {50, 0.001}, {0, 0.0009}});
  TrimLines result;
  double length = 0;
  ASSERT_TRUE(OffsetTrimLines(source, result, "f", length, 1, 2));
  ExpectSound(result, source, 2);
  int tips = 0;
  for (int i = 0; i < result.Lines.Count; ++i) {
    const TRIMLINE& e = result.Lines.Data[i];
    EXPECT_LT(std::fabs(e.End.x), 100) << i;
    if (e.G == kClockwiseArc && e.Center.x == 50 && e.R == 2) {
      ++tips;
    }
  }
  EXPECT_EQ(tips, 1);
}

TEST(OffsetTrimLines, NeighboursAcrossAGapMeetOnlyBesideBoth) {
  // The lower wall breaks off at (50, 0) and runs on from a hundredth higher or lower, falling by a
  // thousandth: the moved walls cross hundreds of millimetres away.
  for (double step : {0.01, -0.01}) {
    TrimLines source;
    source.Lines.Add(Straight(0, 0, 50, 0));
    source.Lines.Append(PolygonLoop({{50.2, step}, {100, step - 0.001}, {100, 60}, {0, 60}}).Lines);
    source.Lines.Data[4].End = Pt(0, 0);
    // The source's bounds widened by the distance.
    const double bottom = std::min(0.0, step - 0.001) - 5;
    for (int side : {1, 0}) {
      TrimLines result;
      double length = 0;
      ASSERT_TRUE(OffsetTrimLines(source, result, "f", length, side, 5));
      EXPECT_EQ(ChainGap(result, true), "");
      for (int i = 0; i < result.Lines.Count; ++i) {
        const LPoint& p = result.Lines.Data[i].End;
        EXPECT_TRUE(p.x > -5 - 1e-6 && p.x < 105 + 1e-6 && p.y > bottom - 1e-6 && p.y < 65 + 1e-6)
            << step << " side " << side << " element " << i << " ends at " << p.x << ", " << p.y;
      }
    }
  }
}

TEST(OffsetTrimLines, LastToFirstCornerIsClosedForEveryKindOfElement) {
  const TrimLines slot = SlotLoop(40, 10);
  for (int start = 0; start < 4; ++start) {
    for (int side : {0, 1}) {
      const TrimLines source = RotatedLoop(slot, start);
      TrimLines result;
      double length = 0;
      ASSERT_TRUE(OffsetTrimLines(source, result, "s", length, side, 3));
      ExpectSound(result, source, 3);
      const double r = side != 0 ? 7 : 13;
      EXPECT_NEAR(length, 80 + 2 * kPi * r, 1e-9) << start << " " << side;
    }
  }
}

TEST(OffsetTrimLines, SwallowedElementRunsBackAndTheCleanUpCutsItOut) {
  // A chamfer of 1 at the lower right corner vanishes in an inward offset of 5.
  TrimLines source = PolygonLoop({{0, 0}, {49, 0}, {50, 1}, {50, 30}, {0, 30}});
  TrimLines ring;
  double length = 0;
  ASSERT_TRUE(OffsetTrimLines(source, ring, "r", length, 1, 5));
  EXPECT_EQ(ChainGap(ring, true), "");
  EXPECT_GT(SelfCrossings(ring), 0);
  MARRY<TrimLines> loops;
  ASSERT_EQ(KeepDistantParts(ring, source, 5, loops), 1);
  // The chamfer and the arcs about its corners are gone; the others keep their numbers.
  EXPECT_EQ(Labels(loops.Data[0]), (std::vector<std::string>{"r0", "r4", "r5", "r6"}));
  ExpectSound(loops.Data[0], source, 5);
  EXPECT_NEAR(TrimLinesLength(loops.Data[0]), 2 * (40 + 20), 1e-9);
}

TEST(OffsetTrimLines, ShortClosingElementKeepsItsPlace) {
  // The last element, 0.05 long, cuts off the lower left corner.
  TrimLines source = PolygonLoop({{0.05, 0}, {40, 0}, {40, 30}, {0, 30}, {0, 0.05}});
  TrimLines result;
  double length = 0;
  ASSERT_TRUE(OffsetTrimLines(source, result, "r", length, 0, 2));
  ExpectExact(result, source, 2);
  // Each line, then the arc about the corner after it.
  ASSERT_EQ(result.Lines.Count, 10);
  EXPECT_EQ(Labels(result),
            (std::vector<std::string>{"r0", "r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8", "r9"}));
  EXPECT_NEAR(std::hypot(result.Lines.Data[8].End.x - result.Lines.Data[8].Start.x,
                         result.Lines.Data[8].End.y - result.Lines.Data[8].Start.y),
              0.05 * std::sqrt(2.0), 1e-9);
}

TEST(KeepDistantParts, DropsWhatComesTooNearEvenWhenItRunsTheRightWay) {
  const TrimLines square = Rectangle(10, 10);
  const TrimLines ring = CircleLoop(5, 5, 3);
  MARRY<TrimLines> out;
  EXPECT_EQ(KeepDistantParts(ring, square, 5, out), 0);
  EXPECT_EQ(out.Count, 0);
  EXPECT_EQ(KeepDistantParts(ring, square, 2, out), 1);
  EXPECT_EQ(KeepDistantParts(ReversedLoop(ring), square, 2, out), 0);
}

TEST(KeepDistantParts, FindsTheNearElementsOfALongContourInEveryDirection) {
  // A contour of many short elements about the origin, and inside it a ring that comes nearest
  // to it at one angle: a hair more or less than the distance away.
  constexpr double kRadius = 50;
  constexpr double kDistance = 5;
  for (bool arcs : {false, true}) {
    const TrimLines source = DenseCircle(0, 0, kRadius, 1000, arcs);
    for (double degrees : {0.0, 37.0, 45.0, 90.0, 133.0, 200.0, 270.0, 313.0}) {
      for (double gap : {kDistance - 0.2, kDistance + 0.2}) {
        const double a = degrees * kPi / 180;
        const double centre = kRadius - 20 - gap;
        const TrimLines ring =
            DenseCircle(centre * std::cos(a), centre * std::sin(a), 20, 720, false);
        MARRY<TrimLines> out;
        EXPECT_EQ(KeepDistantParts(ring, source, kDistance, out), gap > kDistance ? 1 : 0)
            << arcs << " " << degrees << " " << gap;
      }
    }
  }
}

// A ring whose first elements bow 0.5 towards the contour's top between ends that lie farther
// from it: only points inside the bow come within the distance. The top is a line or an arc of
// radius 50, clear of the bow by a hair less or more than the distance.
TEST(KeepDistantParts, FindsTheNearPointsOfARunThatBowsTowardsTheContour) {
  constexpr double kDistance = 5;
  const TrimLines ring =
      PolygonLoop({{0, 0}, {2, 0.375}, {4, 0.5}, {6, 0.375}, {8, 0}, {8, -20}, {0, -20}});
  for (bool arc : {false, true}) {
    for (double clearance : {kDistance - 0.1, kDistance + 0.1}) {
      const double top = 0.5 + clearance;
      TrimLines source;
      if (arc) {
        const double centre = top + 50;
        const double side = centre - std::sqrt(50.0 * 50.0 - 14.0 * 14.0);
        source.Lines.Add(Straight(-10, -30, -10, side));
        source.Lines.Add(ArcElement(-10, side, 18, side, 4, centre, 50, kCounterClockwiseArc));
        source.Lines.Add(Straight(18, side, 18, -30));
        source.Lines.Add(Straight(18, -30, -10, -30));
      } else {
        source = PolygonLoop({{-10, -30}, {-10, top}, {18, top}, {18, -30}});
      }
      MARRY<TrimLines> out;
      EXPECT_EQ(KeepDistantParts(ring, source, kDistance, out), clearance > kDistance ? 1 : 0)
          << arc << " " << clearance;
    }
  }
}

TEST(OffsetLoopRegions, NeckNarrowerThanTwiceTheDistanceGivesTwoLoops) {
  // Two 40 x 40 squares joined by a neck 6 wide.
  const TrimLines dumbbell = DumbbellLoop(6);
  for (int side : {1, 0}) {
    const TrimLines source = side != 0 ? dumbbell : ReversedLoop(dumbbell);
    MARRY<TrimLines> out;
    ASSERT_EQ(OffsetLoopRegions(source, out, "fine", side, 5), 2) << side;
    for (int i = 0; i < out.Count; ++i) {
      EXPECT_EQ(SelfCrossings(out.Data[i]), 0);
      EXPECT_EQ(LoopDirection(out.Data[i]), side != 0 ? 0 : 1);
      ExpectSound(out.Data[i], source, 5);
    }
  }
}

TEST(OffsetLoopRegions, ALoopWithoutAreaHasNoInsideToOffsetInto) {
  // Along a line and back, and along an arc and back: no way round, so nothing of an offset to
  // either side runs the loop's way; the band round it would cut where the loop encloses nothing.
  TrimLines line;
  line.Lines.Add(Straight(0, 0, 20, 0));
  line.Lines.Add(Straight(20, 0, 0, 0));
  TrimLines arc;
  arc.Lines.Add(ArcElement(10, 0, 0, 10, 0, 0, 10, kCounterClockwiseArc));
  arc.Lines.Add(ArcElement(0, 10, 10, 0, 0, 0, 10, kClockwiseArc));
  for (const TrimLines* flat : {&line, &arc}) {
    for (int side : {1, 0}) {
      for (double distance : {0.0, 1.0, 5.0}) {
        MARRY<TrimLines> out;
        EXPECT_EQ(OffsetLoopRegions(*flat, out, "fine", side, distance), 0) << side << distance;
        EXPECT_EQ(out.Count, 0);
      }
    }
  }
  // A part without area of a loop that has one stays: the neck of a dumbbell as wide as twice the
  // distance is a pass there and back between the two rooms.
  MARRY<TrimLines> out;
  ASSERT_EQ(OffsetLoopRegions(DumbbellLoop(6), out, "fine", 1, 3), 3);
  int withoutArea = 0;
  for (int i = 0; i < out.Count; ++i) {
    withoutArea += std::fabs(LoopSignedArea(out.Data[i])) < 1e-6 ? 1 : 0;
  }
  EXPECT_EQ(withoutArea, 1);
}
