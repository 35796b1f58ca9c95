#include "pocketing/pocket_loops.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "contours/loop_measures.h"
#include "loop_fixtures.h"
#include "pass_checks.h"

namespace {

// Crosses itself once: a small counter-clockwise lobe on the left, a larger clockwise one on the
// right.
TrimLines Bowtie() {
  return PolygonLoop({{0, 0}, {30, 20}, {30, 0}, {0, 10}});
}

TrimLines Square(double x, double y, double size) {
  return RectangleLoop(x, y, size, size);
}

}  // namespace

TEST(SplitSelfCrossingLoop, KeepsTheLobesThatRunTheLoopsWay) {
  MARRY<TrimLines> dest;
  dest.Add(Square(0, 0, 5));
  EXPECT_EQ(SplitSelfCrossingLoop(dest, Bowtie()), 2);
  ASSERT_EQ(dest.Count, 2);
  EXPECT_EQ(LoopDirection(dest.Data[1]), 1);
  EXPECT_NEAR(std::fabs(LoopSignedArea(dest.Data[1])), 200, 1e-9);
  EXPECT_EQ(SplitSelfCrossingLoop(dest, ReversedLoop(Bowtie())), 2);
  ASSERT_EQ(dest.Count, 3);
  EXPECT_EQ(LoopDirection(dest.Data[2]), 0);
  EXPECT_EQ(SplitSelfCrossingLoop(dest, Square(0, 0, 5)), -1);
  EXPECT_EQ(dest.Count, 3);
}

TEST(SplitLoopList, ReplacesOnlyTheLoopsThatCrossThemselves) {
  MARRY<TrimLines> source;
  source.Add(Square(0, 0, 5));
  source.Add(Bowtie());
  MARRY<TrimLines> dest;
  dest.Add(Square(50, 50, 1));
  EXPECT_EQ(SplitLoopList(dest, source), 1);
  ASSERT_EQ(dest.Count, 2);
  EXPECT_EQ(dest.Data[0].Lines.Count, 4);
  EXPECT_EQ(dest.Data[1].Lines.Count, 3);
  EXPECT_EQ(SplitLoopList(source, source), 1);
  EXPECT_EQ(source.Count, 2);
  EXPECT_EQ(SplitLoopList(dest, dest), 0);
  EXPECT_EQ(dest.Count, 2);
}

TEST(OffsetLoopList, OffsetsLiveLoopsAndMarksFailuresDead) {
  MARRY<TrimLines> source;
  source.Add(Square(0, 0, 20));
  source.Add(CircleLoop(50, 0, 3));
  source.Add(DumbbellLoop(6));
  source.Add(Square(200, 0, 20));
  source.Data[3].Failed = 1;
  MARRY<TrimLines> dest;
  dest.Add(Square(0, 0, 1));
  OffsetLoopList(dest, source, 0, 5, 1, "fine");
  // The square, the circle failing, the dumbbell in two, the dead square skipped.
  ASSERT_EQ(dest.Count, 3);
  EXPECT_NEAR(TrimLinesLength(dest.Data[0]), 40, 1e-9);
  EXPECT_EQ(LabelOf(dest.Data[0].Lines.Data[0]), "fine0");
  EXPECT_EQ(source.Data[0].Failed, 0);
  EXPECT_EQ(source.Data[1].Failed, 1);
  EXPECT_EQ(source.Data[2].Failed, 0);
  for (int i = 1; i < 3; ++i) {
    const ContourShapes walls({&source.Data[2]});
    EXPECT_GE(LeastDistance(dest.Data[i], walls), 5 - 1e-6);
  }
}

