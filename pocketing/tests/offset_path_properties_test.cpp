// What every offset path keeps: each cut of a path that is no pocket's at least the distance from
// every element of the source, and every point within the source's bounds widened by the distance,
// over narrow Vs, nearly collinear pieces and chains with small gaps, rings that cross themselves
// or that stretches leave, and elements the offset leaves out, their programs sweeping what their
// elements cut as a controller runs them; the paths of pockets whose rooms are joined by a corridor
// as wide as the cutter or little wider, or whose islands stand as near the wall, moved into the
// pocket as the same pockets with their walls moved in.
#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <string>
#include <vector>

#include "element_gaps.h"
#include "loop_fixtures.h"
#include "moved_pocket.h"
#include "platform/number_text.h"
#include "pocket_corpus.h"
#include "pocketing/offset_plot.h"
#include "walked_sweep.h"

namespace {

// A cut may come this much closer than the distance.
constexpr double kSlack = 1e-6;

TrimLines Path(const std::vector<TRIMLINE>& elements) {
  TrimLines path;
  for (const TRIMLINE& e : elements) {
    path.Lines.Add(e);
  }
  return path;
}

TRIMLINE Coded(TRIMLINE e, int g) {
  e.G = g;
  return e;
}

std::string Describe(const TRIMLINE& e) {
  return FormatText("G%d (%.9g, %.9g) -> (%.9g, %.9g)", e.G, e.Start.x, e.Start.y, e.End.x,
                    e.End.y);
}

// The first cut of made that comes closer than least to an element of walls, "" when none.
std::string FirstCloserThan(const TrimLines& made, const TrimLines& walls, double least) {
  for (int k = 0; k < made.Lines.Count; ++k) {
    const TRIMLINE& cut = made.Lines.Data[k];
    if (cut.G == kRapidMotion) {
      continue;
    }
    for (int i = 0; i < walls.Lines.Count; ++i) {
      const TRIMLINE& wall = walls.Lines.Data[i];
      const double gap = wall.G == kRapidMotion ? least : ElementGap(cut, wall);
      if (gap < least - kSlack) {
        return FormatText("cut %d, ", k) + Describe(cut) +
               FormatText(", lies %.9g from element %d, ", gap, i) + Describe(wall);
      }
    }
  }
  return "";
}

// The first element of made with a point outside the bounds of source widened by d, "" when none.
std::string FirstOutside(const TrimLines& made, const TrimLines& source, double d) {
  ElementBounds box = BoundsOfElement(source.Lines.Data[0]);
  for (int i = 0; i < source.Lines.Count; ++i) {
    const ElementBounds b = BoundsOfElement(source.Lines.Data[i]);
    box = {std::min(box.Left, b.Left), std::max(box.Right, b.Right), std::min(box.Bottom, b.Bottom),
           std::max(box.Top, b.Top)};
  }
  const double reach = d + kSlack;
  for (int k = 0; k < made.Lines.Count; ++k) {
    const ElementBounds b = BoundsOfElement(made.Lines.Data[k]);
    if (b.Left < box.Left - reach || b.Right > box.Right + reach || b.Bottom < box.Bottom - reach ||
        b.Top > box.Top + reach) {
      return FormatText("element %d, ", k) + Describe(made.Lines.Data[k]) +
             FormatText(", reaches x %.9g..%.9g, y %.9g..%.9g", b.Left, b.Right, b.Bottom, b.Top);
    }
  }
  return "";
}

// The offset path of source; what of it breaks the offset property, or of its program what does
// not sweep its elements, arcs by R on the right ("" when nothing).
std::string OffsetFaults(const TrimLines& source, bool left, double d, TPlot& made) {
  TPlot plot;
  plot.Path = source;
  MakeOffsetPlot(plot, made, left, d, false, false, false);
  std::string fault = FirstOutside(made.Path, source, d);
  if (fault.empty()) {
    fault = FirstCloserThan(made.Path, source, d);
  }
  return fault.empty() ? ProgramSweepFaults(made.Path, !left) : fault;
}

struct PathCase {
  std::string Name;
  TrimLines Source;
  std::vector<double> Distances;
};

// A feed up 25.6 and back down beside its start, the given opening apart at the bottom.
PathCase Vee(double opening) {
  return {FormatText("v_opening_%g", opening),
          Path({Straight(0, 0, opening / 2, 25.6), Straight(opening / 2, 25.6, opening, 0)}),
          {6.85, 0.5}};
}

// A five-pointed star drawn in one stroke: a ring that crosses itself five times.
TrimLines Pentagram(double r) {
  TrimLines star;
  auto corner = [r](int k) {
    const double a = 3.141592653589793 / 2 + 4 * 3.141592653589793 * k / 5;
    return std::pair{r * std::cos(a), r * std::sin(a)};
  };
  for (int k = 0; k < 5; ++k) {
    const auto [x0, y0] = corner(k);
    const auto [x1, y1] = corner(k + 1);
    star.Lines.Add(Straight(x0, y0, x1, y1));
  }
  return star;
}

std::vector<PathCase> PathCases() {
  std::vector<PathCase> cases;
  for (double opening : {1.0, 0.1, 0.001, 0.0006}) {
    cases.push_back(Vee(opening));
  }
  cases.push_back({"v_stroke_of_lettering",
                   Path({Straight(-10, 0, 0, 0), Straight(0, 0, 0.05, 12),
                         Straight(0.05, 12, 0.1, 0), Straight(0.1, 0, 10, 0)}),
                   {0.3, 2}});
  cases.push_back({"nearly_collinear_pieces_with_small_gaps",
                   Path({Straight(0, 0, 10, 0), Straight(10.001, -0.001, 20, -0.00098),
                         Straight(20.001, -0.00098, 30, 0)}),
                   {0.5, 25}});
  TrimLines gaps = RectangleLoop(0, 0, 30, 20);
  gaps.Lines.Data[1].Start = Pt(30.01, 0.01);
  gaps.Lines.Data[2].Start = Pt(29.99, 20.01);
  cases.push_back({"rectangle_with_gaps_of_a_hundredth", gaps, {0.5, 6.95}});
  cases.push_back(
      {"v_closed_with_a_gap_at_its_tip",
       Path({Straight(0, 0, 0.05, 25.6), Straight(0.06, 25.6, 0.1, 0), Straight(0.1, 0, 0, 0)}),
       {0.5, 6.85}});
  cases.push_back({"pentagram", Pentagram(20), {0.925, 3}});
  cases.push_back({"figure_eight", PolygonLoop({{0, 0}, {40, 20}, {40, 0}, {0, 12}}), {0.925, 2}});
  TrimLines squareWithStretches = Path({Straight(-20, -10, 0, 0)});
  squareWithStretches.Lines.Append(RectangleLoop(0, 0, 30, 30).Lines);
  squareWithStretches.Lines.Add(Straight(0, 0, 15, 15));
  squareWithStretches.Lines.Add(Straight(15, 15, 45, 15));
  cases.push_back({"square_ring_with_stretches_in_and_out", squareWithStretches, {0.575, 8.2, 10}});
  TrimLines circleWithStretches = Path({Straight(10, 0, 20, 0)});
  circleWithStretches.Lines.Append(CircleLoop(0, 0, 20).Lines);
  circleWithStretches.Lines.Add(Straight(20, 0, 20, 30));
  cases.push_back({"circle_with_stretches_in_and_out", circleWithStretches, {0.575, 8.2}});
  cases.push_back({"left_out_elements",
                   Path({Straight(0, 0, 20, 0), Coded(Straight(20, 0, 25, 5), -1),
                         ArcElement(25, 5, 25, 25, 25, 15, 10, kClockwiseArc)}),
                   {2, 6.95}});
  return cases;
}

}  // namespace

