// The Ara tool circle against the walls of an offset path.
#include "plotting/ara_walls.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "drawing_fixtures.h"

namespace {

// Returns a copy of the block with only its G code replaced, so one wall's geometry can be tried
// under each motion code.
TRIMLINE Coded(TRIMLINE block, int g) {
  block.G = g;
  return block;
}

// The circle of radius r about (cx, cy) as one arc block that ends where it starts.
TRIMLINE WholeCircle(double cx, double cy, double r) {
  // Start and end are both the point (cx + r, cy), so the counter-clockwise arc runs the whole way
  // round.
  return ArcElement(cx + r, cy, cx + r, cy, cx, cy, r, kCounterClockwiseArc);
}

// Keeps the blocks in the given order, which matters because Push applies the walls one after
// another.
TrimLines PathOf(const std::vector<TRIMLINE>& blocks) {
  TrimLines path;
  for (const TRIMLINE& block : blocks) {
    path.Lines.Add(block);
  }
  return path;
}

// One case: the walls, the last point the tool came from, the cursor it is heading for, the tool
// radius R and the cursor expected after the push.
struct Move {
  std::string Name;
  std::vector<TRIMLINE> Walls;
  double LastX, LastY;
  double CursorX, CursorY;
  double R;
  double ExpectedX, ExpectedY;
};

// Push moves the cursor in place and reports whether it moved; the 1e-9 margin absorbs rounding in
// the computed stop.
void ExpectMove(const Move& m) {
  const TrimLines path = PathOf(m.Walls);
  AraWalls walls;
  LPoint cursor = Pt(m.CursorX, m.CursorY);
  const bool moved = walls.Push(cursor, Pt(m.LastX, m.LastY), m.R, path);
  EXPECT_NEAR(cursor.x, m.ExpectedX, 1e-9) << m.Name;
  EXPECT_NEAR(cursor.y, m.ExpectedY, 1e-9) << m.Name;
  // The return value must be true exactly when the expected point differs from the cursor, so a
  // case that expects no move must repeat the cursor's values exactly.
  EXPECT_EQ(moved, m.ExpectedX != m.CursorX || m.ExpectedY != m.CursorY) << m.Name;
}

// A vertical wall on x = 10; with R = 2 the tool centre stops on the parallel x = 8 when it comes
// from the left and on x = 12 from the right.
const TRIMLINE kWallX10 = Straight(10, -50, 10, 50);

TEST(AraWalls, StraightWalls) {
  // For example, from (0, 0) towards (20, 10) the move meets x = 8 at y = 4. The cursor (9, 1)
  // lies 1.41 from the end of a wall that stops at (10, 0), which is within 2, yet it is not
  // beside the wall, so it stays.
  const std::vector<Move> moves = {
      {"a move across stops on the side of the last point", {kWallX10}, 0, 0, 13, 0, 2, 8, 0},
      {"however far beyond the wall the cursor is", {kWallX10}, 0, 0, 40, 0, 2, 8, 0},
      {"where the move meets the wall's parallel", {kWallX10}, 0, 0, 20, 10, 2, 8, 4},
      {"from the other side", {kWallX10}, 20, 0, 5, 0, 2, 12, 0},
      {"an overlap beside the wall is pushed along its normal", {kWallX10}, 0, 0, 9, 5, 2, 8, 5},
      {"towards the side of the last point", {kWallX10}, 20, 0, 11, -5, 2, 12, -5},
      {"without a move too", {kWallX10}, 9, 5, 9, 5, 2, 8, 5},
      {"an overlap round the wall's end stays", {Straight(10, -50, 10, 0)}, 0, 0, 9, 1, 2, 9, 1},
      {"a circle touching the wall stays", {kWallX10}, 0, 0, 8, 5, 2, 8, 5},
      {"a circle clear of the wall stays", {kWallX10}, 0, 0, 5, 5, 2, 5, 5},
  };
  for (const Move& m : moves) {
    ExpectMove(m);
  }
}

// Spline-following and compensation blocks are straight walls whatever their centre and radius
// hold; a rapid move runs in the air and is no wall.
TEST(AraWalls, EveryCutButG2AndG3IsAStraightWall) {
  for (const int g :
       {kRapidMotion, kFeedMotion, kFollowSplineForward, kFollowSplineBackward, 40, 41, 42}) {
    // The same wall geometry under each code; Center and R are set far off to show that only G2
    // and G3 read them.
    TRIMLINE block = Coded(kWallX10, g);
    block.Center = Pt(100, 100);
    block.R = 5;
    // Code 0 is no wall, so the cursor keeps x = 13; every other code stops it at the parallel x =
    // 8.
    const double stop = g == 0 ? 13 : 8;
    ExpectMove({"G" + std::to_string(g), {block}, 0, 0, 13, 0, 2, stop, 0});
  }
}

TEST(AraWalls, ArcWalls) {
  // Around a wall of radius 10 and a tool of radius 2, the centre's limits are the circles of
  // radius 12 outside and 8 inside.
  const TRIMLINE circle = WholeCircle(0, 0, 10);
  // upperG3 and upperG2 both cover the upper half between (10, 0) and (-10, 0), one
  // counter-clockwise from its start and one clockwise from its end; lowerG2 covers the lower
  // half.
  const TRIMLINE upperG3 = ArcElement(10, 0, -10, 0, 0, 0, 10, kCounterClockwiseArc);
  const TRIMLINE upperG2 = ArcElement(-10, 0, 10, 0, 0, 0, 10, kClockwiseArc);
  const TRIMLINE lowerG2 = ArcElement(10, 0, -10, 0, 0, 0, 10, kClockwiseArc);
  // Traced: from inside at (6, 6), about 8.49 from the centre, the cursor is pulled back to radius
  // 8, that is 8 / sqrt(2) = 4 sqrt(2) on each axis. For a circle of radius 1 the move from (-10,
  // 0) stops at -3, which is 1 + 2 from the centre. At the centre itself, with no move, there is
  // no direction to push along and the cursor stays.
  const std::vector<Move> moves = {
      {"a move through a whole circle stops before it", {circle}, -30, 0, 30, 0, 2, -12, 0},
      {"a move out of a circle stops inside it", {circle}, 0, 0, 30, 0, 2, 8, 0},
      {"an overlap outside moves along the move to touch", {circle}, 0, -30, 0, -11, 2, 0, -12},
      {"an overlap inside moves along the move to touch", {circle}, 0, 0, 0, -9, 2, 0, -8},
      {"G3 runs from its start", {upperG3}, 0, 30, 0, 0, 2, 0, 12},
      {"G2 runs from its end", {upperG2}, 0, 30, 0, 0, 2, 0, 12},
      {"the rest of the circle is no wall", {lowerG2}, 0, 30, 0, 0, 2, 0, 0},
      {"an overlap off the arc stays", {upperG3}, 0, -30, 0, -11, 2, 0, -11},
      {"a move through the missing part", {upperG3}, 0, -30, 0, -5, 2, 0, -5},
      {"an arc smaller than the tool", {WholeCircle(0, 0, 1)}, -10, 0, 5, 0, 2, -3, 0},
      {"without a move along the radius", {circle}, 0, -11, 0, -11, 2, 0, -12},
      {"from inside along the radius",
       {circle},
       6,
       6,
       6,
       6,
       2,
       4 * std::sqrt(2.0),
       4 * std::sqrt(2.0)},
      {"at the centre without a move", {WholeCircle(0, 0, 1)}, 0, 0, 0, 0, 2, 0, 0},
  };
  for (const Move& m : moves) {
    ExpectMove(m);
  }
}

TEST(AraWalls, EachWallMeetsTheCursorTheWallsBeforeItLeft) {
  // From (0, 0) to (25, 0) the wall x = 20 first stops the cursor at 18, then x = 10 stops it at
  // 8. A circle of radius 5 about (30, 0) alone stops it at 30 - 5 - 2 = 23.
  const std::vector<Move> moves = {
      {"the nearer wall after the farther",
       {Straight(20, -50, 20, 50), kWallX10},
       0,
       0,
       25,
       0,
       2,
       8,
       0},
      {"a wall after an arc", {WholeCircle(30, 0, 5), kWallX10}, 0, 0, 40, 0, 2, 8, 0},
      {"the arc alone", {WholeCircle(30, 0, 5)}, 0, 0, 40, 0, 2, 23, 0},
  };
  for (const Move& m : moves) {
    ExpectMove(m);
  }
}

TEST(AraWalls, NothingMovesForAToolWithoutRadiusOrWallsWithoutExtent) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // Zero, negative, NaN and infinite radii all leave the cursor at 13.
  for (const double r : {0.0, -2.0, nan, inf}) {
    ExpectMove({"radius " + std::to_string(r), {kWallX10}, 0, 0, 13, 0, r, 13, 0});
  }
  ExpectMove({"no walls", {}, 0, 0, 13, 0, 2, 13, 0});
  ExpectMove({"a wall of no length", {Straight(10, 0, 10, 0)}, 0, 0, 10, 1, 2, 10, 1});
  ExpectMove({"an arc of no radius",
              {ArcElement(10, 0, 10, 0, 10, 0, 0, kCounterClockwiseArc)},
              0,
              0,
              10,
              1,
              2,
              10,
              1});
  ExpectMove({"a wall that is not finite", {Straight(10, -50, 10, inf)}, 0, 0, 13, 0, 2, 13, 0});

