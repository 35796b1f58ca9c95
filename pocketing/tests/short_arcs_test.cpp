// A pocket's path and an offset path hold no arc shorter than a program's resolution: a link round
// a corridor's corner by 2.7e-7, or an offset arc about a corner a ten-thousandth long, is a
// straight piece between the same ends.
#include <gtest/gtest.h>

#include <string>

#include "path/arc_resolution.h"
#include "pocket_corpus.h"
#include "pocketing/offset_plot.h"

namespace {

// The first arc of the path shorter than the resolution, -1 when none is.
int FirstShortArc(const TrimLines& path) {
  for (int i = 0; i < path.Lines.Count; ++i) {
    if (IsShorterThanResolution(path.Lines.Data[i])) {
      return i;
    }
  }
  return -1;
}

TEST(ShortArcs, PocketAndOffsetPathsRunStraightWhereAnArcWouldBeShorterThanTheResolution) {
  // The zigzag of two rooms joined by a corridor 7 wide, its lines upright from the right.
  const CorpusShape rooms = CorridorCorpus().back();
  TPlot pocket;
  ASSERT_TRUE(
      ShapePocketPath(rooms, 0, true, PocketKind::Zigzag, ShapeValues(rooms, 1, 1, 3), pocket));
  EXPECT_EQ(FirstShortArc(pocket.Path), -1) << "zigzag";
  // The ring pocket of a hub whose corridor is a ten-thousandth wider than the cutter, moved 3
  // into the pocket.
  IslandCorpusCase hub{"", HubWithCorridor(6.0001, 105), {}, CutterValues()};
  hub.Values.Diameter = 6;
  hub.Values.Allowance = 0.25;
  hub.Values.Step = 3;
  TPlot rings;
  ASSERT_TRUE(CasePocketPath(hub, PocketKind::Loop, hub.Values, rings));
  TPlot moved;
  MakeOffsetPlot(rings, moved, true, 3, false, false, false);
  EXPECT_EQ(FirstShortArc(moved.Path), -1) << "offset path";
}

}  // namespace
