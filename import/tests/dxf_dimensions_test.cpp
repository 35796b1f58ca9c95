// DIMENSION entities: copies of the blocks that hold their graphics.
#include <gtest/gtest.h>

#include <string>

#include "dxf_test_util.h"
#include "platform/fixed_field.h"
#include "test_support/golden_files.h"

namespace {

// Unlike a plain block, this definition carries a layer pair before its name and sets flag 70 to
// 1; its base point is the origin, and the first test below expects a copy offset of 0.
std::string Block(const std::string& name, const std::string& entities) {
  return DxfPairs({{0, "BLOCK"}, {8, "0"}, {2, name}, {70, "1"}, {10, "0"}, {20, "0"}, {30, "0"}}) +
         entities + DxfPairs({{0, "ENDBLK"}, {8, "0"}});
}

// A linear dimension of 120 whose measurement and points say something else than its block.
std::string Dimension(const std::string& block, const std::string& layer = "") {
  // The layer pair is written only when a layer is given; the first test shows that a dimension
  // without one ends up on layer "0".
  std::string pairs = DxfPairs({{0, "DIMENSION"}});
  if (!layer.empty()) {
    pairs += DxfPairs({{8, layer}});
  }
  // The points at 999 and 500, the measurement 77 and flag 32 all disagree with the block, which
  // draws a distance of 120, so any copy that follows them instead of the block would fail the
  // checks below.
  return pairs + DxfPairs({{2, block},
                           {10, "999"},
                           {20, "999"},
                           {11, "500"},
                           {21, "500"},
                           {70, "32"},
                           {42, "77"},
                           {3, "STANDARD"}});
}

const std::string kDimensionBlock = Block(
    "*D0", DxfLine("0", "0", "0", "-10") + DxfLine("120", "0", "120", "-10") +
               DxfPairs({{0, "TEXT"}, {8, "0"}, {10, "55"}, {20, "-9"}, {40, "2.5"}, {1, "120"}}));

// Of the three dimensions, the third names a block that is never defined and adds no group, which
// is why exactly 2 groups are expected.
TEST(DxfDimensions, EachDimensionIsACopyOfItsBlockOnItsLayer) {
  TCal doc;
  ASSERT_EQ(
      ReadDxfString(doc, DxfDrawing(kDimensionBlock, Dimension("*D0", "DIM") + Dimension("*D0") +
                                                         Dimension("*NONE", "DIM"))),
      1);
  ASSERT_EQ(doc.Groups.Count, 2);
  const MGroup& first = doc.Groups.Data[0];
  // The first copy of a block keeps the block's own name.
  EXPECT_EQ(FieldText(first.Name), "*D0");
  EXPECT_EQ(doc.Layers.Data[first.Layer].Name, "DIM");
  ASSERT_EQ(first.Lines.Count, 2);
  ASSERT_EQ(first.Texts.Count, 1);
  // Where the block drew them, whatever the measurement and definition points say.
  EXPECT_DOUBLE_EQ(first.Offset.x, 0.0);
  EXPECT_DOUBLE_EQ(first.Lines.Data[1].Ps.x, 120.0);
  EXPECT_DOUBLE_EQ(first.Texts.Data[0].x, 55.0);
  EXPECT_EQ(FieldText(first.Texts.Data[0].Text), "120");
  // The second names the same block: a second copy under a group name, on layer "0".
  const MGroup& second = doc.Groups.Data[1];
  // "*D0" is already taken by the first copy, so the second copy gets a generated name that begins
  // with "Group".
  EXPECT_EQ(FieldText(second.Name).substr(0, 5), "Group");
  EXPECT_EQ(second.Lines.Count, 2);
  EXPECT_EQ(doc.Layers.Data[second.Layer].Name, "0");
}

// With AllBlocks set, "Part" is added once more as a hidden group because only an insert places
// it, while "*D0", used by a dimension, gets no hidden copy; that gives 3 groups and not 4.
TEST(DxfDimensions, BlocksUsedByDimensionsAreNotAddedAgain) {
  TCal doc;
  TDxfFile reader;
  reader.AllBlocks = 1;
  std::string blocks = kDimensionBlock + Block("Part", DxfLine("0", "0", "1", "1"));
  std::string insert = DxfPairs({{0, "INSERT"}, {8, "0"}, {2, "Part"}, {10, "5"}, {20, "5"}});
  ASSERT_EQ(ReadDxfString(doc, DxfDrawing(blocks, Dimension("*D0") + insert), 0, &reader), 1);
  // The block placed only by the insert, hidden, then the drawing: the insert, the dimension.
  ASSERT_EQ(doc.Groups.Count, 3);
  EXPECT_EQ(FieldText(doc.Groups.Data[0].Name), "Part");
  EXPECT_EQ(doc.Groups.Data[0].Visible, 0);
  EXPECT_DOUBLE_EQ(doc.Groups.Data[0].Lines.Data[0].Pe.x, 1.0);
  EXPECT_EQ(FieldText(doc.Groups.Data[1].Name), "Part");
  EXPECT_EQ(doc.Groups.Data[1].Visible, 1);
  EXPECT_EQ(FieldText(doc.Groups.Data[2].Name), "*D0");
  EXPECT_EQ(doc.Groups.Data[2].Visible, 1);
}

// A dimension inside a block is expanded like an insert even though its block and the arrow block
// are defined later; the result nests three levels: Detail, then *D1, then _ARROW.
TEST(DxfDimensions, DimensionsCarryTheirArrowsAndBlocksCarryTheirDimensions) {
  // A detail block, listed before the blocks it uses, holds a dimension whose block places an
  // arrow block.
  std::string blocks =
      Block("Detail", DxfLine("0", "0", "120", "0") + Dimension("*D1")) +
      Block("*D1",
            DxfLine("0", "-10", "120", "-10") +
                DxfPairs({{0, "INSERT"}, {8, "0"}, {2, "_ARROW"}, {10, "120"}, {20, "-10"}})) +
      Block("_ARROW", DxfLine("0", "0", "-3", "1") + DxfLine("0", "0", "-3", "-1"));
  TCal doc;
  std::string insert = DxfPairs({{0, "INSERT"}, {8, "0"}, {2, "Detail"}, {10, "0"}, {20, "50"}});
  ASSERT_EQ(ReadDxfString(doc, DxfDrawing(blocks, insert)), 1);
  ASSERT_EQ(doc.Groups.Count, 1);
  const MGroup& detail = doc.Groups.Data[0];
  ASSERT_EQ(detail.Groups.Count, 1);
  const MGroup& dimension = detail.Groups.Data[0];
  EXPECT_EQ(FieldText(dimension.Name), "*D1");
  ASSERT_EQ(dimension.Groups.Count, 1);
  EXPECT_EQ(FieldText(dimension.Groups.Data[0].Name), "_ARROW");
  EXPECT_EQ(dimension.Groups.Data[0].Lines.Count, 2);
}

// Each instance reads one sample file, found through DataFile from the parameter.
class DxfSampleDimensions : public testing::TestWithParam<const char*> {};

TEST_P(DxfSampleDimensions, BothLinearDimensionsWithTheirTicks) {
  TCal doc;
  ASSERT_EQ(ReadDxfPath(doc, DataFile(GetParam())), 1);
  int found = 0;
  // Only the groups named *D1 or *D2 are checked; all other groups are skipped and not counted.
  for (int i = 0; i < doc.Groups.Count; ++i) {
    const MGroup& group = doc.Groups.Data[i];
    std::string_view name = FieldText(group.Name);
    if (name != "*D1" && name != "*D2") {
      continue;
    }
    ++found;
    EXPECT_EQ(doc.Layers.Data[group.Layer].Name, "DIM");
    EXPECT_EQ(group.Lines.Count, 3);
    EXPECT_EQ(group.Texts.Count, 1);
    // A dimension's definition points are not copied as points, so the group holds no points.
    EXPECT_EQ(group.Points.Count, 0);  // the definition points
    ASSERT_EQ(group.Groups.Count, 2);
    EXPECT_EQ(FieldText(group.Groups.Data[0].Name), "_ARCHTICK");
  }
  // The test passes only when both named dimensions are present, each exactly once.
  EXPECT_EQ(found, 2);
}

// The same expectations must hold for both release samples.
INSTANTIATE_TEST_SUITE_P(Releases, DxfSampleDimensions,
                         testing::Values("sample_R2000.dxf", "sample_R2010.dxf"));

}  // namespace
