// Pockets with room for their cutter, built by the pocket command wherever the cutter fits, at the
// origin and far from it: where an island closes a corridor as wide as the cutter, the pass along
// it ends at the island and the cutter lifts where no way inside leads on.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "depth_order.h"
#include "drawing_fixtures.h"
#include "platform/number_text.h"
#include "plotting/pocket_command.h"
#include "pocket_corpus.h"
#include "pocket_path_checks.h"
#include "pocketing/zigzag_rough.h"

namespace {

struct Variant {
  PocketKind Kind;
  int Turn;
  int Side;
  int Direction;  // of the zigzag, else -1
};

// The kind with either turn, its offsets into the pocket, or also out of it (side other than turn).
std::vector<Variant> Turns(PocketKind kind, bool eitherSide = false) {
  std::vector<Variant> variants;
  for (int turn : {1, 0}) {
    for (int side : {1, 0}) {
      if (side == turn || eitherSide) {
        variants.push_back({kind, turn, side, -1});
      }
    }
  }
  return variants;
}

// Zigzags with either turn in every scan direction.
std::vector<Variant> Zigzags() {
  std::vector<Variant> variants;
  for (int turn : {1, 0}) {
    for (int direction = 0; direction < kZigzagDirections; ++direction) {
      variants.push_back({PocketKind::Zigzag, turn, turn, direction});
    }
  }
  return variants;
}

std::vector<Variant> Joined(std::vector<std::vector<Variant>> lists) {
  std::vector<Variant> all;
  for (const std::vector<Variant>& list : lists) {
    all.insert(all.end(), list.begin(), list.end());
  }
  return all;
}

struct Row {
  IslandCorpusCase Case;
  std::vector<Variant> Variants;
  PocketLastMove LastMove = PocketLastMove::AsBuilt;
  // Where the pass along a corridor as wide as the cutter ends at an island's offset.
  std::vector<std::pair<double, double>> PassEnds;
  // The island cuts the pocket into parts that no way inside joins: the cutter lifts.
  bool Lifts = false;
};

bool PassesThrough(const TrimLines& path, double x, double y) {
  const LPoint p = Pt(x, y);
  for (int i = 0; i < path.Lines.Count; ++i) {
    const TRIMLINE& e = path.Lines.Data[i];
    if (e.G != kRapidMotion && (std::hypot(e.End.x - p.x, e.End.y - p.y) < 1e-6 ||
                                std::hypot(e.Start.x - p.x, e.Start.y - p.y) < 1e-6)) {
      return true;
    }
  }
  return false;
}

bool LiftsAfterTheEntry(const TrimLines& path) {
  for (int i = 1; i < path.Lines.Count; ++i) {
    if (path.Lines.Data[i].G == kRapidMotion) {
      return true;
    }
  }
  return false;
}

}  // namespace

// Every case has thousands of square millimetres of room for its cutter: every kind asked is built
// (the pocket command's guard holds every cut, the links and the way back included, in the pocket
// and the cutter radius from its walls and islands), its feed moves stay in the pocket, and so it
// is moved by 1e5 and 1e6 (100 m and 1 km), where touching is told as at the origin.
TEST(PocketRoomForTheCutter, BuiltAndGuardedWhereverTheCutterFitsAtEveryMove) {
  const double strip = 6.35;
  // The corridor's pass meets the rectangle's offset on the arcs of radius 2.275 about its lower
  // corners, 1 below them.
  const double beside = std::sqrt(2.275 * 2.275 - 1);
  const Row rows[] = {
      {ObroundIslandsOneAboveTheOther(),
       Joined({Turns(PocketKind::Contour, true), Turns(PocketKind::Island, true),
               Turns(PocketKind::Loop, true), Zigzags()}),
       PocketLastMove::AsBuilt,
       {},
       false},
      // The pass along the corridor (y 3.2) meets the island's offset (R 10 about (8, 11)).
      {RoomsWithAnIslandAcrossTheCorridor(),
       Turns(PocketKind::Contour),
       PocketLastMove::ReturnToStart,
       {{8 + std::sqrt(100 - 7.8 * 7.8), 3.2}},
       true},
      {CorridorWithARectangleAcrossIt(),
       Turns(PocketKind::Loop),
       PocketLastMove::ReturnToStart,
       {{65 - beside, 30}, {75 + beside, 30}},
       true},
      {StripClosedByIslands(strip),
       Turns(PocketKind::Island),
       PocketLastMove::ReturnToStart,
       {{70 - strip / 2, 50 + strip / 2}, {80 + strip / 2, 50 + strip / 2}},
       true},
      {CircleWithFourOverlappingIslands(),
       Turns(PocketKind::Contour),
       PocketLastMove::AsBuilt,
       {},
       true},
      {TurnedPlateWithASquareNearAWall(),
       Turns(PocketKind::Loop),
       PocketLastMove::AsBuilt,
       {},
       false},
  };
  for (const Row& row : rows) {
    for (double move : {0.0, 1e5, 1e6}) {
      const IslandCorpusCase c = MovedCase(row.Case, move, move);
      for (const Variant& v : row.Variants) {
        SCOPED_TRACE(FormatText("%s moved %g kind %d turn %d side %d direction %d", c.Name.c_str(),
                                move, static_cast<int>(v.Kind), v.Turn, v.Side, v.Direction));
        TCal cal;
        TPocketPass pass;
        pass.Cal = &cal;
        const IEdgeRoots loops = AddCaseLoops(cal, c, 0, true);
        PocketRequest request;
        request.Kind = v.Kind;
        request.Values = c.Values;
        request.Values.Turn = v.Turn;
        request.Values.Side = v.Side;
        request.Values.PathDirection = v.Direction;
        request.LastMove = row.LastMove;
        TPlot plot;
        plot.StarPoint = Pt(move - 100, move - 100);
        PocketGuardNotes notes;
        const PocketRefusal why = BuildPocketPath(pass, loops, request, plot, &notes);
        if (!PocketBuilt(why)) {
          ADD_FAILURE() << "refused " << static_cast<int>(why);
          continue;
        }
        EXPECT_TRUE(IsPocketPath(notes.Built, plot.Path.Lines));
        ExpectFeedsInThePocket(plot.Path, c);
        EXPECT_EQ(DepthOrderFault(plot.Path.Lines), "");
        const TrimLines& path = plot.Path;
        if (row.LastMove == PocketLastMove::ReturnToStart) {
          const TRIMLINE& last = path.Lines.Data[path.Lines.Count - 1];
          EXPECT_STREQ(last.Label, kReturnPocketTop);
          EXPECT_TRUE(SamePoint(last.End, path.Lines.Data[0].End));
        }
        for (const auto& [x, y] : row.PassEnds) {
          EXPECT_TRUE(PassesThrough(path, x + move, y + move))
              << "no pass ends at " << x << ", " << y;
        }
        if (row.Lifts) {
          EXPECT_TRUE(LiftsAfterTheEntry(path));
        }
      }
    }
  }
}
