// A pocket's path moved into the pocket by the offset path is the same pocket with its walls and
// islands the distance further in: it keeps the cutter radius plus the distance from every wall
// and island, stays the distance inside the finishing loops, and leaves no more standing than
// that pocket does. Islands whose keep-outs touch or nearly touch the wall's or each other's,
// islands with sharp corners far from the wall, and rooms joined by a corridor, every kind of
// pocket both ways round; slots and strips about as wide as the cutter, moved in and out; zigzags
// at every step and scan direction.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "drawing_fixtures.h"
#include "moved_pocket.h"
#include "pass_checks.h"
#include "platform/number_text.h"
#include "pocketing/cut_clearance.h"
#include "pocketing/offset_plot.h"

namespace {

// Cutter 6, allowance 0.25, a step of half the cutter, scan direction 0.
PocketValues Cutter6() {
  PocketValues v = CutterValues();
  v.Diameter = 6;
  v.Allowance = 0.25;
  v.Step = 3;
  return v;
}

IslandCorpusCase Case(const std::string& name, const CorpusShape& outer,
                      std::vector<CorpusShape> islands) {
  return {name, outer, std::move(islands), Cutter6()};
}

CorpusShape Rectangle(double w, double h) {
  return Polygon("rectangle", {{0, 0}, {w, 0}, {w, h}, {0, h}});
}

// A slot of the width along x, 40 long between the middles of its ends, which are half circles
// (rounded) or square.
CorpusShape Slot(double width, bool rounded) {
  const std::string name =
      FormatText(rounded ? "round_ended_slot_%g" : "square_ended_slot_%g", width);
  if (!rounded) {
    return Polygon(name, {{0, 0}, {40, 0}, {40, width}, {0, width}});
  }
  const double r = width / 2;
  return {name,
          {{0, 0, 40, 0},
           {40, 0, 40, width, true, 40, r, true},
           {40, width, 0, width},
           {0, width, 0, 0, true, 0, r, true}}};
}

// A plate of 100 x 60 whose island across its upper wall leaves a strip of the width between
// itself and the lower wall.
IslandCorpusCase Strip(double width) {
  return Case(FormatText("strip_%g_under_an_island", width), Rectangle(100, 60),
              {Polygon("band", {{40, width}, {60, width}, {60, 70}, {40, 70}})});
}

CorpusShape Square(const std::string& name, double x, double y, double side) {
  return Polygon(name, {{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}});
}

std::vector<IslandCorpusCase> NearKeepOutCases() {
  const CorpusShape plate = Rectangle(100, 60);
  std::vector<IslandCorpusCase> cases = {
      Case("rectangle_100_60", plate, {}),
      Case("rectangle_160_100", Rectangle(160, 100), {}),
      Case("rooms_joined_by_a_corridor", Polygon("corridor", CorridorCorners()), {}),
      Case("diamond_a_cutter_above_the_wall", plate,
           {Polygon("diamond", {{50, 6}, {60, 16}, {50, 26}, {40, 16}})}),
      Case("two_squares_a_cutter_apart", plate,
           {Square("left", 20, 20, 20), Square("right", 46, 20, 20)}),
      Case("square_a_hair_more_than_a_cutter_above_the_wall", plate,
           {Polygon("square", {{40, 6.0001}, {60, 6.0001}, {60, 26}, {40, 26}})}),
      Case("triangle_far_from_the_wall", plate,
           {Polygon("triangle", {{40, 20}, {60, 20}, {50, 40}})}),
      Case("thin_rectangle_far_from_the_wall", plate,
           {Polygon("thin", {{30, 29}, {70, 29}, {70, 31}, {30, 31}})}),
      Case("l_far_from_the_wall", plate,
           {Polygon("l", {{30, 20}, {60, 20}, {60, 26}, {36, 26}, {36, 45}, {30, 45}})}),
  };
  for (double gap : {6.0001, 6.06, 7.2}) {
    cases.push_back(Case(FormatText("round_island_%g_above_the_wall", gap), plate,
                         {Circle("round", 50, gap + 2.25, 2.25)}));
  }
  return cases;
}

}  // namespace

