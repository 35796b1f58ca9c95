/*
 * Tests the queries on closed contours in a drawing: which way a root turns, where a point lies
 * relative to it, how a root is reversed, and which entity a point sees nearest. Roots are built
 * from squares in both senses, a circle made of two arcs, a whole circle and a slot with rounded
 * ends. A point result is 0 inside, 1 outside and 2 on the contour. A direction is 1
 * counter-clockwise, 0 clockwise and -1 when it cannot be told.
 */
#include "contours/edge_root_queries.h"

#include <gtest/gtest.h>

#include <cmath>

#include "drawing_fixtures.h"

namespace {

// The contour of the drawing's lines first..first+n-1 run as drawn.
IEdgeRoot PolygonRoot(const TCal& cal, int first, int n) {
  IEdgeRoot root;
  for (int i = 0; i < n; ++i) {
    // Each line's Ps is the corner where the contour reaches it, because AddPolygon draws each
    // side from one corner to the next.
    root.Append(cal.Lines.Data[first + i].Ps, IEdgeIndex{1, first + i, 0});
  }
  root.Closed = 1;
  return root;
}

IEdgeRoot SquareRoot(TCal& cal, bool counterClockwise) {
  const int first = counterClockwise ? AddPolygon(cal, {{0, 0}, {10, 0}, {10, 10}, {0, 10}})
                                     : AddPolygon(cal, {{0, 0}, {0, 10}, {10, 10}, {10, 0}});
  return PolygonRoot(cal, first, 4);
}

// A circle of radius 10 about the origin made of two arcs, run from (10,0) through (-10,0).
IEdgeRoot TwoArcCircle(TCal& cal, bool counterClockwise) {
  const int upper = AddArc(cal, 0, 0, 10, Pt(10, 0), Pt(-10, 0));
  const int lower = AddArc(cal, 0, 0, 10, Pt(-10, 0), Pt(10, 0));
  IEdgeRoot root;
  if (counterClockwise) {
    root.Append(Pt(10, 0), IEdgeIndex{2, upper, 0});
    root.Append(Pt(-10, 0), IEdgeIndex{2, lower, 0});
  } else {
    // The clockwise circle uses the same two arcs with Reversed 1 and the lower arc first: from
    // (10,0) it runs back along the lower arc through (0,-10), then back along the upper arc.
    root.Append(Pt(10, 0), IEdgeIndex{2, lower, 1});
    root.Append(Pt(-10, 0), IEdgeIndex{2, upper, 1});
  }
  root.Closed = 1;
  return root;
}

}  // namespace

TEST(EdgeRootDirection, PolygonsAndArcs) {
  TCal cal;
  EXPECT_EQ(EdgeRootDirection(SquareRoot(cal, true), cal), 1);
  EXPECT_EQ(EdgeRootDirection(SquareRoot(cal, false), cal), 0);
  EXPECT_EQ(EdgeRootDirection(TwoArcCircle(cal, true), cal), 1);
  EXPECT_EQ(EdgeRootDirection(TwoArcCircle(cal, false), cal), 0);
  IEdgeRoot open = SquareRoot(cal, true);
  open.Closed = 0;
  EXPECT_EQ(EdgeRootDirection(open, cal), -1);
}

TEST(EdgeRootDirection, ReversingTurnsTheDirection) {
  TCal cal;
  const IEdgeRoot roots[] = {SquareRoot(cal, true), SquareRoot(cal, false), TwoArcCircle(cal, true),
                             TwoArcCircle(cal, false)};
  for (const IEdgeRoot& root : roots) {
    IEdgeRoot reversed;
    ASSERT_EQ(ReverseEdgeRoot(root, reversed), 1);
    // For these closed roots, reversing turns 1 into 0 and 0 into 1.
    EXPECT_EQ(EdgeRootDirection(reversed, cal), 1 - EdgeRootDirection(root, cal));
  }
}

TEST(EdgeRootDirection, StaleEntityIsUndecided) {
  TCal cal;
  IEdgeRoot root = SquareRoot(cal, true);
  // Removing the square's fourth side leaves the root referring to an entity the drawing no longer
  // holds, so both queries give -1.
  cal.Lines.Delete(3);
  EXPECT_EQ(EdgeRootDirection(root, cal), -1);
  EXPECT_EQ(PointInEdgeRoot(root, Pt(5, 5), cal), -1);
}

