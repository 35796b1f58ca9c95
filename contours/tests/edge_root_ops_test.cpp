/*
 * Exercises the operations on a contour root built over a 10 by 10 square of line entities 0 to 3.
 * It checks membership, restarting at a corner, comparing roots with and without reversal, and
 * appending one root to another.
 */
#include "contours/edge_root_ops.h"

#include <gtest/gtest.h>

#include "contours/edge_root_queries.h"
#include "drawing_fixtures.h"

namespace {

IEdgeRoot Square() {
  IEdgeRoot root;
  const double corners[4][2] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  for (int i = 0; i < 4; ++i) {
    root.Append(Pt(corners[i][0], corners[i][1]), IEdgeIndex{1, i, 0});
  }
  root.Closed = 1;
  return root;
}

}  // namespace

TEST(EdgeRootOps, MembershipIgnoresDirection) {
  const IEdgeRoot root = Square();
  EXPECT_TRUE(EdgeRootHasEntity(root, 1, 2));
  EXPECT_FALSE(EdgeRootHasEntity(root, 2, 2));
  // A corner matches within a small tolerance: a point 1e-9 away counts as the same point, one
  // 2e-8 away does not.
  EXPECT_TRUE(EdgeRootHasPoint(root, Pt(10, 10.000000001)));
  EXPECT_FALSE(EdgeRootHasPoint(root, Pt(10, 10.00000002)));
}

TEST(EdgeRootOps, RestartAndCompare) {
  const IEdgeRoot root = Square();
  IEdgeRoot restarted = root;
  // Restarting at (10,10), the third corner, rotates both lists so that entity 2 comes first and
  // entity 1 last; First and Last follow the rotation, and the result still counts as the same
  // contour.
  ASSERT_EQ(RestartEdgeRootAt(restarted, Pt(10, 10)), 1);
  EXPECT_EQ(restarted.Points.Data[0].x, 10.0);
  EXPECT_EQ(restarted.Points.Data[0].y, 10.0);
  EXPECT_EQ(restarted.Entities.Data[0].Index, 2);
  EXPECT_EQ(restarted.Entities.Data[3].Index, 1);
  EXPECT_EQ(restarted.First.Index, 2);
  EXPECT_EQ(restarted.Last.Index, 1);
  EXPECT_TRUE(SameEdgeRoot(root, restarted));

  IEdgeRoot reversed;
  ASSERT_EQ(ReverseEdgeRoot(root, reversed), 1);
  EXPECT_TRUE(SameEdgeRootReversed(root, reversed));
  EXPECT_TRUE(SameEdgeRootReversed(restarted, reversed));
  EXPECT_FALSE(SameEdgeRoot(root, reversed));
  // Restarting does not reverse, so the rotated root is not the reverse of the original.
  EXPECT_FALSE(SameEdgeRootReversed(root, restarted));

  IEdgeRoot open = root;
  open.Closed = 0;
  // Roots that differ only in Closed are not the same, while two empty roots are.
  EXPECT_FALSE(SameEdgeRoot(root, open));
  EXPECT_FALSE(SameEdgeRootReversed(root, open));
  EXPECT_TRUE(SameEdgeRoot(open, open));
  EXPECT_TRUE(SameEdgeRoot(IEdgeRoot{}, IEdgeRoot{}));
}

TEST(EdgeRootOps, RestartRefusesOpenContoursAndNonCorners) {
  IEdgeRoot root = Square();
  // A point on a side that is not a corner returns 0, and so does any point on an open root; in
  // both cases the root is left unchanged.
  EXPECT_EQ(RestartEdgeRootAt(root, Pt(5, 0)), 0);
  EXPECT_EQ(root.Entities.Data[0].Index, 0);
  root.Closed = 0;
  EXPECT_EQ(RestartEdgeRootAt(root, Pt(10, 10)), 0);
  EXPECT_EQ(root.Points.Data[0].x, 0.0);
}

TEST(EdgeRootOps, AppendKeepsFirstAndLast) {
  IEdgeRoot a = Square();
  IEdgeRoot b;
  b.Append(Pt(0, 0), IEdgeIndex{2, 7, 1});
  AppendEdgeRoot(a, b);
  EXPECT_EQ(a.Entities.Count, 5);
  // Appending takes Last from the appended root (7), while First stays the square's.
  EXPECT_EQ(a.First.Index, 0);
  EXPECT_EQ(a.Last.Index, 7);
}