TEST(OffsetPocketPath, MovedInwardKeepsClearOfTheWallsAndCutsWhatTheMovedPocketCuts) {
  for (const IslandCorpusCase& c : NearKeepOutCases()) {
    for (PocketKind kind : kEveryPocketKind) {
      for (int turn : {1, 0}) {
        EXPECT_EQ(MovedPocketFaults(c, kind, turn, 0.5), "")
            << c.Name << " kind " << static_cast<int>(kind) << " turn " << turn;
      }
    }
  }
}

// The same at other distances: less than the allowance, and more than the step.
TEST(OffsetPocketPath, MovedByOtherDistancesKeepsTheSameRule) {
  for (const IslandCorpusCase& c : NearKeepOutCases()) {
    for (double d : {0.2, 1.5, 3.0}) {
      for (PocketKind kind : {PocketKind::Loop, PocketKind::Zigzag}) {
        EXPECT_EQ(MovedPocketFaults(c, kind, 1, d), "")
            << c.Name << " kind " << static_cast<int>(kind) << " distance " << d;
      }
    }
  }
}

namespace {

constexpr double kCutter = 6;
constexpr double kHair = 1e-4;

struct SlotCase {
  IslandCorpusCase Pocket;
  std::vector<double> Distances;  // into the pocket; negative: out of it
};

// Slots and strips a hair narrower than the cutter, as wide and a hair wider, moved in and out,
// the pocket they were built as given (a slot as wide as the cutter alone, one pass along its
// middle and back, does not tell on which side its walls are). A slot narrower than the cutter has
// no pocket, and a strip narrower than the cutter that its walls moved out would open holds no
// pass to move.
std::vector<SlotCase> SlotCases() {
  std::vector<SlotCase> cases;
  for (double width : {kCutter - kHair, kCutter, kCutter + kHair}) {
    cases.push_back({Strip(width), width < kCutter ? std::vector{0.5} : std::vector{0.5, -0.5}});
  }
  for (double width : {kCutter, kCutter + kHair}) {
    for (bool rounded : {true, false}) {
      cases.push_back({Case("", Slot(width, rounded), {}), std::vector{0.5, -0.5}});
      cases.back().Pocket.Name = cases.back().Pocket.Outer.Name;
    }
  }
  return cases;
}

}  // namespace

// Moved in, a slot or strip as wide as the cutter leaves no room for it; moved out, the cutter
// runs round the middle of the slot the distance to either side, cutting both walls along all
// its length and its ends as the slot with its walls moved out is cut: round or square.
TEST(OffsetPocketPath, SlotsAsWideAsTheCutterMoveAsThePocketWithItsWallsMoved) {
  for (const SlotCase& c : SlotCases()) {
    for (PocketKind kind : kEveryPocketKind) {
      for (int turn : {1, 0}) {
        for (double d : c.Distances) {
          EXPECT_EQ(MovedPocketFaults(c.Pocket, kind, turn, d), "")
              << c.Pocket.Name << " kind " << static_cast<int>(kind) << " turn " << turn
              << " distance " << d;
        }
      }
    }
  }
}

