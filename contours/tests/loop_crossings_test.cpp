#include "contours/loop_crossings.h"

#include <gtest/gtest.h>

#include "drawing_fixtures.h"

namespace {

struct Expected {
  int a, b;
  double x, y;
};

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

}  // namespace

TEST(FindSelfCrossings, SimpleAndCrossedLoops) {
  IEdgeIndexPoints list;
  list.Records.Add(IEdgeIndexPoint{});
  EXPECT_EQ(FindSelfCrossings(list, TrimLines{}), 0);
  EXPECT_EQ(list.Records.Capacity, 0);
  EXPECT_EQ(FindSelfCrossings(list, PolygonLoop({{0, 0}, {10, 0}, {10, 10}, {0, 10}})), 0);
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
  const TrimLines twice = Loop({ArcElement(10, 0, -10, 0, 0, 0, 10, 3), Straight(-10, 0, -10, 8),
                                Straight(-10, 8, 10, 8), Straight(10, 8, 10, 0)});
  EXPECT_EQ(FindSelfCrossings(list, twice), 2);
  ExpectRecords(list, {{0, 2, -6, 8}, {0, 2, 6, 8}});
  // A vertical element: the upper point first.
  const TrimLines vertical = Loop({ArcElement(0, -10, 0, 10, 0, 0, 10, 3), Straight(0, 10, 6, 10),
                                   Straight(6, 10, 6, -10), Straight(6, -10, 0, -10)});
  EXPECT_EQ(FindSelfCrossings(list, vertical), 2);
  ExpectRecords(list, {{0, 2, 6, 8}, {0, 2, 6, -8}});
  // Tangent inside both elements gives one record.
  const TrimLines tangent =
      Loop({ArcElement(10, 0, -10, 0, 0, 0, 10, 3), Straight(-10, 0, -10, 20),
            Straight(-10, 20, 5, 10), Straight(5, 10, -5, 10), Straight(-5, 10, 10, 0)});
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
  EXPECT_EQ(FindSelfCrossings(list, Loop({ArcElement(10, 0, -10, 0, 0, 0, 10, 3),
                                          ArcElement(0, 10, 10, 0, 0, 0, 10, 2)})),
            0);
}

TEST(FindLoopCrossings, PairsAcrossLoops) {
  IEdgeIndexPoints list;
  list.Records.Add(IEdgeIndexPoint{});
  EXPECT_EQ(FindLoopCrossings(list, TrimLines{}, PolygonLoop({{0, 0}, {1, 0}})), -1);
  EXPECT_EQ(list.Records.Count, 1);

  const TrimLines diagonal = Loop({Straight(0, 0, 10, 10)});
  EXPECT_EQ(FindLoopCrossings(list, diagonal, Loop({ArcElement(10, 0, 0, 10, 0, 0, 10, 3)})), 1);
  ExpectRecords(list, {{0, 0, 7.0710678118654755, 7.0710678118654755}});
  EXPECT_EQ(FindLoopCrossings(list, diagonal, Loop({ArcElement(10, 0, 0, 10, 0, 0, 10, 2)})), 0);

  // Two whole circles crossing away from their start points.
  EXPECT_EQ(FindLoopCrossings(list, Loop({ArcElement(5, 0, 5, 0, 0, 0, 5, 3)}),
                              Loop({ArcElement(11, 0, 11, 0, 6, 0, 5, 2)})),
            2);
  ExpectRecords(list, {{0, 0, 3, -4}, {0, 0, 3, 4}});

  // Shared vertex only; two crossing squares.
  const TrimLines a = PolygonLoop({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  EXPECT_EQ(FindLoopCrossings(list, a, PolygonLoop({{10, 10}, {20, 10}, {20, 20}, {10, 20}})), 0);
  EXPECT_EQ(FindLoopCrossings(list, a, PolygonLoop({{5, 5}, {15, 5}, {15, 15}, {5, 15}})), 2);
  ExpectRecords(list, {{1, 0, 10, 5}, {2, 3, 5, 10}});
}
