#include "plotting/loop_picking.h"

#include <gtest/gtest.h>

#include "contours/edge_root_queries.h"
#include "drawing_fixtures.h"

namespace {

// The square (0,0)-(10,10) of lines 0 to 3, run counter-clockwise from corner (0,0).
IEdgeRoot SquareLoop() {
  IEdgeRoot loop;
  const double corners[4][2] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  for (int i = 0; i < 4; ++i) {
    // Point i is paired with line i, so each point starts the line that follows it round the
    // square.
    loop.Append(Pt(corners[i][0], corners[i][1]), IEdgeIndex{1, i, 0});
  }
  loop.Closed = 1;
  return loop;
}

IEdgeRoot Restarted(const IEdgeRoot& loop, int corner) {
  IEdgeRoot turned;
  const int n = loop.Entities.Count;
  for (int i = 0; i < n; ++i) {
    turned.Append(loop.Points.Data[(corner + i) % n], loop.Entities.Data[(corner + i) % n]);
  }
  turned.Closed = loop.Closed;
  return turned;
}

}  // namespace

TEST(IsHeldLoop, TheSameLoopFromAnyCornerOrRunTheOtherWay) {
  TCal cal;
  AddPolygon(cal, {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  IEdgeRoots held;
  // An empty set holds no loop.
  EXPECT_FALSE(IsHeldLoop(held, SquareLoop()));
  held.Roots.Add(SquareLoop());
  EXPECT_TRUE(IsHeldLoop(held, SquareLoop()));
  EXPECT_TRUE(IsHeldLoop(held, Restarted(SquareLoop(), 2)));
  IEdgeRoot reversed;
  // A return of 1 means the reversal succeeded.
  ASSERT_EQ(ReverseEdgeRoot(SquareLoop(), reversed), 1);
  EXPECT_TRUE(IsHeldLoop(held, reversed));
  // Three of its lines, open, are another loop.
  IEdgeRoot open;
  for (int i = 0; i < 3; ++i) {
    open.Append(SquareLoop().Points.Data[i], IEdgeIndex{1, i, 0});
  }
  EXPECT_FALSE(IsHeldLoop(held, open));
}

TEST(RestartHeldLoop, TheCornerUnderThePointOfTheLoopUnderThePoint) {
  TCal cal;
  AddPolygon(cal, {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  AddPolygon(cal, {{20, 0}, {30, 0}, {30, 10}, {20, 10}});
  IEdgeRoots held;
  held.Roots.Add(SquareLoop());
  const struct {
    double x, y;
    bool hit;
    double firstX, firstY;
  } cases[] = {
      {10.2, 9.9, true, 10, 10},  // at corner (10,10)
      {5, 0.1, false, 0, 0},      // on the loop, far from its corners
      {20, 10, false, 0, 0},      // a corner of the other square, which is not picked
  };
  // (10.2,9.9) is about 0.22 from corner (10,10), within 0.5. (5,0.1) is 5 from the nearest
  // corner. (20,10) belongs to a square that no loop uses.
  for (const auto& c : cases) {
    IEdgeRoots loops;
    loops.Roots.Add(SquareLoop());
    EXPECT_EQ(RestartHeldLoop(cal, loops, Pt(c.x, c.y), 0.5), c.hit) << c.x << "," << c.y;
    const IEdgeRoot& loop = loops.Roots.Data[0];
    EXPECT_EQ(loop.Entities.Data[0].Index, c.hit ? 2 : 0);
    EXPECT_DOUBLE_EQ(loop.Points.Data[0].x, c.firstX);
    EXPECT_DOUBLE_EQ(loop.Points.Data[0].y, c.firstY);
    EXPECT_TRUE(IsHeldLoop(held, loop));
  }
  IEdgeRoots none;
  // With no loops, nothing can be restarted.
  EXPECT_FALSE(RestartHeldLoop(cal, none, Pt(0, 0), 0.5));
}

TEST(RestartHeldLoop, AnOpenLoopKeepsItsStart) {
  TCal cal;
  AddPolygon(cal, {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  IEdgeRoots loops;
  IEdgeRoot open = SquareLoop();
  open.Closed = 0;
  loops.Roots.Add(open);
  // An open loop still reports the hit at its corner, but its first point stays (0,0).
  EXPECT_TRUE(RestartHeldLoop(cal, loops, Pt(10, 10), 0.5));
  EXPECT_DOUBLE_EQ(loops.Roots.Data[0].Points.Data[0].x, 0);
}