// The offset leaves no cut of a pocket's path moved where its cutter fits nowhere: a slot as wide
// as the cutter (whose path, one pass along its middle and back, does not tell which side is in)
// moved either way, a slot a hair wider moved in; moved out, the wider slot is cut, and so is a
// plate whose strip as wide as the cutter is moved in.
TEST(OffsetPocketPath, WhereTheCutterFitsNowhereNoCutIsLeft) {
  struct Row {
    IslandCorpusCase Pocket;
    double Distance;
    bool NoCut;
  };
  const std::vector<Row> rows = {
      {Case("slot", Slot(kCutter, true), {}), 0.5, true},
      {Case("slot", Slot(kCutter, true), {}), -0.5, true},
      {Case("square_slot", Slot(kCutter, false), {}), -0.5, true},
      {Case("wider_slot", Slot(kCutter + kHair, true), {}), 0.5, true},
      {Case("wider_slot", Slot(kCutter + kHair, true), {}), -0.5, false},
      {Strip(kCutter), 0.5, false},
  };
  for (const Row& row : rows) {
    for (int turn : {1, 0}) {
      PocketValues values = row.Pocket.Values;
      values.Turn = turn;
      values.Side = turn;
      TPlot pocket;
      ASSERT_TRUE(CasePocketPath(row.Pocket, PocketKind::Loop, values, pocket)) << row.Pocket.Name;
      TPlot moved;
      MakeOffsetPlot(pocket, moved, turn == 1, row.Distance, false, false, false);
      EXPECT_EQ(OffsetLeavesNoCut(pocket, moved), row.NoCut)
          << row.Pocket.Name << " turn " << turn << " distance " << row.Distance;
    }
  }
}

// A plate whose island across two walls leaves a part as wide as the cutter beside a wide one (so
// the pocket's turn is known), moved out: the cutter runs round the part's middle, its pass from
// (97, 3) to (97, 57), the distance away all round, cutting both its walls and both its ends.
TEST(OffsetPocketPath, APartAsWideAsTheCutterMovedOutIsCutAllRoundItsMiddle) {
  const IslandCorpusCase parts =
      Case("part_as_wide_as_the_cutter", Rectangle(100, 60),
           {Polygon("band", {{40, -10}, {100 - kCutter, -10}, {100 - kCutter, 70}, {40, 70}})});
  TrimLines round;
  round.Lines.Add(Straight(96.5, 3, 96.5, 57));
  round.Lines.Add(ArcElement(96.5, 57, 97.5, 57, 97, 57, 0.5, kClockwiseArc));
  round.Lines.Add(Straight(97.5, 57, 97.5, 3));
  round.Lines.Add(ArcElement(97.5, 3, 96.5, 3, 97, 3, 0.5, kClockwiseArc));
  for (PocketKind kind : {PocketKind::Contour, PocketKind::Loop, PocketKind::Zigzag}) {
    for (int turn : {1, 0}) {
      PocketValues values = parts.Values;
      values.Turn = turn;
      values.Side = turn;
      TPlot pocket;
      ASSERT_TRUE(CasePocketPath(parts, kind, values, pocket));
      TPlot moved;
      MakeOffsetPlot(pocket, moved, turn == 1, -0.5, false, false, false);
      const TrimLines feeds = FeedMoves(moved.Path);
      const ContourShapes cuts({&feeds});
      for (int i = 0; i < round.Lines.Count; ++i) {
        for (const LPoint& p : ElementSamples(round.Lines.Data[i], 20)) {
          EXPECT_LT(cuts.DistanceTo(p), 1e-6) << "kind " << static_cast<int>(kind) << " turn "
                                              << turn << " at " << p.x << ", " << p.y;
        }
      }
    }
  }
}

// The path of a pocket outside its contour (a plate's), moved without being told which side is
// into the pocket: its last pass, which lies outside its finishing ring, tells. Moved into the
// pocket or towards the plate, by less and more than the cutter radius, every cut keeps exactly
// the clearance of the pocket moved (MovePocketBounds), and both its rings are moved: none is left
// out.
TEST(OffsetPocketPath, APocketOutsideItsContourMovesAsThatPocket) {
  const IslandCorpusCase plate = Case("plate", Rectangle(80, 50), {});
  const double r = plate.Values.Diameter / 2;
  for (int turn : {1, 0}) {
    PocketValues values = plate.Values;
    values.Turn = turn;
    values.Side = 1 - turn;
    TPlot pocket;
    PocketBounds bounds;
    ASSERT_TRUE(CasePocketPath(plate, PocketKind::Contour, values, pocket, nullptr, &bounds));
    for (double d : {0.5, -0.5, 7.0, -7.0}) {
      const std::string context = FormatText("turn %d distance %g", turn, d);
      const bool left = values.Side == 1;
      TPlot moved;
      MakeOffsetPlot(pocket, moved, left, d, false, false, false);
      const MovedBounds keep = MovePocketBounds(bounds, OffsetSide(left, d), std::fabs(d));
      EXPECT_TRUE(CutsTooNear(keep.Region, keep.Clearance, moved.Path).empty()) << context;
      EXPECT_FALSE(CutsTooNear(keep.Region, keep.Clearance + 0.01, moved.Path).empty()) << context;
      const TrimLines feeds = FeedMoves(moved.Path);
      const ContourShapes cuts({&feeds});
      for (double ring : {r, r + values.Allowance}) {
        EXPECT_LT(cuts.DistanceTo(Pt(40, -ring - d)), 1e-6) << context << " ring " << ring;
      }
    }
  }
}

