#include "uncut_area.h"

#include <gtest/gtest.h>

#include <cmath>

#include "loop_fixtures.h"

namespace {

constexpr double kPi = 3.141592653589793;

TrimLines Moves(std::initializer_list<TRIMLINE> elements) {
  TrimLines moves;
  for (const TRIMLINE& e : elements) {
    moves.Lines.Add(e);
  }
  return moves;
}

TRIMLINE Rapid(double x0, double y0, double x1, double y1) {
  TRIMLINE e = Straight(x0, y0, x1, y1);
  e.G = kRapidMotion;
  return e;
}

// The measure never counts more than there is, and loses no more than a row's pitch along the
// walls that run along its rows (where the last row of centres may fall short of the wall's
// offset).
void ExpectMeasured(double measured, double exact, double rowWalls, double pitch) {
  EXPECT_LE(measured, exact + 1e-3);
  EXPECT_GE(measured, exact - rowWalls * pitch);
}

}  // namespace

// A 20 x 20 square and a cutter of radius 5: it reaches all but the four corners outside the
// quarter circles about (5, 5) and the like, 300 + 25 pi; what a program leaves of that.
TEST(ReachableArea, MeasuresWhatTheMovesLeaveOfWhatTheCutterReaches) {
  const TrimLines square = RectangleLoop(0, 0, 20, 20);
  const ReachableArea reach({&square, {}}, 5, 0.05);
  ExpectMeasured(reach.Area(), 300 + 25 * kPi, 40, 0.05);
  const struct {
    const char* name;
    TrimLines moves;
    double uncut;
  } cases[] = {
      {"nothing", Moves({}), 300 + 25 * kPi},
      {"the ring 5 in", RectangleLoop(5, 5, 10, 10), 0},
      {"the ring as a rapid move", Moves({Rapid(5, 5, 15, 5)}), 300 + 25 * kPi},
      // The band 10 wide over the bottom and the half disks at its ends.
      {"along the bottom", Moves({Straight(5, 5, 15, 5)}), 200},
      {"a whole circle of 2.5 about the middle",
       Moves({ArcElement(12.5, 10, 12.5, 10, 10, 10, 2.5, kCounterClockwiseArc)}),
       300 - 31.25 * kPi},
      // Its lower half sweeps the lower half disk of 7.5 and above that the upper halves of the
      // disks of 5 about its ends, which overlap in half a lens.
      {"the lower half of that circle",
       Moves({ArcElement(7.5, 10, 12.5, 10, 10, 10, 2.5, kCounterClockwiseArc)}),
       300 + 25 * kPi - 56.25 * kPi / 2 - (25 * kPi - (50 * kPi / 3 - 2.5 * std::sqrt(75.0)) / 2)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectMeasured(reach.UncutBy(c.moves).Area, c.uncut, 40, 0.05);
  }
}

// An island: the cutter reaches round it, not into it.
TEST(ReachableArea, IslandsAreNotReachable) {
  const TrimLines outer = RectangleLoop(0, 0, 40, 20);
  const TrimLines island = ReversedLoop(RectangleLoop(15, 5, 10, 10));
  const ReachableArea reach({&outer, {&island}}, 2, 0.05);
  // The island's corners are convex: only the corners of the outer walls are lost.
  ExpectMeasured(reach.Area(), 800 - 100 - (4 - kPi) * 4, 100, 0.05);
}