TEST(PointInEdgeRoot, SquaresBothWays) {
  TCal cal;
  const IEdgeRoot ccw = SquareRoot(cal, true);
  const IEdgeRoot cw = SquareRoot(cal, false);
  struct Case {
    double x, y;
    int expected;
  } cases[] = {{5, 2, 0}, {5, -2, 1}, {5, 0, 2}, {20, 5, 1}, {15, 0, 1}, {10, 10, 2}};
  for (const Case& c : cases) {
    EXPECT_EQ(PointInEdgeRoot(ccw, Pt(c.x, c.y), cal), c.expected) << c.x << "," << c.y;
    EXPECT_EQ(PointInEdgeRoot(cw, Pt(c.x, c.y), cal), c.expected) << c.x << "," << c.y;
  }
  IEdgeRoot open = ccw;
  open.Closed = 0;
  // An open root gives -1 for every point.
  EXPECT_EQ(PointInEdgeRoot(open, Pt(5, 5), cal), -1);
}

TEST(PointInEdgeRoot, WholeCircle) {
  TCal cal;
  IEdgeRoot root;
  root.Append(Pt(5, 0), IEdgeIndex{2, AddCircle(cal, 0, 0, 5), 0});
  root.Closed = 1;
  EXPECT_EQ(PointInEdgeRoot(root, Pt(1, 1), cal), 0);
  EXPECT_EQ(PointInEdgeRoot(root, Pt(6, 0), cal), 1);
  EXPECT_EQ(PointInEdgeRoot(root, Pt(5, 0), cal), 1);
  EXPECT_EQ(EdgeRootDirection(root, cal), 0);
}

TEST(PointInEdgeRoot, ArcsCountAsArcs) {
  TCal cal;
  // A slot: two lines and two half circles of radius 5 about (0,5) and (20,5).
  const int bottom = AddSegment(cal, 0, 0, 20, 0);
  const int right = AddArc(cal, 20, 5, 5, Pt(20, 0), Pt(20, 10));
  const int top = AddSegment(cal, 20, 10, 0, 10);
  const int left = AddArc(cal, 0, 5, 5, Pt(0, 10), Pt(0, 0));
  IEdgeRoot slot;
  slot.Append(Pt(0, 0), IEdgeIndex{1, bottom, 0});
  slot.Append(Pt(20, 0), IEdgeIndex{2, right, 0});
  slot.Append(Pt(20, 10), IEdgeIndex{1, top, 0});
  slot.Append(Pt(0, 10), IEdgeIndex{2, left, 0});
  slot.Closed = 1;
  IEdgeRoot reversed;
  ASSERT_EQ(ReverseEdgeRoot(slot, reversed), 1);
  struct Case {
    double x, y;
    int expected;
  } cases[] = {
      {23, 5, 0},  // between the right arc and its chord
      {-3, 5, 0},  // between the left arc and its chord
      {20, 5, 0},  // on the right arc's chord
      {26, 5, 1},  // beyond the right arc
      {25, 5, 2},  // on the right arc
      {10, 5, 0}, {10, 12, 1},
  };
  // Each case is checked on the slot and on its reverse, because the answer must not depend on the
  // sense.
  for (const Case& c : cases) {
    EXPECT_EQ(PointInEdgeRoot(slot, Pt(c.x, c.y), cal), c.expected) << c.x << "," << c.y;
    EXPECT_EQ(PointInEdgeRoot(reversed, Pt(c.x, c.y), cal), c.expected) << c.x << "," << c.y;
  }
  // As appended, the slot runs along the bottom, up the right arc, back along the top and down the
  // left arc, which is counter-clockwise and gives 1; its reverse gives 0.
  EXPECT_EQ(EdgeRootDirection(slot, cal), 1);
  EXPECT_EQ(EdgeRootDirection(reversed, cal), 0);
  const IEdgeRoot circle = TwoArcCircle(cal, false);
  // For the clockwise two-arc circle of radius 10, (0,9) and the center are inside and (0,11) is
  // outside.
  EXPECT_EQ(PointInEdgeRoot(circle, Pt(0, 9), cal), 0);
  EXPECT_EQ(PointInEdgeRoot(circle, Pt(0, 0), cal), 0);
  EXPECT_EQ(PointInEdgeRoot(circle, Pt(0, 11), cal), 1);
}