  // A NaN cursor makes Push return false.
  AraWalls walls;
  LPoint cursor = Pt(nan, 0);
  EXPECT_FALSE(walls.Push(cursor, Pt(0, 0), 2, PathOf({kWallX10})));
}

TEST(AraWalls, StopAtArcCrossingIsFalseWhenTheMoveMissesTheArc) {
  // StopAtArcCrossing is tried on its own, against the circle of the upper half-arc of radius 10.
  AraWall wall;
  ASSERT_TRUE(MakeAraWall(ArcElement(10, 0, -10, 0, 0, 0, 10, kCounterClockwiseArc), wall));
  ASSERT_TRUE(wall.IsArc);
  LINE move;
  LineFromPoints(&move, Pt(0, -30), Pt(0, 0), 1);
  move.Segment = 1;
  LPoint cursor = Pt(0, 0);
  // Along x = 0 from y = -30 up to y = 0 the move meets the wall circles only at y = -12 and y =
  // -8, on the lower half, which this arc does not cover; the result is false and the cursor keeps
  // y = 0.
  EXPECT_FALSE(StopAtArcCrossing(cursor, wall.Circle, move, Pt(0, -30), 2));
  EXPECT_EQ(cursor.y, 0);
  LineFromPoints(&move, Pt(0, -30), Pt(0, 30), 1);
  move.Segment = 1;
  cursor = Pt(0, 30);
  // Carried on to y = 30, the move stops at y = 8, the radius 10 less the tool's 2, on the arc's
  // upper half.
  EXPECT_TRUE(StopAtArcCrossing(cursor, wall.Circle, move, Pt(0, -30), 2));
  EXPECT_NEAR(cursor.y, 8, 1e-9);
}

