/*
 * Checks FindSelfCrossings, which lists where two elements of one loop cross, and
 * FindLoopCrossings, which lists where an element of one loop crosses an element of another. Both
 * fill an IEdgeIndexPoints with index pairs and points. Records must have z 0 and an empty name,
 * must leave out touching, overlapping and non-finite elements, and must come in a fixed order. A
 * seeded tangle compares the whole search with every pair searched alone.
 */
#include "contours/loop_crossings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "drawing_fixtures.h"

namespace {

// One expected record: the indices of the two elements and the crossing point.
struct Expected {
  int a, b;
  double x, y;
};

// Records are compared in sequence, so the order the searches emit is also checked; points match
// to 1e-12 while z and name must be exactly empty.
void ExpectRecords(const IEdgeIndexPoints& list, std::initializer_list<Expected> expected) {
  ASSERT_EQ(list.Records.Count, static_cast<int>(expected.size()));
  int i = 0;
  for (const Expected& e : expected) {
    const IEdgeIndexPoint& r = list.Records.Data[i++];
    EXPECT_EQ(r.IndexA, e.a);
    EXPECT_EQ(r.IndexB, e.b);
    EXPECT_NEAR(r.Point.x, e.x, 1e-12);
    EXPECT_NEAR(r.Point.y, e.y, 1e-12);
    EXPECT_EQ(r.Point.z, 0.0);
    EXPECT_EQ(r.Point.Name[0], '\0');
  }
}

TrimLines Loop(std::initializer_list<TRIMLINE> elements) {
  TrimLines loop;
  for (const TRIMLINE& e : elements) {
    loop.Lines.Add(e);
  }
  return loop;
}

// The bow-tie with a fifth element that has a coordinate v.
TrimLines BowTieWith(double v) {
  // Sides 0 and 2 of this bow-tie cross at (5,5); the fifth element runs from (0,0) to (v,5).
  TrimLines loop = PolygonLoop({{0, 0}, {10, 10}, {10, 0}, {0, 10}});
  loop.Lines.Add(Straight(0, 0, v, 5));
  return loop;
}

}  // namespace

TEST(FindSelfCrossings, SimpleAndCrossedLoops) {
  IEdgeIndexPoints list;
  // A stale record is left in the list; with an empty loop the call returns 0 and releases the
  // storage, leaving capacity 0.
  list.Records.Add(IEdgeIndexPoint{});
  EXPECT_EQ(FindSelfCrossings(list, TrimLines{}), 0);
  EXPECT_EQ(list.Records.Capacity, 0);
  EXPECT_EQ(FindSelfCrossings(list, PolygonLoop({{0, 0}, {10, 0}, {10, 10}, {0, 10}})), 0);
  // (0,0)-(10,10) and (10,0)-(0,10) cross at (5,5), while the square's sides only share corners.
  EXPECT_EQ(FindSelfCrossings(list, PolygonLoop({{0, 0}, {10, 10}, {10, 0}, {0, 10}})), 1);
  ExpectRecords(list, {{0, 2, 5, 5}});
  // One point on three elements: a record per crossing pair (0 and 4 overlap and give none).
  EXPECT_EQ(FindSelfCrossings(
                list, Loop({Straight(0, 0, 10, 10), Straight(10, 10, 10, 0), Straight(10, 0, 0, 10),
                            Straight(0, 10, 10, 10), Straight(10, 10, 0, 0)})),
            2);
  ExpectRecords(list, {{0, 2, 5, 5}, {2, 4, 5, 5}});
  // An element that ends on another one touches it and does not cross it.
  EXPECT_EQ(FindSelfCrossings(list, PolygonLoop({{0, 0}, {10, 0}, {10, 10}, {5, 0}, {5, -5}})), 0);
}

