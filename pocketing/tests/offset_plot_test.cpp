// The offset path: worked cases, the joins of neighbours that do not cross, rapid moves, depth
// actions and the shift; property checks over open chains of lines and arcs.
#include "pocketing/offset_plot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

#include "loop_fixtures.h"
#include "pass_checks.h"
#include "path/depth_actions.h"
#include "platform/number_text.h"
#include "pocket_corpus.h"
#include "pocketing/contour_offset.h"
#include "pocketing/pocket_drivers.h"

namespace {

constexpr double kTolerance = 1e-9;

void SetPath(TPlot& plot, const std::vector<TRIMLINE>& elements) {
  plot.Path.Lines.Clear();
  for (const TRIMLINE& e : elements) {
    plot.Path.Lines.Add(e);
  }
}

TRIMLINE Rapid(double x1, double y1, double x2, double y2, int zMove = kDepthNone) {
  TRIMLINE e = Straight(x1, y1, x2, y2);
  e.G = kRapidMotion;
  e.ZMove = zMove;
  return e;
}

TRIMLINE Coded(TRIMLINE e, int g) {
  e.G = g;
  return e;
}

std::vector<int> Codes(const TPlot& plot) {
  std::vector<int> codes;
  for (int i = 0; i < plot.Path.Lines.Count; ++i) {
    codes.push_back(plot.Path.Lines.Data[i].G);
  }
  return codes;
}

// The path as "G: (sx, sy) -> (ex, ey)" lines, arcs with " about (cx, cy) R r".
std::string Described(const TPlot& plot) {
  std::string text;
  for (int i = 0; i < plot.Path.Lines.Count; ++i) {
    const TRIMLINE& e = plot.Path.Lines.Data[i];
    text += FormatText("G%d: (%g, %g) -> (%g, %g)", e.G, e.Start.x, e.Start.y, e.End.x, e.End.y);
    if (IsArcCode(e.G)) {
      text += FormatText(" about (%g, %g) R %g", e.Center.x, e.Center.y, e.R);
    }
    text += "\n";
  }
  return text;
}

std::string Offset(const std::vector<TRIMLINE>& source, bool left, double distance) {
  TPlot plot;
  SetPath(plot, source);
  TPlot target;
  MakeOffsetPlot(plot, target, left, distance, false, false, false);
  return Described(target);
}

}  // namespace

TEST(MakeOffsetPlot, EmptiesTheTargetAndKeepsItsModeAndStartPoint) {
  TPlot target;
  target.Mode = PlotModeTrim;
  target.StarPoint = LPoint(3, 4, 5);
  target.Path.Lines.Add(Straight(0, 0, 1, 1));
  target.Points.Add(LPoint(1, 1));
  TPlot source;
  MakeOffsetPlot(source, target, true, 5, false, false, false);
  EXPECT_EQ(target.Path.Lines.Count, 0);
  EXPECT_EQ(target.Points.Count, 0);
  EXPECT_EQ(target.Mode, PlotModeTrim);
  EXPECT_DOUBLE_EQ(target.StarPoint.x, 3);
  EXPECT_DOUBLE_EQ(target.StarPoint.z, 5);
  // Nothing that can be moved, or a distance that is no number.
  SetPath(source, {Coded(Straight(0, 0, 5, 0), 4), Coded(Straight(5, 0, 5, 5), -1)});
  MakeOffsetPlot(source, target, true, 5, false, false, false);
  EXPECT_EQ(target.Path.Lines.Count, 0);
  SetPath(source, {Straight(0, 0, 5, 0)});
  for (double d : {std::numeric_limits<double>::quiet_NaN(), HUGE_VAL}) {
    MakeOffsetPlot(source, target, true, d, false, false, false);
    EXPECT_EQ(target.Path.Lines.Count, 0);
  }
}

TEST(MakeOffsetPlot, SingleLineMovesSideways) {
  TRIMLINE line = Straight(0, 0, 10, 0);
  line.Offset = 1;
  line.D = 3;
  CopyField(line.Label, "p0p1");
  TPlot source;
  SetPath(source, {line});
  TPlot target;
  MakeOffsetPlot(source, target, true, 2, false, false, false);
  ASSERT_EQ(target.Path.Lines.Count, 1);
  const TRIMLINE& e = target.Path.Lines.Data[0];
  EXPECT_EQ(LabelOf(e), "offset0");
  EXPECT_EQ(e.G, kFeedMotion);
  EXPECT_EQ(e.Offset, 0);
  EXPECT_EQ(e.D, 10);
  EXPECT_EQ(Described(target), "G1: (0, 2) -> (10, 2)\n");
  EXPECT_EQ(Offset({line}, false, 2), "G1: (0, -2) -> (10, -2)\n");
  EXPECT_EQ(Offset({Straight(0, 0, 0, -10)}, true, 2), "G1: (2, 0) -> (2, -10)\n");
  // A negative distance moves to the other side.
  EXPECT_EQ(Offset({line}, true, -2), "G1: (0, -2) -> (10, -2)\n");
}