// A zigzag whose rows are more than half the cutter apart, each row moved to its own side, leaves
// ribs where rows that run opposite ways move apart; moved out, its last pass moves away from the
// rows. Moved in and out, at steps from half the cutter to 0.9 of it and every scan direction, a
// rectangle and a square round two islands leave no more than the same pockets with their walls
// moved.
TEST(OffsetPocketPath, ZigzagsMovedLeaveNoRibsBetweenTheirRows) {
  const std::vector<IslandCorpusCase> cases = {
      Case("rectangle_100_60", Rectangle(100, 60), {}),
      Case("square_with_two_islands", Rectangle(60, 60),
           {Circle("round", 18, 40, 8), Square("square", 35, 10, 15)}),
  };
  for (IslandCorpusCase c : cases) {
    for (double part : {0.5, 0.7, 0.9}) {
      for (int direction = 0; direction <= 5; ++direction) {
        c.Values.Step = kCutter * part;
        c.Values.PathDirection = direction;
        for (double d : {0.5, 1.5, -1.5}) {
          EXPECT_EQ(MovedPocketFaults(c, PocketKind::Zigzag, 1, d), "")
              << c.Name << " step " << c.Values.Step << " direction " << direction << " distance "
              << d;
        }
      }
    }
  }
}

// A pocket whose path is long enough for the offset to move its rings on all the machine's cores
// (a round pocket of radius 140 drawn as 200 lines about a round island, some 9,000 elements)
// keeps the same rule moved in and out, and is moved the same each time.
TEST(OffsetPocketPath, ALongPathMovedOnAllCoresKeepsTheSameRule) {
  std::vector<std::pair<double, double>> corners;
  constexpr int kLines = 200;
  for (int i = 0; i < kLines; ++i) {
    const double a = 2 * std::numbers::pi * i / kLines;
    corners.emplace_back(140 * std::cos(a), 140 * std::sin(a));
  }
  const IslandCorpusCase c =
      Case("round_of_200_lines", Polygon("round", corners), {Circle("island", 0, 0, 5)});
  TPlot pocket;
  PocketBounds bounds;
  ASSERT_TRUE(CasePocketPath(c, PocketKind::Loop, c.Values, pocket, nullptr, &bounds));
  ASSERT_GE(pocket.Path.Lines.Count, 8192);
  for (const double d : {0.5, -0.5}) {
    EXPECT_EQ(MovedPocketFaults(c, PocketKind::Loop, 1, d), "") << "moved " << d;
    TPlot first;
    TPlot second;
    MakeOffsetPlot(pocket, first, true, d, false, false, false, &bounds);
    MakeOffsetPlot(pocket, second, true, d, false, false, false, &bounds);
    ASSERT_EQ(first.Path.Lines.Count, second.Path.Lines.Count) << "moved " << d;
    for (int k = 0; k < first.Path.Lines.Count; ++k) {
      const TRIMLINE& a = first.Path.Lines.Data[k];
      const TRIMLINE& b = second.Path.Lines.Data[k];
      ASSERT_TRUE(SamePoint(a.Start, b.Start) && SamePoint(a.End, b.End) && a.G == b.G &&
                  a.ZMove == b.ZMove)
          << "moved " << d << ", element " << k;
    }
  }
}