TEST(FindSelfCrossings, StraightAndArc) {
  IEdgeIndexPoints list;
  // A straight element crossing a half circle twice: the smaller x first.
  const TrimLines twice =
      Loop({ArcElement(10, 0, -10, 0, 0, 0, 10, kCounterClockwiseArc), Straight(-10, 0, -10, 8),
            Straight(-10, 8, 10, 8), Straight(10, 8, 10, 0)});
  EXPECT_EQ(FindSelfCrossings(list, twice), 2);
  ExpectRecords(list, {{0, 2, -6, 8}, {0, 2, 6, 8}});
  // A vertical element: the upper point first.
  const TrimLines vertical =
      Loop({ArcElement(0, -10, 0, 10, 0, 0, 10, kCounterClockwiseArc), Straight(0, 10, 6, 10),
            Straight(6, 10, 6, -10), Straight(6, -10, 0, -10)});
  EXPECT_EQ(FindSelfCrossings(list, vertical), 2);
  ExpectRecords(list, {{0, 2, 6, 8}, {0, 2, 6, -8}});
  // Tangent inside both elements gives one record.
  const TrimLines tangent =
      Loop({ArcElement(10, 0, -10, 0, 0, 0, 10, kCounterClockwiseArc), Straight(-10, 0, -10, 20),
            Straight(-10, 20, 5, 10), Straight(5, 10, -5, 10), Straight(-5, 10, 10, 0)});
  // Element 3 is y = 10 from x = 5 to -5 and touches the circle at (0,10); element 4, from (-5,10)
  // to (10,0), cuts it once more.
  EXPECT_EQ(FindSelfCrossings(list, tangent), 2);
  EXPECT_EQ(list.Records.Data[0].IndexA, 0);
  EXPECT_EQ(list.Records.Data[0].IndexB, 3);
  EXPECT_EQ(list.Records.Data[0].Point.x, 0.0);
  EXPECT_EQ(list.Records.Data[0].Point.y, 10.0);
  EXPECT_EQ(list.Records.Data[1].IndexB, 4);
  // Overlapping collinear elements and two arcs of one circle give nothing.
  EXPECT_EQ(FindSelfCrossings(
                list, Loop({Straight(0, 0, 10, 0), Straight(10, 0, 5, 0), Straight(5, 0, 0, 0)})),
            0);
  // The clockwise arc from (0,10) to (10,0) lies on the same radius 10 circle as the upper half,
  // so the two overlap and do not cross.
  EXPECT_EQ(FindSelfCrossings(list, Loop({ArcElement(10, 0, -10, 0, 0, 0, 10, kCounterClockwiseArc),
                                          ArcElement(0, 10, 10, 0, 0, 0, 10, kClockwiseArc)})),
            0);
}

