// Labels and marks of Trim-mode blocks, and what a pick appends to the path and its lists.
#include "plotting/trim_building.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawing_fixtures.h"

namespace {

TEST(TrimBuilding, BaseLabels) {
  const LPoint a = Pt(0, 0, "point3");
  const LPoint b = Pt(1, 0, "point4");
  // Without a previous point the label starts with "Start".
  EXPECT_EQ(BaseLabel(nullptr, b), "Start,point4");
  EXPECT_EQ(BaseLabel(&a, b), "point3,point4");
}

TEST(TrimBuilding, MarksAndLabels) {
  struct Case {
    int g;
    BlockMarks marks;
    const char* label;
    // g is the block's code before marking; code, zMove and offset are what it must hold after.
    int code, zMove, offset;
  };
  const Case cases[] = {
      {1, {}, "G1point3,point4", 1, kDepthNone, 0},
      {3, {.Rapid = true}, "G0point3,point4", 0, kDepthNone, 0},
      {1, {.ZMove = true}, "G1point3,point4+ZM", 1, kDepthToggle, 0},
      {1, {.ZMove = true, .HeldKey = 2}, "G1point3,point4+ZM", 1, kDepthToInitialHeight, 0},
      {1, {.ZMove = true, .HeldKey = 3}, "G1point3,point4+ZM", 1, kDepthPlunge, 0},
      {1, {.ZMove = true, .HeldKey = 4}, "G1point3,point4+ZM", 1, kDepthToggle, 0},
      {1, {.HeldKey = 2}, "G1point3,point4", 1, kDepthNone, 0},
      {2, {.ZMove = true, .Compensation = true}, "G2point3,point4+ZM+Of", 2, kDepthToggle, 1},
  };
  for (const Case& c : cases) {
    TRIMLINE block;
    block.G = c.g;
    MarkBlock(block, "point3,point4", c.marks);
    EXPECT_STREQ(block.Label, c.label);
    EXPECT_EQ(block.G, c.code) << c.label;
    EXPECT_EQ(block.ZMove, c.zMove) << c.label;
    EXPECT_EQ(block.Offset, c.offset) << c.label;
  }
}

TEST(TrimBuilding, ApproachLabelsAndLongLabelsAreCut) {
  TRIMLINE block;
  block.G = kCounterClockwiseArc;
  MarkBlock(block, "point5,point6", {.Compensation = true});
  MarkApproachBlock(block);
  // The approach prefix goes in front of the marked label.
  EXPECT_STREQ(block.Label, "Aprc+G3point5,point6+Of");
  MarkBlock(block, std::string(300, 'n'), {.ZMove = true});
  // The 300-character base is cut so the label is 255 characters, "G3" plus 253, and the "+ZM"
  // suffix is lost.
  EXPECT_EQ(std::string(block.Label), "G3" + std::string(253, 'n'));
  MarkApproachBlock(block);
  // With the prefix, the label is still cut to 255: 248 of the base's characters remain.
  EXPECT_EQ(std::string(block.Label), "Aprc+G3" + std::string(248, 'n'));
}

TEST(TrimBuilding, ApproachBlocksAndTheirEndPoints) {
  TPlot plot;
  TRIMLINE segment = Straight(0, 0, 1, 0);
  TRIMLINE out2 = Straight(1, 0, 2, 0);
  TRIMLINE out1 = Straight(2, 0, 3, 0);
  CopyField(segment.Label, "s");
  CopyField(out2.Label, "o2");
  CopyField(out1.Label, "o1");
  CopyField(segment.End.Name, "e1");
  CopyField(out2.End.Name, "e2");
  CopyField(out1.End.Name, "e3");
  PathListAdditions lists;
  // A count of 2 appends the segment and out2 with their end points; 3 appends out1 too, so after
  // both calls five blocks and five points stand.
  AppendApproachBlocks(plot, segment, out2, out1, 2, lists);
  EXPECT_EQ(lists.Labels, (std::vector<std::string>{"s", "o2"}));
  EXPECT_EQ(lists.Points, (std::vector<std::string>{"e1", "e2"}));
  AppendApproachBlocks(plot, segment, out2, out1, 3, lists);
  EXPECT_EQ(plot.Path.Lines.Count, 5);
  EXPECT_EQ(plot.Points.Count, 5);
  EXPECT_STREQ(plot.Points.Data[4].Name, "e3");
  EXPECT_EQ(plot.Points.Data[4].x, 3);
}

TEST(TrimBuilding, PathPointsAreFoundByName) {
  TPlot plot;
  plot.Points.Add(Pt(0, 0, "a"));
  plot.Points.Add(Pt(1, 0, "b"));
  plot.Points.Add(Pt(2, 0, "b"));
  // The first of two points with the same name is found; an absent name gives -1.
  EXPECT_EQ(FindPathPointNamed(plot, "b"), 1);
  EXPECT_EQ(FindPathPointNamed(plot, "c"), -1);
}

}  // namespace
