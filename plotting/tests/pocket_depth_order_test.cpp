// Every pocket the command builds, and the offset path of its path moved in and out, run their
// cuts with the tool in the work and their rapid moves with the tool in the air, whatever the
// kind, the first and the last move.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "depth_order.h"
#include "platform/number_text.h"
#include "pocket_corpus.h"
#include "pocket_fixture.h"
#include "pocketing/offset_plot.h"

namespace {

constexpr PocketFirstMove kFirstMoves[] = {PocketFirstMove::AsBuilt, PocketFirstMove::PlungeAtStart,
                                           PocketFirstMove::RampAlongFirstCut};
constexpr PocketLastMove kLastMoves[] = {PocketLastMove::AsBuilt, PocketLastMove::ReturnToStart,
                                         PocketLastMove::Lift};

// A pocket with its loops picked and the values to cut it with.
struct DepthCase {
  std::string Name;
  IslandCorpusCase Pocket;
  std::vector<PocketKind> Kinds = {std::begin(kEveryPocketKind), std::end(kEveryPocketKind)};
  std::vector<int> Directions = {0};  // the zigzag's scan codes
};

void PrintTo(const DepthCase& c, std::ostream* os) {
  *os << c.Name;
}

// The first fault of the pocket of the case built with the moves (DepthOrderFault), then of its
// path moved 0.5 into the pocket and out of it, as the tab moves the pocket it built; "" when
// none. A pocket that is refused has none.
std::string DepthFaults(const DepthCase& c, PocketKind kind, int direction, PocketFirstMove first,
                        PocketLastMove last) {
  TCal cal;
  TPocketPass pass;
  pass.Cal = &cal;
  const IEdgeRoots loops = AddCaseLoops(cal, c.Pocket, 0, true);
  PocketRequest request;
  request.Kind = kind;
  request.Values = c.Pocket.Values;
  request.Values.PathDirection = kind == PocketKind::Zigzag ? direction : -1;
  request.FirstMove = first;
  request.LastMove = last;
  TPlot plot;
  plot.StarPoint = Pt(-10, -10);
  PocketGuardNotes notes;
  if (!PocketBuilt(BuildPocketPath(pass, loops, request, plot, &notes))) {
    return "";
  }
  std::string fault = DepthOrderFault(plot.Path.Lines);
  for (const bool in : {true, false}) {
    if (!fault.empty()) {
      break;
    }
    TPlot moved;
    MakeOffsetPlot(plot, moved, in == (request.Values.Side != 0), 0.5, false, false, false,
                   &notes.Built.Bounds);
    fault = DepthOrderFault(moved.Path.Lines);
    if (!fault.empty()) {
      fault = (in ? "moved in: " : "moved out: ") + fault;
    }
  }
  return fault;
}

void ExpectDepthOrderKept(const DepthCase& c) {
  for (PocketKind kind : c.Kinds) {
    for (int direction : c.Directions) {
      for (PocketFirstMove first : kFirstMoves) {
        for (PocketLastMove last : kLastMoves) {
          EXPECT_EQ(DepthFaults(c, kind, direction, first, last), "")
              << c.Name
              << FormatText(" kind %d direction %d first move %d last move %d",
                            static_cast<int>(kind), direction, static_cast<int>(first),
                            static_cast<int>(last));
        }
      }
    }
  }
}

IslandCorpusCase WithValues(const std::string& name, CorpusShape outer,
                            std::vector<CorpusShape> islands, double diameter, double allowance,
                            double step) {
  IslandCorpusCase c{name, std::move(outer), std::move(islands), CutterValues()};
  c.Values.Diameter = diameter;
  c.Values.Allowance = allowance;
  c.Values.Step = step;
  return c;
}

// Pockets where the offset path lost the order of its depth actions at its lifts and at the ramp,
// and where the ramp along the first cut took the retract of a lift away: a box with an island one
// cutter from two walls (zigzags round it, every scan code), two rooms joined by a corridor as
// wide as the cutter, a square with a round island touching its walls cut with a small cutter, an
// L whose arm is as wide as the cutter, and rooms joined by a corridor of 16.8 cut by zigzags of a
// small step.
std::vector<DepthCase> FoundCases() {
  std::vector<DepthCase> cases;
  cases.push_back(
      {"box_with_an_island_a_cutter_from_two_walls",
       WithValues("", Polygon("box", {{0, 0}, {170, 0}, {170, 110}, {0, 110}}),
                  {Polygon("island", {{132.3, 78.3}, {157.3, 78.3}, {157.3, 97.3}, {132.3, 97.3}})},
                  12.7, 0.2, 6.35),
       {PocketKind::Zigzag, PocketKind::Island},
       {0, 1, 2, 3, 4, 5}});
  cases.push_back({"rooms_of_40_joined_by_a_corridor_as_wide_as_the_cutter",
                   WithValues("", Dumbbell("rooms", 6), {}, 6, 0.2, 3),
                   {PocketKind::Zigzag, PocketKind::Loop},
                   {3}});
  cases.push_back({"square_of_5_with_a_round_island_touching_its_walls",
                   WithValues("", Polygon("square", {{0, 0}, {5, 0}, {5, 5}, {0, 5}}),
                              {Circle("island", 2.5, 2.5, 2.5)}, 0.05, 0.2, 0.025),
                   {PocketKind::Island}});
  cases.push_back(
      {"l_whose_arm_is_as_wide_as_the_cutter",
       WithValues("",
                  Polygon("l", {{0, 0}, {60, 0}, {60, 11.6}, {11.6, 11.6}, {11.6, 60}, {0, 60}}),
                  {}, 11.6, 1.6, 5.8),
       {PocketKind::Contour, PocketKind::Loop}});
  cases.push_back({"rooms_joined_by_a_corridor_of_16_8_zigzag_step_0_84",
                   WithValues("", TwoRooms(16.8), {}, 16.8, 0.2, 0.84),
                   {PocketKind::Zigzag},
                   {0, 1, 2, 3, 4, 5}});
  return cases;
}

class FoundDepthOrder : public testing::TestWithParam<DepthCase> {};

std::vector<DepthCase> CorpusCases() {
  std::vector<DepthCase> cases;
  const auto add = [&](const IslandCorpusCase& c) { cases.push_back({c.Name, c}); };
  for (const CorpusShape& shape : PocketCorpus()) {
    add({shape.Name, shape, {}, ShapeValues(shape)});
  }
  for (const CorpusShape& shape : CorridorCorpus()) {
    add({shape.Name, shape, {}, ShapeValues(shape)});
  }
  for (const IslandCorpusCase& c :
       {RoomsWithAnIslandAcrossTheCorridor(), CorridorWithARectangleAcrossIt(),
        StripClosedByIslands(6.35), ObroundIslandsOneAboveTheOther()}) {
    add(c);
  }
  for (const auto& corpus : {IslandCorpus(), NearWallIslandCorpus(), CrossingIslandCorpus()}) {
    for (const IslandCorpusCase& c : corpus) {
      add(c);
    }
  }
  return cases;
}

class CorpusDepthOrder : public testing::TestWithParam<DepthCase> {};

// The case's name with what a test name cannot hold made "_".
std::string NameOf(const testing::TestParamInfo<DepthCase>& info) {
  std::string name = info.param.Name;
  for (char& c : name) {
    c = std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '_';
  }
  return name;
}

}  // namespace

TEST_P(FoundDepthOrder, CutsRunInTheWorkAndRapidMovesInTheAir) {
  ExpectDepthOrderKept(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Pockets, FoundDepthOrder, testing::ValuesIn(FoundCases()), NameOf);

TEST_P(CorpusDepthOrder, CutsRunInTheWorkAndRapidMovesInTheAir) {
  ExpectDepthOrderKept(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Corpus, CorpusDepthOrder, testing::ValuesIn(CorpusCases()), NameOf);