TEST(MakeOffsetPlot, SingleArcKeepsItsCentreAndSense) {
  const TRIMLINE ccw = ArcElement(10, 0, 0, 10, 0, 0, 10, kCounterClockwiseArc);
  const TRIMLINE cw = ArcElement(0, 10, 10, 0, 0, 0, 10, kClockwiseArc);
  EXPECT_EQ(Offset({ccw}, true, 3), "G3: (7, 0) -> (0, 7) about (0, 0) R 7\n");
  EXPECT_EQ(Offset({ccw}, false, 3), "G3: (13, 0) -> (0, 13) about (0, 0) R 13\n");
  EXPECT_EQ(Offset({cw}, true, 3), "G2: (0, 13) -> (13, 0) about (0, 0) R 13\n");
  EXPECT_EQ(Offset({cw}, false, 3), "G2: (0, 7) -> (7, 0) about (0, 0) R 7\n");
}

TEST(MakeOffsetPlot, ClosedSquareIsOffsetAsAClosedLoop) {
  // Outside: the larger square, its corners rolled round on arcs about the source's corners, once
  // round from its place nearest the source's start; inside, by more than half its side, nothing
  // is left.
  const TrimLines square = RectangleLoop(0, 0, 10, 10);
  TPlot source;
  source.Path = square;
  TPlot target;
  MakeOffsetPlot(source, target, false, 5, false, false, false);
  EXPECT_EQ(Described(target),
            "G1: (0, -5) -> (10, -5)\n"
            "G3: (10, -5) -> (15, 0) about (10, 0) R 5\n"
            "G1: (15, 0) -> (15, 10)\n"
            "G3: (15, 10) -> (10, 15) about (10, 10) R 5\n"
            "G1: (10, 15) -> (0, 15)\n"
            "G3: (0, 15) -> (-5, 10) about (0, 10) R 5\n"
            "G1: (-5, 10) -> (-5, 0)\n"
            "G3: (-5, 0) -> (0, -5) about (0, 0) R 5\n");
  EXPECT_EQ(LabelOf(target.Path.Lines.Data[7]), "offset7");
  EXPECT_EQ(Offset(std::vector<TRIMLINE>(square.Lines.Data, square.Lines.Data + 4), true, 2),
            "G1: (2, 2) -> (8, 2)\nG1: (8, 2) -> (8, 8)\nG1: (8, 8) -> (2, 8)\n"
            "G1: (2, 8) -> (2, 2)\n");
  EXPECT_EQ(Offset(std::vector<TRIMLINE>(square.Lines.Data, square.Lines.Data + 4), true, 6), "");
}

// Far from the origin a ring closes as near it: moved out, the square is rolled round all four
// corners, the one between its last side and its first included, as near the origin. The places
// are chosen where the points a ring ends at lie near, across and far beyond the kilometre.
TEST(MakeOffsetPlot, ClosedSquareFarFromTheOriginIsOffsetAsAClosedLoop) {
  for (const double x0 : {0.0, 499995.0, 999995.0, 3e6, -4e7}) {
    SCOPED_TRACE(x0);
    TPlot source;
    source.Path = RectangleLoop(x0, -x0, 10, 10);
    TPlot target;
    MakeOffsetPlot(source, target, false, 5, false, false, false);
    ASSERT_EQ(target.Path.Lines.Count, 8);
    const double corners[][2] = {{10, 0}, {10, 10}, {0, 10}, {0, 0}};
    for (int k = 0; k < 8; ++k) {
      const TRIMLINE& e = target.Path.Lines.Data[k];
      EXPECT_EQ(e.G, k % 2 == 0 ? kFeedMotion : kCounterClockwiseArc) << k;
      if (k % 2 == 1) {
        EXPECT_NEAR(e.Center.x, x0 + corners[k / 2][0], 1e-6) << k;
        EXPECT_NEAR(e.Center.y, -x0 + corners[k / 2][1], 1e-6) << k;
      }
      EXPECT_TRUE(SamePoint(e.End, target.Path.Lines.Data[(k + 1) % 8].Start)) << k;
    }
  }
}

