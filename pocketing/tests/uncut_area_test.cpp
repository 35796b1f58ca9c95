#include "uncut_area.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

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

// An island: the cutter reaches round it, not into it, also where the island reaches across the
// outer wall. The island's corners are convex: only the corners of the pocket's walls are lost.
TEST(ReachableArea, IslandsAreNotReachable) {
  const TrimLines outer = RectangleLoop(0, 0, 40, 20);
  const struct {
    const char* name;
    TrimLines island;
    double area;
  } cases[] = {
      {"inside", ReversedLoop(RectangleLoop(15, 5, 10, 10)), 800 - 100 - (4 - kPi) * 4},
      // The right wall has corners where the island meets it.
      {"across the right wall", ReversedLoop(RectangleLoop(30, 5, 20, 10)),
       800 - 100 - (4 - kPi) * 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ReachableArea reach({&outer, {&c.island}}, 2, 0.05);
    ExpectMeasured(reach.Area(), c.area, 100, 0.05);
  }
}

// Along the walls only what lies within the cutter's diameter of a wall counts: a 40 x 40 square
// and a cutter of radius 5 lose the square of 20 in the middle, which the ring 5 in leaves.
TEST(ReachableArea, AlongTheWallsCountsWhatTheRingsAtTheWallsSweep) {
  const TrimLines square = RectangleLoop(0, 0, 40, 40);
  const TrimLines ring = RectangleLoop(5, 5, 30, 30);
  const struct {
    ReachKind kind;
    double area;
    double uncut;
  } cases[] = {{ReachKind::Everywhere, 1500 + 25 * kPi, 400},
               {ReachKind::AlongWalls, 1100 + 25 * kPi, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    const ReachableArea reach({&square, {}}, 5, 0.05, c.kind);
    ExpectMeasured(reach.Area(), c.area, 160, 0.05);
    ExpectMeasured(reach.UncutBy(ring).Area, c.uncut, 80, 0.05);
  }
}

// Notches narrower than a cutter of radius 3, their corners 4 apart on the bottom wall: its centre
// comes between the corners to sqrt(5) above them, and reaches the segment of the disk about that
// place that lies below the wall, whatever the notch is like below it.
TEST(ReachableArea, CountsWhatTheCutterReachesOfANotchNarrowerThanIt) {
  const double segment = 9 * std::acos(std::sqrt(5.0) / 3) - 2 * std::sqrt(5.0);
  // The ring 3 in of the 40 x 12 rectangle sweeps all of it but the notch, passing straight over
  // it; a plunge at the notch's lowest place then takes what is left.
  const TrimLines ring = RectangleLoop(3, 3, 34, 6);
  TrimLines dipped = ring;
  dipped.Lines.Add(Straight(20, std::sqrt(5.0), 20, std::sqrt(5.0)));
  const struct {
    const char* name;
    std::vector<TRIMLINE> notch;
  } cases[] = {
      {"half circle", {ArcElement(18, 0, 22, 0, 20, 0, 2, kCounterClockwiseArc)}},
      {"v 5 deep", {Straight(18, 0, 20, -5), Straight(20, -5, 22, 0)}},
      {"slot 5 deep", {Straight(18, 0, 18, -5), Straight(18, -5, 22, -5), Straight(22, -5, 22, 0)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TrimLines notched = Moves({Straight(0, 0, 18, 0)});
    for (const TRIMLINE& e : c.notch) {
      notched.Lines.Add(e);
    }
    for (const TRIMLINE& e : {Straight(22, 0, 40, 0), Straight(40, 0, 40, 12),
                              Straight(40, 12, 0, 12), Straight(0, 12, 0, 0)}) {
      notched.Lines.Add(e);
    }
    const ReachableArea reach({&notched, {}}, 3, 0.05);
    ExpectMeasured(reach.UncutBy(ring).Area, segment, 4, 0.05);
    EXPECT_LT(reach.UncutBy(dipped).Area, 1e-6);
  }
}