TEST(ReverseEdgeRoot, ReversesPointsAndEntities) {
  TCal cal;
  const IEdgeRoot root = SquareRoot(cal, true);
  IEdgeRoot reversed;
  ASSERT_EQ(ReverseEdgeRoot(root, reversed), 1);
  const int points[] = {0, 3, 2, 1};
  for (int i = 0; i < 4; ++i) {
    // Reversal keeps the first point and visits the rest backward, corners 0, 3, 2, 1, with
    // entities 3 down to 0, each marked Reversed.
    EXPECT_EQ(reversed.Points.Data[i].x, root.Points.Data[points[i]].x);
    EXPECT_EQ(reversed.Points.Data[i].y, root.Points.Data[points[i]].y);
    EXPECT_EQ(reversed.Entities.Data[i].Index, 3 - i);
    EXPECT_EQ(reversed.Entities.Data[i].Reversed, 1);
  }
  EXPECT_EQ(reversed.Closed, 1);
  EXPECT_EQ(reversed.Last.Index, 0);
  IEdgeRoot twice;
  // Reversing twice restores the indices, the points and Reversed 0.
  ASSERT_EQ(ReverseEdgeRoot(reversed, twice), 1);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(twice.Entities.Data[i].Index, root.Entities.Data[i].Index);
    EXPECT_EQ(twice.Entities.Data[i].Reversed, 0);
    EXPECT_EQ(twice.Points.Data[i].x, root.Points.Data[i].x);
  }
  IEdgeRoot open = root;
  open.Closed = 0;
  IEdgeRoot untouched = root;
  // An open root is refused with -1, and the output root keeps what it held before.
  EXPECT_EQ(ReverseEdgeRoot(open, untouched), -1);
  EXPECT_EQ(untouched.Entities.Data[1].Index, 1);
}

TEST(NearestEntity, SeenEntitiesOnly) {
  TCal cal;
  AddSegment(cal, 0, 0, 10, 0);
  int kind = 0;
  int index = 0;
  double d = 0;
  // (15,3) lies beyond the segment's end and finds no entity, while (5,3) above the segment finds
  // it at distance 3.
  EXPECT_FALSE(NearestEntity(cal, kind, index, &d, Pt(15, 3)));
  ASSERT_TRUE(NearestEntity(cal, kind, index, &d, Pt(5, 3)));
  EXPECT_EQ(kind, 1);
  EXPECT_EQ(index, 0);
  EXPECT_DOUBLE_EQ(d, 3.0);
  // A second segment between the point and the first hides it.
  AddSegment(cal, 4, 5, 6, 5);
  ASSERT_TRUE(NearestEntity(cal, kind, index, &d, Pt(5, 8)));
  EXPECT_EQ(index, 1);
  // From (5,8) the first segment lies behind the second one, so its visible distance is refused.
  EXPECT_FALSE(VisibleEntityDistance(cal, 1, 0, d, Pt(5, 8)));
  // A whole circle is never the answer; an arc is seen through its chord.
  TCal circles;
  AddCircle(circles, 0, 0, 5);
  EXPECT_FALSE(NearestEntity(circles, kind, index, nullptr, Pt(0, 0)));
  AddArc(circles, 0, 0, 5, Pt(5, 0), Pt(0, 5));
  ASSERT_TRUE(NearestEntity(circles, kind, index, &d, Pt(0, 0)));
  EXPECT_EQ(kind, 2);
  EXPECT_EQ(index, 1);
  // The center sees the quarter arc from (5,0) to (0,5) through its chord, whose nearest point
  // (2.5,2.5) is 5/√2 away; the index is 1 because circle 0 is the whole circle.
  EXPECT_NEAR(d, 5 / std::sqrt(2.0), 1e-12);
}

TEST(RootHasNearestEntity, ToleranceBoundIncluded) {
  TCal cal;
  const IEdgeRoot root = SquareRoot(cal, true);
  AddSegment(cal, 20, 0, 20, 10);
  // A distance equal to the bound counts: the bottom side is 3 from (5,3), so it is found with a
  // bound of 3 but not 2.9. From (19,5) the nearest entity is the extra segment x=20, which is not
  // part of the root.
  EXPECT_TRUE(RootHasNearestEntity(cal, root, Pt(5, 3), 3.0));
  EXPECT_FALSE(RootHasNearestEntity(cal, root, Pt(5, 3), 2.9));
  EXPECT_FALSE(RootHasNearestEntity(cal, root, Pt(19, 5), 3.0));
}

TEST(NearestRootEntity, DistancesToSegmentsChordsAndCircles) {
  TCal cal;
  const IEdgeRoot root = SquareRoot(cal, true);
  int kind = 0;
  int index = 0;
  int position = -1;
  ASSERT_TRUE(NearestRootEntity(root, cal, kind, index, Pt(9, 5), position));
  EXPECT_EQ(index, 1);
  EXPECT_EQ(position, 1);
  double d = 0;
  ASSERT_TRUE(RootEntityDistance(root, cal, 1, 0, Pt(15, 3), d));
  // The foot of the perpendicular from (15,3) falls past side 0's end (10,0), so the distance goes
  // to that end: √(25+9) = √34 ≈ 5.831.
  EXPECT_DOUBLE_EQ(d, 5.830951894845301);
  const int circle = AddCircle(cal, 0, 0, 5);
  ASSERT_TRUE(RootEntityDistance(root, cal, 2, circle, Pt(1, 0), d));
  // For a circle, the distance from (1,0) is the radius minus the distance to the center, 5 − 1 =
  // 4; the circle need not belong to the root.
  EXPECT_DOUBLE_EQ(d, 4.0);
}