TEST(MakeOffsetPlot, WholeCircleStaysWhole) {
  // Alone, a whole circle moves as one.
  EXPECT_EQ(Offset({CircleLoop(0, 0, 40, 2).Lines.Data[0]}, true, 0.5),
            "G2: (40.5, 0) -> (40.5, 0) about (0, 0) R 40.5\n");
  // Entered and left along a radius: the moved circle runs round from where the moved entry meets
  // it to where the moved exit leaves it; the short piece between them would pass over the entry
  // and the exit closer than the distance.
  EXPECT_EQ(
      Offset({Straight(30, 0, 40, 0), CircleLoop(0, 0, 40).Lines.Data[0], Straight(40, 0, 30, 0)},
             true, 0.5),
      "G1: (30, 0.5) -> (39.4968, 0.5)\n"
      "G3: (39.4968, 0.5) -> (39.4968, -0.5) about (0, 0) R 39.5\n"
      "G1: (39.4968, -0.5) -> (30, -0.5)\n");
}

TEST(MakeOffsetPlot, ArcThatVanishesOnTheOffsetSide) {
  // First: moved as its chord.
  EXPECT_EQ(
      Offset({ArcElement(2, 0, -2, 0, 0, 0, 2, kCounterClockwiseArc), Straight(-2, 0, -2, -10)},
             true, 3),
      "G1: (2, -3) -> (1, -3)\n"
      "G1: (1, -3) -> (1, -10)\n");
  // Later: left out, its neighbours cut against each other (a corner rounded inside by less than
  // the distance).
  EXPECT_EQ(Offset({Straight(-10, 0, -1, 0),
                    ArcElement(-1, 0, 0, 1, -1, 1, 1, kCounterClockwiseArc), Straight(0, 1, 0, 10)},
                   true, 5),
            "G1: (-10, 5) -> (-5, 5)\n"
            "G1: (-5, 5) -> (-5, 10)\n");
}