TEST(FindLoopCrossings, PairsAcrossLoops) {
  IEdgeIndexPoints list;
  list.Records.Add(IEdgeIndexPoint{});
  // An empty first loop returns -1 and leaves the list untouched, stale record included.
  EXPECT_EQ(FindLoopCrossings(list, TrimLines{}, PolygonLoop({{0, 0}, {1, 0}})), -1);
  EXPECT_EQ(list.Records.Count, 1);

  const TrimLines diagonal = Loop({Straight(0, 0, 10, 10)});
  EXPECT_EQ(FindLoopCrossings(list, diagonal,
                              Loop({ArcElement(10, 0, 0, 10, 0, 0, 10, kCounterClockwiseArc)})),
            1);
  // The diagonal meets the radius 10 circle at 45°, 10/√2 ≈ 7.0710678 on each axis; IndexA counts
  // in the first loop and IndexB in the second.
  ExpectRecords(list, {{0, 0, 7.0710678118654755, 7.0710678118654755}});
  // The clockwise arc from (10,0) to (0,10) goes the long way through (0,-10) and (-10,0), missing
  // the diagonal's quadrant.
  EXPECT_EQ(
      FindLoopCrossings(list, diagonal, Loop({ArcElement(10, 0, 0, 10, 0, 0, 10, kClockwiseArc)})),
      0);

  // Two whole circles crossing away from their start points.
  EXPECT_EQ(FindLoopCrossings(list, Loop({ArcElement(5, 0, 5, 0, 0, 0, 5, kCounterClockwiseArc)}),
                              Loop({ArcElement(11, 0, 11, 0, 6, 0, 5, kClockwiseArc)})),
            2);
  // Centres 6 apart with radius 5 put the crossings at x = 3 and y = ±4, the lower one first.
  ExpectRecords(list, {{0, 0, 3, -4}, {0, 0, 3, 4}});

  // Shared vertex only; two crossing squares.
  const TrimLines a = PolygonLoop({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  EXPECT_EQ(FindLoopCrossings(list, a, PolygonLoop({{10, 10}, {20, 10}, {20, 20}, {10, 20}})), 0);
  EXPECT_EQ(FindLoopCrossings(list, a, PolygonLoop({{5, 5}, {15, 5}, {15, 15}, {5, 15}})), 2);
  // Side 1 of a (x = 10) meets b's bottom side at (10,5), and side 2 (y = 10) meets b's element 3
  // at (5,10).
  ExpectRecords(list, {{1, 0, 10, 5}, {2, 3, 5, 10}});
}

TEST(FindSelfCrossings, SameRecordsAsEveryPairAlone) {
  // A seeded tangle of 60 straight elements and arcs; each pair searched on its own gives the
  // records that the whole search must give, in the same order.
  std::mt19937 random(7);
  std::uniform_real_distribution<double> coordinate(0, 100);
  TrimLines loop;
  LPoint last = Pt(coordinate(random), coordinate(random));
  for (int i = 0; i < 60; ++i) {
    const LPoint next = Pt(coordinate(random), coordinate(random));
    if (i % 5 == 4) {
      const double r = 0.5 * std::hypot(next.x - last.x, next.y - last.y);
      loop.Lines.Add(ArcElement(last.x, last.y, next.x, next.y, (last.x + next.x) / 2,
                                (last.y + next.y) / 2, r, 2 + i % 2));
    } else {
      loop.Lines.Add(Straight(last.x, last.y, next.x, next.y));
    }
    last = next;
  }
  IEdgeIndexPoints expected;
  for (int i = 0; i < loop.Lines.Count; ++i) {
    for (int j = i + 1; j < loop.Lines.Count; ++j) {
      IEdgeIndexPoints pair;
      // Each pair is searched as two one-element loops, then its indices are rewritten to the
      // pair's positions, so the expected list runs in i-then-j order.
      FindLoopCrossings(pair, Loop({loop.Lines.Data[i]}), Loop({loop.Lines.Data[j]}));
      for (int k = 0; k < pair.Records.Count; ++k) {
        IEdgeIndexPoint record = pair.Records.Data[k];
        record.IndexA = i;
        record.IndexB = j;
        expected.Records.Add(record);
      }
    }
  }
  IEdgeIndexPoints list;
  ASSERT_EQ(FindSelfCrossings(list, loop), expected.Records.Count);
  // More than 20 records ensure the comparison covers many crossings.
  ASSERT_GT(list.Records.Count, 20);
  for (int k = 0; k < list.Records.Count; ++k) {
    EXPECT_EQ(list.Records.Data[k].IndexA, expected.Records.Data[k].IndexA) << k;
    EXPECT_EQ(list.Records.Data[k].IndexB, expected.Records.Data[k].IndexB) << k;
    // Points compare exactly, so the whole search must compute each one just as the lone pair
    // does.
    EXPECT_EQ(list.Records.Data[k].Point.x, expected.Records.Data[k].Point.x) << k;
    EXPECT_EQ(list.Records.Data[k].Point.y, expected.Records.Data[k].Point.y) << k;
  }
}

TEST(FindSelfCrossings, ElementsWithoutFiniteCoordinatesCrossNothing) {
  // With a NaN or infinite end the fifth element crosses nothing, and only the bow-tie's crossing
  // remains.
  TrimLines loop = BowTieWith(std::nan(""));
  IEdgeIndexPoints list;
  EXPECT_EQ(FindSelfCrossings(list, loop), 1);
  ExpectRecords(list, {{0, 2, 5, 5}});
  loop = BowTieWith(std::numeric_limits<double>::infinity());
  EXPECT_EQ(FindSelfCrossings(list, loop), 1);
}