TEST(OffsetPathProperty, CutsKeepTheDistanceFromTheWholeSourceAndStayBesideIt) {
  for (const PathCase& c : PathCases()) {
    for (bool reversed : {false, true}) {
      const TrimLines source = reversed ? ReversedLoop(c.Source) : c.Source;
      for (bool left : {true, false}) {
        for (double d : c.Distances) {
          TPlot made;
          EXPECT_EQ(OffsetFaults(source, left, d, made), "")
              << c.Name << (reversed ? " reversed" : "") << (left ? " left " : " right ") << d;
        }
      }
    }
  }
}

// Two rooms joined by a corridor from as wide as the cutter to a millimetre wider, pocketed by
// rings both ways round, without allowance and with the pocket's usual one, the path moved half a
// millimetre into the pocket: it moves as the same pocket with its walls moved in (through a
// corridor exactly as wide as the cutter the pocket runs along one line and back, which leaves no
// room to move into).
TEST(OffsetPathProperty, PocketPathsMovedInwardStayInsideThePocket) {
  for (double diameter : {6.0, 16.0}) {
    for (double wider : {0.0, 0.001, 0.01, 0.1, 0.3, 0.49, 0.5, 0.75, 1.0}) {
      for (double allowance : {0.0, CutterValues().Allowance}) {
        IslandCorpusCase rooms{"", TwoRooms(diameter + wider), {}, CutterValues()};
        rooms.Values.Diameter = diameter;
        rooms.Values.Allowance = allowance;
        rooms.Values.Step = diameter / 2;
        for (int turn : {1, 0}) {
          for (PocketKind kind : {PocketKind::Contour, PocketKind::Loop}) {
            EXPECT_EQ(MovedPocketFaults(rooms, kind, turn, 0.5), "")
                << rooms.Outer.Name
                << FormatText(" cutter %g allowance %g turn %d kind %d", diameter, allowance, turn,
                              static_cast<int>(kind));
          }
        }
      }
    }
  }
}

