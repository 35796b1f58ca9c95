// The programs of the paths the tab generates, the offset path, the trochoid groove and the
// rounded free-hand path, cut at the pass depth and move in the air, in every form of depth
// passes.
#include "plotting/generated_paths.h"

#include <gtest/gtest.h>

#include <string>

#include "depth_rules_check.h"
#include "drawing_fixtures.h"
#include "path/depth_actions.h"
#include "plotting/ara_path.h"
#include "test_support/temp_folder.h"

namespace {

// Passes from 2 down by 3 to -5.
void UseDepths(TPlot& plot) {
  TTOOLAT& tool = plot.Drilling.Steps.Data[0];
  tool.R = 2;
  tool.Q = 3;
  tool.Z = -5;
}

TRIMLINE Rapid(double x1, double y1, double x2, double y2) {
  TRIMLINE e = Straight(x1, y1, x2, y2);
  e.G = kRapidMotion;
  return e;
}

// Two runs of cuts, a corner arc in the first, with a rapid move between them.
void AddTwoRuns(TPlot& plot) {
  plot.AddTrimLine(Straight(0, 0, 30, 0));
  plot.AddTrimLine(ArcElement(30, 0, 40, 10, 30, 10, 10, kCounterClockwiseArc));
  plot.AddTrimLine(Straight(40, 10, 40, 30));
  plot.AddTrimLine(Rapid(40, 30, 60, 30));
  plot.AddTrimLine(Straight(60, 30, 80, 30));
}

class GeneratedPaths : public testing::Test {
 protected:
  GeneratedPaths() {
    Stock.StarPoint = Pt(-10, -10);
    Now.StarPoint = Pt(-10, -10);
    UseDepths(Now);
  }

  TempFolder Folder;
  TPlot Stock;
  TPlot Offset;
  TPlot Now;
};

}  // namespace

TEST_F(GeneratedPaths, TheOffsetPathOfAPathWithoutDepthActionsEntersAndLeavesTheWork) {
  AddTwoRuns(Stock);
  for (bool left : {true, false}) {
    BuildOffsetPath(Stock, Offset, left, 2, false, false, false);
    Offset.Drilling.Steps.Assign(Now.Drilling.Steps);
    EXPECT_EQ(Offset.Mode, PlotModeTrim);
    ASSERT_GT(Offset.Path.Lines.Count, 0);
    EXPECT_STREQ(Offset.Path.Lines.Data[0].Label, kStartToPath);
    EXPECT_EQ(DepthFaultsInEveryForm(Offset, Folder.File("offset.nc")), "") << left;
  }
  // The stock is left as it was.
  EXPECT_FALSE(HasDepthActions(Stock.Path.Lines));
}

// A path marked by hand keeps its own marks in the offset path.
TEST_F(GeneratedPaths, TheOffsetPathOfAMarkedPathCarriesItsMarks) {
  Stock.AddTrimLine(Rapid(-10, -10, 0, 0));
  Stock.AddTrimLine(Straight(0, 0, 30, 0));
  Stock.AddTrimLine(Straight(30, 0, 30, 20));
  Stock.Path.Lines.Data[0].ZMove = kDepthPlunge;
  Stock.Path.Lines.Data[2].ZMove = kDepthToInitialHeight;
  BuildOffsetPath(Stock, Offset, true, 2, false, false, false);
  Offset.Drilling.Steps.Assign(Now.Drilling.Steps);
  ASSERT_EQ(Offset.Path.Lines.Count, 3);
  EXPECT_EQ(Offset.Path.Lines.Data[0].ZMove, kDepthPlunge);
  EXPECT_EQ(Offset.Path.Lines.Data[1].ZMove, kDepthNone);
  EXPECT_EQ(Offset.Path.Lines.Data[2].ZMove, kDepthToInitialHeight);
  EXPECT_EQ(DepthFaultsInEveryForm(Offset, Folder.File("offset.nc")), "");
}

TEST_F(GeneratedPaths, TheTrochoidGrooveEntersAndLeavesTheWorkForEitherPattern) {
  TrimLines source;
  source.Lines.Add(Straight(0, 0, 20, 0));
  source.Lines.Add(ArcElement(20, 0, 30, 10, 20, 10, 10, kCounterClockwiseArc));
  for (int pattern : {0, 1}) {
    Now.Path.Lines.Clear();
    Now.Mode = PlotModeGeometry;
    ASSERT_TRUE(BuildTrochoidPath(Now, source, 3, 2, pattern));
    EXPECT_EQ(Now.Mode, PlotModeTrim);
    const TRIMLINE& entry = Now.Path.Lines.Data[0];
    EXPECT_STREQ(entry.Label, kStartToPath);
    EXPECT_EQ(entry.Start.x, -10);
    EXPECT_EQ(entry.End.x, 0);
    EXPECT_EQ(entry.End.y, 0);
    EXPECT_EQ(DepthFaultsInEveryForm(Now, Folder.File("groove.nc")), "") << pattern;
  }
}

TEST_F(GeneratedPaths, ARefusedTrochoidLeavesThePathAsItWas) {
  TrimLines source;
  source.Lines.Add(Straight(0, 0, 20, 0));
  Now.AddTrimLine(Straight(5, 5, 6, 6));
  std::string reason;
  EXPECT_FALSE(BuildTrochoidPath(Now, source, 3, 0, 1, &reason));
  EXPECT_NE(reason, "");
  ASSERT_EQ(Now.Path.Lines.Count, 1);
  EXPECT_EQ(Now.Path.Lines.Data[0].End.x, 6);
}

// The rounded free-hand path has no depth actions of its own: its program gets them.
TEST_F(GeneratedPaths, TheRoundedFreeHandPathEntersAndLeavesTheWork) {
  PathListAdditions lists;
  for (auto [x, y] : {std::pair{0.0, 0.0}, {30.0, 0.0}, {30.0, 20.0}, {0.0, 20.0}}) {
    AppendAraPoint(Now, Pt(x, y), lists);
  }
  ASSERT_TRUE(AraRoundBuild(Now, 3));
  ASSERT_EQ(Now.Mode, PlotModeAraR);
  EXPECT_EQ(DepthFaultsInEveryForm(Now, Folder.File("arar.nc")), "");
  Now.Mode = PlotModeAra;
  EXPECT_EQ(DepthFaultsInEveryForm(Now, Folder.File("ara.nc")), "");
}
