// Pockets whose islands cross the wall, built by the pocket command with the way back to the
// pocket's start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "depth_order.h"
#include "drawing_fixtures.h"
#include "pass_checks.h"
#include "plotting/pocket_command.h"
#include "pocket_corpus.h"
#include "pocket_path_checks.h"

namespace {

struct KindRow {
  PocketKind Kind;
  int Direction;  // of the zigzag, else -1
};

const std::vector<KindRow> kEveryKind = {
    {PocketKind::Contour, -1}, {PocketKind::Loop, -1},  {PocketKind::Island, -1},
    {PocketKind::Zigzag, 0},   {PocketKind::Zigzag, 1}, {PocketKind::Zigzag, 2},
    {PocketKind::Zigzag, 3},   {PocketKind::Zigzag, 4}, {PocketKind::Zigzag, 5}};

}  // namespace

// Every feed move (the passes, the links between them and the way back) stays in the outer
// contour less the islands and keeps the cutter radius from walls and islands; where no way inside
// leads back to the start (the islands close the strip off), the cutter lifts and goes back over
// the work.
TEST(PocketWayRoundIslands, FeedsStayInThePocketAndTheCutterLiftsWhereNoWayIsInside) {
  const struct {
    IslandCorpusCase c;
    std::vector<KindRow> kinds;
    bool wayBackLifts;
  } cases[] = {
      {StripClosedByIslands(), kEveryKind, true},
      {CircleWithARectangleAcrossItsEdge(), {{PocketKind::Contour, -1}}, false},
      {CircleWithATriangleAndACircleOverIt(), kEveryKind, false},
  };
  for (const auto& row : cases) {
    for (const KindRow& k : row.kinds) {
      SCOPED_TRACE(row.c.Name + " kind " + std::to_string(static_cast<int>(k.Kind)) + " " +
                   std::to_string(k.Direction));
      TCal cal;
      TPocketPass pass;
      pass.Cal = &cal;
      const IEdgeRoots loops = AddCaseLoops(cal, row.c, 0, true);
      PocketRequest request;
      request.Kind = k.Kind;
      request.Values = row.c.Values;
      request.Values.PathDirection = k.Direction;
      request.LastMove = PocketLastMove::ReturnToStart;
      TPlot plot;
      plot.StarPoint = Pt(-100, -100);
      ASSERT_TRUE(PocketBuilt(BuildPocketPath(pass, loops, request, plot)));
      const TrimLines& path = plot.Path;
      const TRIMLINE& last = path.Lines.Data[path.Lines.Count - 1];
      EXPECT_STREQ(last.Label, kReturnPocketTop);
      EXPECT_TRUE(SamePoint(last.End, path.Lines.Data[0].End));
      EXPECT_EQ(ChainGap(path, false), "");
      EXPECT_EQ(last.G == kRapidMotion, row.wayBackLifts);
      ExpectFeedsInThePocket(path, row.c);
      EXPECT_EQ(DepthOrderFault(path.Lines), "");
    }
  }
}