// A hub whose corridor, at an angle, is a ten-thousandth wider than the cutter: moved 3 into the
// pocket, the path runs round the corridor's corners by arcs far shorter than the resolution.
TEST(OffsetPathProperty, APocketPathMovedPastACorridorsCornersStaysInsideThePocket) {
  IslandCorpusCase hub{"", HubWithCorridor(6.0001, 105), {}, CutterValues()};
  hub.Values.Diameter = 6;
  hub.Values.Allowance = 0.25;
  hub.Values.Step = 3;
  for (int turn : {1, 0}) {
    EXPECT_EQ(MovedPocketFaults(hub, PocketKind::Loop, turn, 3), "") << "turn " << turn;
  }
}

// Pockets round islands near the wall, where the cutter fits between island and wall exactly or
// with little to spare, the path moved half a millimetre into the pocket.
TEST(OffsetPathProperty, PocketPathsRoundIslandsMovedInwardStayInsideThePocket) {
  for (const IslandCorpusCase& c : NearWallIslandCorpus()) {
    for (int turn : {1, 0}) {
      for (PocketKind kind : {PocketKind::Contour, PocketKind::Loop, PocketKind::Island}) {
        EXPECT_EQ(MovedPocketFaults(c, kind, turn, 0.5), "")
            << c.Name << FormatText(" turn %d kind %d", turn, static_cast<int>(kind));
      }
    }
  }
}

// The island pocket round a slot's end facing a turned square's rounded corner where their "last"
// passes touch (and a nanometre nearer and farther), the path moved half a millimetre into the
// pocket.
TEST(OffsetPathProperty, IslandPocketPathWhereLastPassesTouchMovedInwardStaysInsideThePocket) {
  const std::vector<ContactCase> corpus = ExactContactCorpus();
  const auto slot = std::find_if(corpus.begin(), corpus.end(), [](const ContactCase& c) {
    return c.Case.Name == "slot_end_facing_a_turned_corner";
  });
  ASSERT_NE(slot, corpus.end());
  for (double gap : {-1e-9, 0.0, 1e-9}) {
    const IslandCorpusCase c = MovedIsland(*slot, gap);
    for (int turn : {1, 0}) {
      EXPECT_EQ(MovedPocketFaults(c, PocketKind::Island, turn, 0.5), "")
          << c.Name << FormatText(" moved %g turn %d", gap, turn);
    }
  }
}