// The walls that a move reads fast are the walls that act: over random walls and moves, the
// result is that of every wall tried in turn.
TEST(AraWalls, ActsAsEveryWallTriedInTurn) {
  // A fixed seed makes the 300 trials the same on every run.
  std::mt19937 random(26);
  std::uniform_real_distribution<double> coordinate(-50, 50);
  std::uniform_real_distribution<double> radius(1, 10);
  int moved = 0;
  for (int trial = 0; trial < 300; ++trial) {
    std::vector<TRIMLINE> blocks;
    for (int i = 0; i < 12; ++i) {
      const double x = coordinate(random);
      const double y = coordinate(random);
      // Arc radii are doubled to lie between 2 and 20.
      const double r = radius(random) * 2;
      switch (i % 3) {
        case 0:
          blocks.push_back(Straight(x, y, coordinate(random), coordinate(random)));
          break;
        case 1:
          // A quarter arc counter-clockwise from (x + r, y) to (x, y + r); the default case is the
          // upper half, clockwise from (x - r, y) to (x + r, y).
          blocks.push_back(ArcElement(x + r, y, x, y + r, x, y, r, kCounterClockwiseArc));
          break;
        default:
          blocks.push_back(ArcElement(x - r, y, x + r, y, x, y, r, kClockwiseArc));
      }
    }
    const TrimLines path = PathOf(blocks);
    const LPoint last = Pt(coordinate(random), coordinate(random));
    const LPoint start = Pt(coordinate(random), coordinate(random));
    const double r = radius(random);

    // The reference result: PushOutOfWall for every block that MakeAraWall accepts, in path order.
    LPoint everyWall = start;
    AraWall wall;
    for (const TRIMLINE& block : blocks) {
      if (MakeAraWall(block, wall)) {
        PushOutOfWall(everyWall, last, r, wall);
      }
    }
    AraWalls walls;
    LPoint cursor = start;
    walls.Push(cursor, last, r, path);
    // Exact equality, not a margin: whatever selection Push makes must give bit-for-bit the same
    // point as trying every wall.
    EXPECT_EQ(cursor.x, everyWall.x) << trial;
    EXPECT_EQ(cursor.y, everyWall.y) << trial;
    moved += cursor.x != start.x || cursor.y != start.y;
  }
  // Requires that more than half of the trials really push, so the match is not met only by
  // cursors that never touch a wall.
  EXPECT_GT(moved, 150);
}

TEST(AraWalls, FollowsTheBlocksOfThePath) {
  // One AraWalls object is reused across the three calls, so the walls must be read from the path
  // each time.
  TrimLines path = PathOf({kWallX10});
  AraWalls walls;
  LPoint cursor = Pt(13, 0);
  walls.Push(cursor, Pt(0, 0), 2, path);
  EXPECT_EQ(cursor.x, 8);

  path.Lines.Clear();
  path.Lines.Add(Straight(5, -50, 5, 50));
  cursor = Pt(13, 0);
  // With the path refilled, the only wall is x = 5, which stops the cursor at 3.
  walls.Push(cursor, Pt(0, 0), 2, path);
  EXPECT_EQ(cursor.x, 3);

  path.Lines.Add(Straight(4, -50, 4, 50));
  cursor = Pt(13, 0);
  // Walls x = 5 then x = 4: the first stops the cursor at 3, which lies 1 from x = 4, so the
  // second moves it to 2.
  walls.Push(cursor, Pt(0, 0), 2, path);
  EXPECT_EQ(cursor.x, 2);
}

}  // namespace