TEST(MakeOffsetPlot, NeighboursThatDoNotCross) {
  struct Case {
    const char* name;
    std::vector<TRIMLINE> source;
    std::string expected;
  } cases[] = {
      {"collinear lines",
       {Straight(0, 0, 5, 0), Straight(5, 0, 10, 0)},
       "G1: (0, 2) -> (5, 2)\nG1: (5, 2) -> (10, 2)\n"},
      {"a line run back on itself: an arc about the turn",
       {Straight(0, 0, 10, 0), Straight(10, 0, 0, 0)},
       "G1: (0, 2) -> (10, 2)\nG2: (10, 2) -> (10, -2) about (10, 0) R 2\nG1: (10, -2) -> (0, "
       "-2)\n"},
      {"a line that misses the arc's moved circle, the hook tighter than the distance: the line's "
       "offset stops where it comes within the distance of the arc's end",
       {Straight(-10, 0, 0, 0), ArcElement(0, 0, -3, 3, -3, 0, 3, kCounterClockwiseArc)},
       "G1: (-10, 2) -> (-4.73205, 2)\n"},
      {"a spline-following block is a straight feed",
       {Straight(0, 0, 10, 0), Coded(Straight(10, 0, 10, 5), kFollowSplineForward),
        Straight(10, 5, 20, 5)},
       "G1: (0, 2) -> (8, 2)\nG1: (8, 2) -> (8, 5)\nG2: (8, 5) -> (10, 7) about (10, 5) R 2\n"
       "G1: (10, 7) -> (20, 7)\n"},
      {"a near reversal away from the side: an arc about the turn, not the crossing 40 along",
       {Straight(0, 0, 10, 0), Straight(10, 0, 0, -1)},
       "G1: (0, 2) -> (10, 2)\nG2: (10, 2) -> (10.199, -1.99007) about (10, 0) R 2\n"
       "G1: (10.199, -1.99007) -> (0.199007, -2.99007)\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Offset(c.source, true, 2), c.expected) << c.name;
  }
}

// A line cut there and back encloses nothing: joined to the rings of a path moved into their
// areas and outside them (a pocket's pass through a corridor as wide as the cutter) it has no room
// to move into, and it moves to both sides everywhere else.
TEST(MakeOffsetPlot, ThereAndBackJoinedToRingsMovedInwardLeavesNothing) {
  const double d = 1;
  // The parts one after another, a rapid move between each and the next.
  auto path = [](std::initializer_list<TrimLines> parts) {
    TrimLines joined;
    for (const TrimLines& part : parts) {
      if (joined.Lines.Count > 0) {
        const LPoint& from = joined.Lines.Data[joined.Lines.Count - 1].End;
        const LPoint& to = part.Lines.Data[0].Start;
        joined.Lines.Add(Rapid(from.x, from.y, to.x, to.y));
      }
      joined.Lines.Append(part.Lines);
    }
    return joined;
  };
  // From (x - 5, y) to (x + 5, y) and back.
  auto thereAndBack = [](double x, double y) {
    TrimLines line;
    line.Lines.Add(Straight(x - 5, y, x + 5, y));
    line.Lines.Add(Straight(x + 5, y, x - 5, y));
    return line;
  };
  const TrimLines room = RectangleLoop(0, 0, 40, 40);
  const TrimLines otherRoom = RectangleLoop(50, 0, 40, 40);
  const TrimLines island = ReversedLoop(RectangleLoop(10, 10, 20, 20));
  const TrimLines corridor = thereAndBack(45, 20);  // from the room's right side
  struct Case {
    const char* name;
    TrimLines source;
    bool left;
    LPoint middle;  // of the line run there and back
    bool moved;     // whether cuts lie beside it
  } cases[] = {
      {"between two rings moved in", path({room, corridor, otherRoom}), true, Pt(45, 20), false},
      {"from a ring moved in", path({room, corridor}), true, Pt(45, 20), false},
      {"from a ring moved in, with its island's", path({room, island, corridor}), true, Pt(45, 20),
       false},
      {"from a ring moved out", path({room, corridor}), false, Pt(45, 20), true},
      {"from a ring into it, moved in", path({room, thereAndBack(5, 20)}), true, Pt(5, 20), true},
      {"apart from a ring moved in", path({room, thereAndBack(60, 20)}), true, Pt(60, 20), true},
      {"from an island's ring alone, moved out of it", path({island, thereAndBack(35, 20)}), true,
       Pt(35, 20), true},
      {"alone", corridor, true, Pt(45, 20), true},
  };
  for (const Case& c : cases) {
    TPlot plot;
    plot.Path = c.source;
    TPlot made;
    MakeOffsetPlot(plot, made, c.left, d, false, false, false);
    const TrimLines feeds = FeedMoves(made.Path);
    ASSERT_GT(feeds.Lines.Count, 0) << c.name;
    const double nearest = ContourShapes({&feeds}).DistanceTo(c.middle);
    EXPECT_EQ(nearest < d + 1e-6, c.moved) << c.name << ": " << nearest;
  }
}

TEST(MakeOffsetPlot, RapidMovesStayRapidMoves) {
  // Two parallel cuts the other way round with rapid moves before, between and after them.
  const std::vector<TRIMLINE> source = {Rapid(-5, -5, 0, 0), Straight(0, 0, 10, 0),
                                        Rapid(10, 0, 10, 20), Straight(10, 20, 0, 20),
                                        Rapid(0, 20, -5, 25)};
  TPlot plot;
  SetPath(plot, source);
  TPlot target;
  MakeOffsetPlot(plot, target, true, 2, false, false, false);
  EXPECT_EQ(Described(target),
            "G0: (-5, -5) -> (0, 2)\n"
            "G1: (0, 2) -> (10, 2)\n"
            "G0: (10, 2) -> (10, 18)\n"
            "G1: (10, 18) -> (0, 18)\n"
            "G0: (0, 18) -> (-5, 25)\n");
  EXPECT_EQ(LabelOf(target.Path.Lines.Data[4]), "offset4");
  // Rapid moves alone, and one after another.
  EXPECT_EQ(Offset({Rapid(0, 0, 5, 5), Rapid(5, 5, 5, 10)}, true, 2),
            "G0: (0, 0) -> (5, 5)\nG0: (5, 5) -> (5, 10)\n");
  EXPECT_EQ(Offset({Straight(0, 0, 10, 0), Rapid(10, 0, 10, 5), Rapid(10, 5, 0, 5),
                    Straight(0, 5, 0, 10)},
                   false, 1),
            "G1: (0, -1) -> (10, -1)\nG0: (10, -1) -> (10, 5)\nG0: (10, 5) -> (1, 5)\n"
            "G1: (1, 5) -> (1, 10)\n");
}

TEST(MakeOffsetPlot, DepthActionsStayWithTheirElements) {
  TRIMLINE approach = Rapid(-5, 0, 0, 0, kDepthToggle);
  TRIMLINE last = Straight(10, 0, 10, 10);
  last.ZMove = kDepthToggle;
  // The chord of a vanishing arc left out hands its action to the element before it.
  TRIMLINE vanishing = ArcElement(20, 10, 22, 10, 21, 10, 1, kClockwiseArc);
  vanishing.ZMove = kDepthToInitialHeight;
  const std::vector<TRIMLINE> source = {approach,
                                        Straight(0, 0, 10, 0),
                                        last,
                                        Rapid(10, 10, 20, 0, kDepthToggle),
                                        Straight(20, 0, 20, 10),
                                        vanishing,
                                        Straight(22, 10, 30, 10)};
  TPlot plot;
  SetPath(plot, source);
  plot.UseUpperLevel = 1;
  TPlot target;
  MakeOffsetPlot(plot, target, false, 3, false, false, false);
  EXPECT_EQ(target.UseUpperLevel, 1);
  std::vector<int> kinds;
  for (int i = 0; i < target.Path.Lines.Count; ++i) {
    kinds.push_back(target.Path.Lines.Data[i].ZMove);
  }
  // The corner the source turns away at is rolled round by an arc of its own, which carries none.
  EXPECT_EQ(Codes(target), (std::vector<int>{0, 1, 3, 1, 0, 1, 1}));
  EXPECT_EQ(kinds, (std::vector<int>{1, 0, 0, 1, 1, 2, 0}));
}

TEST(MakeOffsetPlot, DescentAlongACutStaysAtItsStartWhenTheCutIsSplit) {
  // The first line, marked to descend along itself, is crossed by the last: its moved line is cut
  // where it comes within the distance of that one, and the cutter lifted over the gap. It still
  // descends along its first piece, not along the piece after the lift.
  TRIMLINE descending = Straight(0, 0, 20, 0);
  descending.ZMove = kDepthAlongElement;
  TPlot plot;
  SetPath(plot, {descending, Straight(20, 0, 20, 10), Straight(20, 10, 10, 10),
                 Straight(10, 10, 10, -10)});
  TPlot target;
  MakeOffsetPlot(plot, target, true, 1, false, false, false);
  ASSERT_GT(target.Path.Lines.Count, 2);
  const TRIMLINE& first = target.Path.Lines.Data[0];
  EXPECT_EQ(Described(target).substr(0, 18), "G1: (0, 1) -> (4.5");
  EXPECT_EQ(first.ZMove, kDepthAlongElement);
  int descents = 0;
  for (int i = 0; i < target.Path.Lines.Count; ++i) {
    descents += target.Path.Lines.Data[i].ZMove == kDepthAlongElement ? 1 : 0;
  }
  EXPECT_EQ(descents, 1);
  EXPECT_NE(Codes(target), std::vector<int>(target.Path.Lines.Count, 1)) << "no lift";
  // The halves take their places in the numbering: each element is labelled by its own place.
  for (int i = 0; i < target.Path.Lines.Count; ++i) {
    EXPECT_EQ(LabelOf(target.Path.Lines.Data[i]), "offset" + std::to_string(i));
  }
}

TEST(MakeOffsetPlot, TwoTogglesMeetingOnOneElementCancel) {
  TRIMLINE first = Straight(0, 0, 0, 0);
  first.ZMove = kDepthToggle;
  TRIMLINE second = Straight(0, 0, 10, 0);
  second.ZMove = kDepthToggle;
  TPlot plot;
  SetPath(plot, {first, second});
  TPlot target;
  MakeOffsetPlot(plot, target, true, 1, false, false, false);
  ASSERT_EQ(target.Path.Lines.Count, 1);
  EXPECT_EQ(target.Path.Lines.Data[0].ZMove, kDepthNone);
}

TEST(MakeOffsetPlot, ShiftFollowsTheAxisFlags) {
  TPlot source;
  SetPath(source, {Rapid(-5, 0, 0, 0), Straight(0, 0, 10, 0),
                   ArcElement(10, 0, 10, 20, 10, 10, 10, kCounterClockwiseArc)});
  TPlot plain;
  MakeOffsetPlot(source, plain, true, 2, false, true, true);
  struct Case {
    bool xPlus, yPlus;
    double dx, dy;
  } cases[] = {
      {true, true, 2, 2}, {false, false, -2, -2}, {true, false, 2, -2}, {false, true, -2, 2}};
  for (const Case& c : cases) {
    TPlot shifted;
    MakeOffsetPlot(source, shifted, true, 2, true, c.xPlus, c.yPlus);
    ASSERT_EQ(shifted.Path.Lines.Count, plain.Path.Lines.Count);
    for (int i = 0; i < plain.Path.Lines.Count; ++i) {
      const TRIMLINE& a = plain.Path.Lines.Data[i];
      const TRIMLINE& b = shifted.Path.Lines.Data[i];
      EXPECT_NEAR(b.Start.x - a.Start.x, c.dx, kTolerance);
      EXPECT_NEAR(b.Start.y - a.Start.y, c.dy, kTolerance);
      EXPECT_NEAR(b.End.x - a.End.x, c.dx, kTolerance);
      EXPECT_NEAR(b.End.y - a.End.y, c.dy, kTolerance);
      if (a.G == kCounterClockwiseArc) {
        EXPECT_NEAR(b.Center.x - a.Center.x, c.dx, kTolerance);
        EXPECT_NEAR(b.Center.y - a.Center.y, c.dy, kTolerance);
      }
    }
  }
}

TEST(MakeOffsetPlot, EachCallReplacesTheTarget) {
  TPlot source;
  SetPath(source, {Straight(0, 0, 10, 0), Straight(10, 0, 10, 10)});
  TPlot target;
  MakeOffsetPlot(source, target, true, 1, false, false, false);
  MakeOffsetPlot(source, target, false, 1, false, false, false);
  EXPECT_EQ(Described(target),
            "G1: (0, -1) -> (10, -1)\nG3: (10, -1) -> (11, 0) about (10, 0) R 1\n"
            "G1: (11, 0) -> (11, 10)\n");
  // A path offset into itself.
  MakeOffsetPlot(target, target, true, 1, false, false, false);
  EXPECT_EQ(Described(target), "G1: (0, 0) -> (10, 0)\nG1: (10, 0) -> (10, 10)\n");
}

namespace {

constexpr double kNear = 1e-6;

struct V {
  double x, y;
};

V Minus(const LPoint& a, const LPoint& b) {
  return {a.x - b.x, a.y - b.y};
}

bool IsArc(const TRIMLINE& e) {
  return IsArcCode(e.G);
}

bool AtDistance(const LPoint& p, const LPoint& centre, double r) {
  return std::fabs(std::hypot(p.x - centre.x, p.y - centre.y) - r) < kNear;
}

// Whether made lies beside source element s at distance d on the side: a line on the parallel of
// a line (or of the chord of an arc whose radius vanishes there), an arc on the circle of an arc
// with the radius changed by d and its ends on that circle, or an arc of radius d about an end of
// s (a corner).
bool LiesBeside(const TRIMLINE& made, const TRIMLINE& s, bool left, double d) {
  const bool shrinks = left == (s.G == kCounterClockwiseArc);
  const double r = IsArc(s) ? s.R + (shrinks ? -d : d) : 0;
  if (!IsArc(made)) {
    if (IsArc(s) && r > 0) {
      return false;
    }
    const V u = Minus(s.End, s.Start);
    const double length = std::hypot(u.x, u.y);
    const V normal = {-u.y / length * (left ? 1 : -1), u.x / length * (left ? 1 : -1)};
    auto across = [&](const LPoint& p) {
      const V v = Minus(p, s.Start);
      return v.x * normal.x + v.y * normal.y;
    };
    return std::fabs(across(made.Start) - d) < kNear && std::fabs(across(made.End) - d) < kNear;
  }
  const bool onCircle =
      AtDistance(made.Start, made.Center, made.R) && AtDistance(made.End, made.Center, made.R);
  const bool corner = std::fabs(made.R - d) < kNear &&
                      (AtDistance(made.Center, s.Start, 0) || AtDistance(made.Center, s.End, 0));
  const bool moved =
      IsArc(s) && AtDistance(made.Center, s.Center, 0) && std::fabs(made.R - r) < kNear;
  return onCircle && (corner || moved);
}

// The offset path of source is continuous, keeps the rapid moves and each of its cuts lies
// beside a source element of its own run (between the same rapid moves). The source is cut in the
// work, entered by plunges after its rapid moves, so that the lifts the offset adds between parts
// of a run are told from them by their toggles.
void CheckOffsetPath(const TrimLines& path, bool left, double d, const std::string& context) {
  SCOPED_TRACE(context + (left ? " left " : " right ") + FormatText("%g", d));
  TrimLines source = path;
  EnterAndLeaveWork(source.Lines, source.Lines.Data[0].Start);
  for (int i = 0; i < source.Lines.Count; ++i) {
    TRIMLINE& e = source.Lines.Data[i];
    if (e.G == kRapidMotion && e.ZMove == kDepthToggle) {
      e.ZMove = kDepthPlunge;
    }
  }
  TPlot plot;
  plot.Path = source;
  TPlot target;
  MakeOffsetPlot(plot, target, left, d, false, false, false);
  const TrimLines& made = target.Path;
  ASSERT_GT(made.Lines.Count, 0);
  EXPECT_EQ(ChainGap(made, false), "");
  std::vector<int> runOf;
  int sourceRapids = 0;
  for (int i = 0; i < source.Lines.Count; ++i) {
    sourceRapids += source.Lines.Data[i].G == kRapidMotion ? 1 : 0;
    runOf.push_back(sourceRapids);
  }
  int run = 0;
  for (int k = 0; k < made.Lines.Count; ++k) {
    const TRIMLINE& e = made.Lines.Data[k];
    if (e.G == kRapidMotion) {
      // A lift between parts of one moved ring rises before it and comes down after it.
      const bool lift = e.ZMove == kDepthToggle && k > 0 &&
                        made.Lines.Data[k - 1].ZMove == kDepthToggle &&
                        made.Lines.Data[k - 1].G != kRapidMotion;
      run += lift ? 0 : 1;
      continue;
    }
    bool beside = false;
    for (int i = 0; i < source.Lines.Count && !beside; ++i) {
      const TRIMLINE& s = source.Lines.Data[i];
      beside = runOf[i] == run && s.G != kRapidMotion && LiesBeside(e, s, left, d);
    }
    EXPECT_TRUE(beside) << "element " << k << " " << LabelOf(e);
  }
  EXPECT_EQ(run, sourceRapids);
  if (sourceRapids == 0 && ChainGap(source, true).empty()) {
    // A ring: what came closer than the distance is cut out.
    EXPECT_GE(LeastDistance(FeedMoves(made), ContourShapes({&source})), d - 1e-6);
  }
}

// The shape's elements as a path, which closes on itself, and with its middle element made a
// rapid move, which opens it.
std::vector<TrimLines> OpenPaths(const CorpusShape& shape) {
  const TrimLines loop = ShapeLoop(shape);
  std::vector<TrimLines> paths = {loop};
  if (loop.Lines.Count > 2) {
    TrimLines split = loop;
    TRIMLINE& middle = split.Lines.Data[loop.Lines.Count / 2];
    middle = Straight(middle.Start.x, middle.Start.y, middle.End.x, middle.End.y);
    middle.G = kRapidMotion;
    paths.push_back(split);
  }
  return paths;
}

}  // namespace

TEST(MakeOffsetPlot, CorpusPathsLieBesideTheirSources) {
  std::vector<CorpusShape> shapes = PocketCorpus();
  for (unsigned seed = 1; seed <= 12; ++seed) {
    shapes.push_back(RandomShape(seed, 5 + seed % 8));
  }
  for (const CorpusShape& shape : shapes) {
    for (const TrimLines& path : OpenPaths(shape)) {
      for (bool left : {true, false}) {
        for (double d : {1.0, 4.0}) {
          CheckOffsetPath(path, left, d, shape.Name);
          CheckOffsetPath(ReversedLoop(path), left, d, shape.Name + " reversed");
        }
      }
    }
  }
}

TEST(MakeOffsetPlot, RoundedCornersKeepTheDistanceOnBothSides) {
  // A polyline with its corners rounded by radius 1, as the free-hand tool draws it, and the band
  // of a cutter of radius 5 on either side: inside a corner the rounding vanishes and the lines
  // meet, outside it grows.
  TrimLines path;
  path.Lines.Add(Straight(0, 0, 29, 0));
  path.Lines.Add(ArcElement(29, 0, 30, 1, 29, 1, 1, kCounterClockwiseArc));
  path.Lines.Add(Straight(30, 1, 30, 29));
  path.Lines.Add(ArcElement(30, 29, 31, 30, 31, 29, 1, kClockwiseArc));
  path.Lines.Add(Straight(31, 30, 60, 30));
  const ContourShapes shapes({&path});
  for (bool left : {true, false}) {
    TPlot plot;
    plot.Path = path;
    TPlot band;
    MakeOffsetPlot(plot, band, left, 5, false, false, false);
    EXPECT_EQ(ChainGap(band.Path, false), "");
    EXPECT_GE(LeastDistance(band.Path, shapes), 5 - kNear) << left;
  }
  EXPECT_EQ(
      Offset(std::vector<TRIMLINE>(path.Lines.Data, path.Lines.Data + path.Lines.Count), true, 5),
      "G1: (0, 5) -> (25, 5)\n"
      "G1: (25, 5) -> (25, 29)\n"
      "G2: (25, 29) -> (31, 35) about (31, 29) R 6\n"
      "G1: (31, 35) -> (60, 35)\n");
}

namespace {

constexpr double kAllowance = 0.25;

// The pocket of the shape (cutter 6, allowance kAllowance, step 4) picked from element start, and
// its finishing loops.
bool PocketPath(const CorpusShape& shape, int start, bool forward, int turn, PocketKind kind,
                TPlot& pocket, std::vector<TrimLines>& fine) {
  PocketValues v = CutterValues(turn, turn);
  v.Diameter = 6;
  v.Allowance = kAllowance;
  return ShapePocketPath(shape, start, forward, kind, v, pocket, &fine);
}

// The pocket's path moved by d into the pocket keeps the cutter radius plus d from the wall,
// runs on without gaps and follows the offsets of its "last" loops (the finishing loops moved by
// the allowance) all the way round, wherever they keep the distance from the pocket's path (its
// links cross them).
void CheckMovedPocket(const TPlot& pocket, const std::vector<TrimLines>& fine,
                      const TrimLines& wall, int turn, double d) {
  TPlot moved;
  MakeOffsetPlot(pocket, moved, turn == 1, d, false, false, false);
  EXPECT_EQ(ChainGap(moved.Path, false), "");
  const TrimLines feeds = FeedMoves(moved.Path);
  EXPECT_GE(LeastDistance(feeds, ContourShapes({&wall})), 3 + d - 1e-6);
  MARRY<TrimLines> expected;
  for (const TrimLines& loop : fine) {
    OffsetLoopRegions(loop, expected, "", turn, kAllowance + d);
  }
  ASSERT_GT(expected.Count, 0);
  const TrimLines source = FeedMoves(pocket.Path);
  const ContourShapes passes({&source});
  const ContourShapes cut({&feeds});
  double farthest = 0;
  int followed = 0;
  for (int l = 0; l < expected.Count; ++l) {
    for (int i = 0; i < expected.Data[l].Lines.Count; ++i) {
      for (const LPoint& p : ElementSamples(expected.Data[l].Lines.Data[i], 8)) {
        if (passes.DistanceTo(p, d) >= d - 1e-6) {
          farthest = std::max(farthest, cut.DistanceTo(p));
          ++followed;
        }
      }
    }
  }
  EXPECT_GT(followed, 0);
  EXPECT_LT(farthest, 1e-6);
}

// CheckMovedPocket on the shape's pockets with and without roughing rings, both ways round,
// picked from the given starts.
void CheckMovedPockets(const CorpusShape& shape, int starts) {
  const TrimLines wall = ShapeLoop(shape);
  for (int start = 0; start < starts; ++start) {
    for (bool forward : {true, false}) {
      for (int turn : {1, 0}) {
        for (PocketKind kind : {PocketKind::Contour, PocketKind::Loop}) {
          SCOPED_TRACE(shape.Name + FormatText(" start %d forward %d turn %d kind %d", start,
                                               forward, turn, static_cast<int>(kind)));
          TPlot pocket;
          std::vector<TrimLines> fine;
          ASSERT_TRUE(PocketPath(shape, start, forward, turn, kind, pocket, fine));
          CheckMovedPocket(pocket, fine, wall, turn, 0.5);
        }
      }
    }
  }
}

}  // namespace

// A pocket's path moved further into the pocket: its rings are closed loops, and what comes
// closer than the distance to the rings rounded into their links is cut out, so no end of a ring
// runs past its neighbour and no short link at a tip is swallowed; a whole circle stays whole.
TEST(MakeOffsetPlot, PocketPathMovedInwardKeepsClearOfTheWallsAndGoesAllRound) {
  for (const CorpusShape& shape : OffsetPathCorpus()) {
    CheckMovedPockets(shape, static_cast<int>(shape.Elements.size()));
  }
  for (const CorpusShape& shape : PocketCorpus()) {
    CheckMovedPockets(shape, 1);
  }
}

// Zigzag pockets round islands, without allowance, moved half a millimetre inward: a row that runs
// along an island's ring for part of its length, and links that run along the finishing ring
// (within rows that close rings of their own), move with that ring there, so the cutter keeps the
// half millimetre from the wall and from the islands. A plate 120 x 80 with a square island,
// cutter 10, step 5, and a strip whose round island's offset touches the wall's.
TEST(MakeOffsetPlot, ZigzagPassesPartlyAlongARingMoveWithItThere) {
  const double d = 0.5;
  const CorpusShape plate = {"plate",
                             {{0, 0, 120, 0}, {120, 0, 120, 80}, {120, 80, 0, 80}, {0, 80, 0, 0}}};
  PocketValues values = CutterValues();
  values.Allowance = 0;
  values.Step = 5;
  std::vector<IslandCorpusCase> cases;
  for (double y : {10.0, 30.0}) {
    cases.push_back(
        {FormatText("square_island_at_y_%g", y),
         plate,
         {{"island",
           {{40, y, 60, y}, {60, y, 60, y + 20}, {60, y + 20, 40, y + 20}, {40, y + 20, 40, y}}}},
         values});
  }
  for (const IslandCorpusCase& c : NearWallIslandCorpus()) {
    if (c.Name == "island_offset_touching_the_walls_exactly") {
      cases.push_back(c);
    }
  }
  ASSERT_EQ(cases.size(), 3u);
  for (const IslandCorpusCase& c : cases) {
    TrimLines walls = ShapeLoop(c.Outer);
    walls.Lines.Append(ShapeLoop(c.Islands[0]).Lines);
    const ContourShapes wallShapes({&walls});
    for (int turn : {1, 0}) {
      SCOPED_TRACE(c.Name + FormatText(" turn %d", turn));
      PocketValues turned = c.Values;
      turned.Turn = turn;
      turned.Side = turn;
      TPlot pocket;
      ASSERT_TRUE(CasePocketPath(c, PocketKind::Zigzag, turned, pocket));
      TPlot moved;
      MakeOffsetPlot(pocket, moved, turn == 1, d, false, false, false);
      EXPECT_GE(LeastDistance(FeedMoves(moved.Path), wallShapes), turned.Diameter / 2 + d - 1e-6);
    }
  }
}
