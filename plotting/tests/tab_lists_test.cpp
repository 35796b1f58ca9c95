// The rows of the path tab's lists, its tool choice and its start-point tools.
#include "plotting/tab_lists.h"

#include <gtest/gtest.h>

#include "drawing_fixtures.h"

namespace {

class TabLists : public testing::Test {
 protected:
  TabLists() {
    // The drawing holds p0, p1 and circle c0; the path holds p1, which is also in the drawing, and
    // "free", which is not, and one labelled block.
    AddPoint(Cal, 0, 0, "p0");
    AddPoint(Cal, 1, 0, "p1");
    AddCircle(Cal, 5, 5, 1, "c0");
    Plot.Points.Add(Pt(1, 0, "p1"));
    Plot.Points.Add(Pt(9, 9, "free"));
    TRIMLINE block = Straight(0, 0, 1, 0);
    CopyField(block.Label, "G1Start,p1");
    Plot.Path.Lines.Add(block);
  }

  TCal Cal;
  TPlot Plot;
};

TEST_F(TabLists, RowsOfTheThreeLists) {
  Plot.Mode = PlotModeTrim;
  // In Trim mode with false, the object rows are the two points only, and p1 stays unchecked
  // although it is a path point.
  const PathTabLists lists = BuildPathTabLists(Cal, Plot, false);
  ASSERT_EQ(lists.Objects.size(), 2u);
  EXPECT_EQ(lists.Objects[1].Name, "p1");
  EXPECT_EQ(lists.Objects[1].Kind, kPointCode);
  EXPECT_EQ(lists.Objects[1].Index, 1);
  EXPECT_FALSE(lists.Objects[1].Checked);
  // The path's point names in path order, the one missing from the drawing included.
  EXPECT_EQ(lists.PathPoints, (std::vector<std::string>{"p1", "free"}));
  EXPECT_EQ(lists.BlockLabels, std::vector<std::string>{"G1Start,p1"});
}

TEST_F(TabLists, CirclesFollowThePointsAndPathPointsAreCheckedInGeometryMode) {
  Plot.Mode = PlotModeGeometry;
  // In Geometry mode with true, the circle follows the two points; its Index counts within the
  // circles.
  const PathTabLists lists = BuildPathTabLists(Cal, Plot, true);
  ASSERT_EQ(lists.Objects.size(), 3u);
  EXPECT_EQ(lists.Objects[2].Name, "c0");
  EXPECT_EQ(lists.Objects[2].Kind, kCircleCode);
  EXPECT_EQ(lists.Objects[2].Index, 0);
  EXPECT_FALSE(lists.Objects[0].Checked);
  // p1 is checked because it is a path point; p0 is not.
  EXPECT_TRUE(lists.Objects[1].Checked);
}

THOLE Machining(const char* name, std::initializer_list<const char*> codes) {
  // A machining whose drilling carries the name and one step per code, in order.
  THOLE hole;
  hole.Drilling.Name = name;
  for (const char* code : codes) {
    TTOOLAT step;
    step.Code = code;
    hole.Drilling.Steps.Add(step);
  }
  return hole;
}

TEST(ToolChoice, OnlyMachiningsWhoseFirstStepMillsExactly) {
  WORK work;
  for (const THOLE& hole :
       {Machining("a", {"MILL"}), Machining("b", {"mill"}), Machining("c", {"MILL "}),
        Machining("d", {}), Machining("e", {"G81", "MILL"}), Machining("f", {"MILL", "G81"})}) {
    work.Holes.Items.Add(hole);
  }
  // Only "a" (0) and "f" (5) start with exactly "MILL": lower case, a trailing space, no steps and
  // a later MILL step are all left out.
  EXPECT_EQ(MillingMachinings(work), (std::vector<int>{0, 5}));
}

TEST(ToolChoice, AsManyMachiningsAsTheJobHolds) {
  WORK work;
  for (int i = 0; i < 250; ++i) {
    work.Holes.Items.Add(Machining("m", {"MILL"}));
  }
  const std::vector<int> milling = MillingMachinings(work);
  // All 250 are listed, the last at index 249.
  ASSERT_EQ(milling.size(), 250u);
  EXPECT_EQ(milling.back(), 249);
}

TEST(StartTools, OnePathPointEnablesThemAndALineUnderItTheAlongLineTool) {
  TCal cal;
  AddSegment(cal, 0, 0, 10, 0, "s");
  TPlot plot;
  EXPECT_FALSE(StartToolsState(cal, plot).Enabled);
  plot.Points.Add(Pt(4, 0, "a"));
  EXPECT_TRUE(StartToolsState(cal, plot).Enabled);
  EXPECT_TRUE(StartToolsState(cal, plot).AlongLine);
  // 0.01 off the segment still enables the tools but not the along-line tool.
  plot.Points.Data[0].y = 0.01;
  EXPECT_TRUE(StartToolsState(cal, plot).Enabled);
  EXPECT_FALSE(StartToolsState(cal, plot).AlongLine);
  plot.Points.Add(Pt(5, 0, "b"));
  // A second path point disables both.
  EXPECT_FALSE(StartToolsState(cal, plot).Enabled);
  EXPECT_FALSE(StartToolsState(cal, plot).AlongLine);
}

}  // namespace