TEST(OffsetLoopList, DeadLoopsOnlyAndGrowingOffsets) {
  MARRY<TrimLines> source;
  source.Add(Square(0, 0, 20));
  source.Data[0].Failed = 1;
  MARRY<TrimLines> dest;
  OffsetLoopList(dest, source, 0, 1, 1, "a");
  EXPECT_EQ(dest.Count, 0);
  EXPECT_EQ(source.Data[0].Failed, 1);
  // Outwards the loop grows: accepted, unless it must shrink.
  source.Data[0].Failed = 0;
  OffsetLoopList(dest, source, 0, 1, 0, "a");
  EXPECT_EQ(dest.Count, 1);
  OffsetLoopList(dest, source, 1, 1, 0, "a");
  EXPECT_EQ(dest.Count, 0);
  EXPECT_EQ(source.Data[0].Failed, 1);
  // An offset of length equal to the loop's is accepted even when it must shrink.
  source.Data[0].Failed = 0;
  OffsetLoopList(dest, source, 1, 0, 1, "a");
  EXPECT_EQ(dest.Count, 1);
}

TEST(InnerCrossingLoops, AreaInsideTheSecondOutsideTheFirst) {
  TPocketPass pass;
  MARRY<TrimLines> dest;
  const TrimLines square = Square(0, 0, 40);
  // A circle over the right side of the square: two crossings.
  const TrimLines circle = ReversedLoop(CircleLoop(40, 20, 10));
  EXPECT_EQ(InnerCrossingLoops(pass, dest, circle, square), 2);
  ASSERT_EQ(dest.Count, 1);
  EXPECT_EQ(pass.Crossings.Records.Count, 2);
  EXPECT_EQ(LoopDirection(dest.Data[0]), 0);
  EXPECT_NEAR(LoopSignedArea(dest.Data[0]), 1600 - 50 * 3.141592653589793, 1e-6);
  // Loops that do not cross: nothing appended, no crossing recorded.
  EXPECT_EQ(InnerCrossingLoops(pass, dest, Square(10, 10, 5), square), 0);
  EXPECT_EQ(dest.Count, 1);
  EXPECT_EQ(pass.Crossings.Records.Count, 2);
  EXPECT_EQ(InnerCrossingLoops(pass, dest, TrimLines{}, square), kCrossingLoopEmpty);
}

// Islands (clockwise) that lie along an edge of the square (0,0)-(40,40) for part of it: the
// shared run bounds the area where the island lies inside, and is no boundary where it lies
// outside. Each is also tried started from every element.
TEST(InnerCrossingLoops, IslandsAlongAnEdgeOfTheOuterLoop) {
  const TrimLines square = Square(0, 0, 40);
  struct Case {
    const char* name;
    TrimLines island;
    int loops;
    double area;
  } cases[] = {
      {"notch inside", ReversedLoop(RectangleLoop(10, 0, 10, 10)), 1, 1600 - 100},
      {"block outside", ReversedLoop(RectangleLoop(10, -10, 10, 10)), 1, 1600},
      {"across the edge", ReversedLoop(RectangleLoop(30, 10, 20, 10)), 1, 1600 - 100},
      {"along a whole side", ReversedLoop(RectangleLoop(0, 0, 40, 10)), 1, 1600 - 400},
  };
  for (const Case& c : cases) {
    for (int k = 0; k < 4; ++k) {
      TPocketPass pass;
      MARRY<TrimLines> dest;
      ASSERT_GE(InnerCrossingLoops(pass, dest, RotatedLoop(c.island, k), square), 0) << c.name;
      ASSERT_EQ(dest.Count, c.loops) << c.name << " from " << k;
      EXPECT_NEAR(LoopSignedArea(dest.Data[0]), c.area, 1e-6) << c.name << " from " << k;
      EXPECT_EQ(ChainGap(dest.Data[0], true), "") << c.name << " from " << k;
    }
  }
}

// Holes that touch the outer loop from inside, reach across it or run along it, each run either
// way round and from every element: the area found is the outer loop's less the hole's part inside
// it. A hole that touches the outer loop at single points only leaves no loop that runs round the
// area (the hole is an island of it): the call refuses and appends nothing.
TEST(InnerCrossingLoops, TheAreaFoundIsTheOuterLoopsLessTheHoles) {
  constexpr double kPi = 3.141592653589793;
  constexpr double kRefused = -1;
  const TrimLines rectangle = RectangleLoop(0, 0, 40, 20);
  const TrimLines circle = CircleLoop(0, 0, 10);
  struct Case {
    const char* name;
    const TrimLines& outer;
    TrimLines hole;
    double area;
  } cases[] = {
      {"circle touching a side", rectangle, CircleLoop(20, 3, 3), kRefused},
      {"circle touching two sides", rectangle, CircleLoop(20, 10, 10), kRefused},
      {"corner on a side", rectangle, PolygonLoop({{20, 0}, {25, 5}, {20, 10}, {15, 5}}), kRefused},
      {"corner in a corner", rectangle, PolygonLoop({{0, 0}, {10, 5}, {5, 10}}), kRefused},
      {"circles touching inside", circle, CircleLoop(5, 0, 5), kRefused},
      {"circle a ten-thousandth across a side", rectangle, CircleLoop(20, 2.9999, 3),
       800 - 9 * kPi},
      {"circle across a side", rectangle, CircleLoop(40, 10, 5), 800 - 12.5 * kPi},
      {"square along a side", rectangle, RectangleLoop(10, 0, 10, 10), 700},
  };
  for (const Case& c : cases) {
    for (bool reversed : {false, true}) {
      const TrimLines hole = reversed ? ReversedLoop(c.hole) : c.hole;
      for (int k = 0; k < hole.Lines.Count; ++k) {
        SCOPED_TRACE(std::string(c.name) + (reversed ? " reversed" : "") + " from " +
                     std::to_string(k));
        TPocketPass pass;
        MARRY<TrimLines> dest;
        dest.Add(Square(100, 100, 1));
        const int n = InnerCrossingLoops(pass, dest, RotatedLoop(hole, k), c.outer);
        if (c.area == kRefused) {
          EXPECT_EQ(n, kCrossingAreaUnbuilt);
          EXPECT_EQ(dest.Count, 1);
          continue;
        }
        ASSERT_GE(n, 0);
        ASSERT_GT(dest.Count, 1);
        double area = 0;
        for (int i = 1; i < dest.Count; ++i) {
          EXPECT_EQ(LoopDirection(dest.Data[i]), 0);
          EXPECT_EQ(ChainGap(dest.Data[i], true), "");
          area += LoopSignedArea(dest.Data[i]);
        }
        // The arc of the circle outside the side is no wider than 0.05: its segment is a few
        // square microns.
        EXPECT_NEAR(area, c.area, 1e-5);
      }
    }
  }
}

// A circle of radius 10 across the top side of a 30 x 10 rectangle, its centre on that side and a
// hair above the bottom side: the area found is the rectangle less the part of the disk inside it,
// whichever corner the rectangle starts at and whichever way the circle runs. A circle round the
// whole rectangle, touching its corners, leaves nothing of it.
TEST(InnerCrossingLoops, ACircleAHairAboveTheFarSideIsTakenOut) {
  constexpr double r = 10;
  const TrimLines rectangle = RectangleLoop(0, 0, 30, 10);
  for (double hair : {1e-9, 1e-8, 1e-7, 1e-6, 1e-5}) {
    // The disk below the chord at y = 10, which lies hair below its centre.
    const double below = r * r * std::acos(hair / r) - hair * std::sqrt(r * r - hair * hair);
    for (bool reversed : {false, true}) {
      const TrimLines circle = CircleLoop(15, 10 + hair, r);
      for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE("hair " + std::to_string(hair) + (reversed ? " reversed" : "") + " from " +
                     std::to_string(k));
        TPocketPass pass;
        MARRY<TrimLines> dest;
        ASSERT_GE(InnerCrossingLoops(pass, dest, reversed ? ReversedLoop(circle) : circle,
                                     RotatedLoop(rectangle, k)),
                  0);
        double area = 0;
        for (int i = 0; i < dest.Count; ++i) {
          EXPECT_EQ(ChainGap(dest.Data[i], true), "");
          area += LoopSignedArea(dest.Data[i]);
        }
        EXPECT_NEAR(area, 300 - below, 1e-5);
      }
    }
  }
  TPocketPass pass;
  MARRY<TrimLines> dest;
  EXPECT_GE(InnerCrossingLoops(pass, dest, CircleLoop(15, 5, std::hypot(15.0, 5.0)), rectangle), 0);
  EXPECT_EQ(dest.Count, 0);
}
