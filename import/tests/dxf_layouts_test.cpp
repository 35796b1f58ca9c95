// Layout blocks, LAYOUT objects, and what reaches the document and its layout list.
#include <gtest/gtest.h>

#include <string>

#include "dxf_r2000_fragments.h"
#include "dxf_test_util.h"
#include "platform/fixed_field.h"
#include "test_support/golden_files.h"

namespace {

using namespace r2000;

// Entities follow their owner handle: 1F is the model space and becomes the drawing, while 2F and
// 3F become layouts whose names come from the LAYOUT objects that point at their blocks.
TEST(DxfLayouts, ModelSpaceIntoTheDrawingPaperSpacesIntoLayouts) {
  std::string blocks = Block("1F", "*Model_Space") + Block("2F", "*Paper_Space") +
                       Block("3F", "*Paper_Space0") + kPart;
  std::string entities = Line("1F", "5") + Text("2F", "sheet A") + Line("3F", "7") + kInsert;
  std::string objects =
      Layout("Model", "1F") + Layout("Sheet B", "3F", "200", "100") + Layout("Sheet A", "2F");
  TCal doc;
  TDxfFile reader;
  // AllBlocks also adds each block definition to the document as a group, which is where the
  // second "Part" group comes from.
  reader.AllBlocks = 1;
  ASSERT_EQ(ReadDxfString(doc, File(blocks, entities, objects), 0, &reader), 1);
  ASSERT_EQ(doc.Lines.Count, 1);
  EXPECT_DOUBLE_EQ(doc.Lines.Data[0].Ps.x, 5.0);
  EXPECT_EQ(doc.Texts.Count, 0);
  // The placed part, then (all-blocks option) the part once more; no layout block.
  ASSERT_EQ(doc.Groups.Count, 2);
  EXPECT_EQ(doc.Groups.Data[0].Visible, 0);
  EXPECT_EQ(FieldText(doc.Groups.Data[1].Name), "Part");
  EXPECT_DOUBLE_EQ(doc.Groups.Data[1].Offset.x, 100.0);
  // The model layout's limits centre the view.
  EXPECT_DOUBLE_EQ(doc.ViewPoint.x, -210.0);
  EXPECT_DOUBLE_EQ(doc.ViewPoint.y, -148.5);

  // "Sheet A" comes first even though its LAYOUT object is listed last, because its block 2F comes
  // before 3F.
  ASSERT_EQ(doc.Layouts.Count, 2);  // in the order of their blocks
  const TLayout& a = doc.Layouts.Data[0];
  EXPECT_EQ(FieldText(a.Name), "Sheet A");
  ASSERT_EQ(a.Texts.Count, 1);
  EXPECT_EQ(FieldText(a.Texts.Data[0].Text), "sheet A");
  EXPECT_DOUBLE_EQ(a.Offset.x, 210.0);
  EXPECT_DOUBLE_EQ(a.Offset.y, 148.5);
  const TLayout& b = doc.Layouts.Data[1];
  EXPECT_EQ(FieldText(b.Name), "Sheet B");
  ASSERT_EQ(b.Lines.Count, 1);
  EXPECT_DOUBLE_EQ(b.Lines.Data[0].Ps.x, 7.0);
  EXPECT_DOUBLE_EQ(b.Offset.x, 100.0);
}

// The model-space block is found even when it is listed last, and paper-space names match
// regardless of case. Without LAYOUT objects, each layout keeps its block's name.
TEST(DxfLayouts, TheModelSpaceBlockWhereverItIsListed) {
  std::string blocks = Block("3F", "*paper_space7") + Block("2F", "*PAPER_SPACE") +
                       Block("1F", "*Model_Space") + kPart;
  TCal doc;
  ASSERT_EQ(ReadDxfString(doc, File(blocks, Text("2F", "paper") + Line("1F", "5") + kInsert)), 1);
  EXPECT_EQ(doc.Lines.Count, 1);
  EXPECT_EQ(doc.Texts.Count, 0);
  EXPECT_EQ(doc.Groups.Count, 1);
  ASSERT_EQ(doc.Layouts.Count, 2);
  EXPECT_EQ(FieldText(doc.Layouts.Data[0].Name), "*paper_space7");
  EXPECT_EQ(FieldText(doc.Layouts.Data[1].Name), "*PAPER_SPACE");
  EXPECT_EQ(doc.Layouts.Data[1].Texts.Count, 1);
}

// An empty owner and the unknown owner "99" both land in the drawing. Owned entities come before
// unowned ones, which puts the kInsert group first even though it appears last in the file.
TEST(DxfLayouts, EntitiesWithoutOwnerJoinTheModelSpace) {
  std::string blocks = Block("1F", "*Model_Space") + Block("2F", "*Paper_Space") + kPart;
  std::string unowned = DxfPairs({{0, "INSERT"}, {8, "0"}, {2, "Part"}, {10, "50"}, {20, "0"}}) +
                        DxfPairs({{0, "DIMENSION"}, {8, "0"}, {2, "Part"}});
  // An owner that names no layout block counts as none.
  std::string entities = Line("1F", "5") + Line("", "6") + unowned + Line("99", "8") + kInsert;
  TCal doc;
  ASSERT_EQ(ReadDxfString(doc, File(blocks, entities)), 1);
  ASSERT_EQ(doc.Lines.Count, 3);
  EXPECT_DOUBLE_EQ(doc.Lines.Data[0].Ps.x, 5.0);
  EXPECT_DOUBLE_EQ(doc.Lines.Data[1].Ps.x, 6.0);
  EXPECT_DOUBLE_EQ(doc.Lines.Data[2].Ps.x, 8.0);
  // The owned insert, the insert without owner, then the dimension without owner.
  ASSERT_EQ(doc.Groups.Count, 3);
  EXPECT_DOUBLE_EQ(doc.Groups.Data[0].Offset.x, 100.0);
  EXPECT_DOUBLE_EQ(doc.Groups.Data[1].Offset.x, 50.0);
  // The DIMENSION has no position, so its group stays at 0; it still carries the line of block
  // "Part".
  EXPECT_DOUBLE_EQ(doc.Groups.Data[2].Offset.x, 0.0);
  EXPECT_EQ(doc.Groups.Data[2].Lines.Count, 1);
  EXPECT_EQ(doc.Layouts.Count, 1);
}

// Only exact layout-block names count, so "*Model_Space2" is an ordinary block. The line owned by
// 2F still goes to the paper-space layout.
TEST(DxfLayouts, NamesThatAreNoLayoutBlocks) {
  // "*Model_Space2" is an ordinary block; without a model-space block the entities without
  // owner are the drawing.
  std::string blocks = Block("1F", "*Model_Space2") + Block("2F", "*Paper_Space");
  TCal doc;
  ASSERT_EQ(ReadDxfString(doc, File(blocks, Line("", "5") + Line("2F", "6"))), 1);
  ASSERT_EQ(doc.Lines.Count, 1);
  EXPECT_DOUBLE_EQ(doc.Lines.Data[0].Ps.x, 5.0);
  ASSERT_EQ(doc.Layouts.Count, 1);
  EXPECT_EQ(doc.Layouts.Data[0].Lines.Count, 1);
}

// The fragments are built directly here, without kRecords, so no layout is formed and the INSERT
// of *Paper_Space is placed as an ordinary group.
TEST(DxfLayouts, WithoutBlockRecordsEverythingIsTheDrawing) {
  std::string blocks = DxfPairs({{0, "BLOCK"},
                                 {8, "0"},
                                 {2, "*Paper_Space"},
                                 {70, "0"},
                                 {10, "0"},
                                 {20, "0"},
                                 {0, "ENDBLK"},
                                 {8, "0"}});
  std::string insert =
      DxfPairs({{0, "INSERT"}, {8, "0"}, {2, "*Paper_Space"}, {10, "0"}, {20, "0"}});
  std::string text = Section("BLOCKS", blocks) + Section("ENTITIES", Line("", "5") + insert) +
                     DxfPairs({{0, "EOF"}});
  TCal doc;
  ASSERT_EQ(ReadDxfString(doc, text), 1);
  EXPECT_EQ(doc.Lines.Count, 1);
  EXPECT_EQ(doc.Groups.Count, 1);
  EXPECT_EQ(doc.Layouts.Count, 0);
}

TEST(DxfLayouts, LayoutBlocksSurviveLaterBlockDefinitions) {
  // A second BLOCKS section, cut off by the end of the file, adds many blocks after the layout
  // blocks were listed and the entities routed to them.
  std::string more;
  // 60 further block definitions, each holding a line, arrive only after the layout blocks were
  // listed and the entities routed to them.
  for (int i = 0; i < 60; ++i) {
    more += Block("4F", "Extra" + std::to_string(i), Line("4F", "1"));
  }
  std::string text = kRecords +
                     Section("BLOCKS", Block("1F", "*Model_Space") + Block("2F", "*Paper_Space")) +
                     Section("ENTITIES", Line("1F", "5") + Text("2F", "paper")) +
                     DxfPairs({{0, "SECTION"}, {2, "BLOCKS"}}) + more + DxfPairs({{0, "EOF"}});
  TCal doc;
  ASSERT_EQ(ReadDxfString(doc, text), 1);
  EXPECT_EQ(doc.Lines.Count, 1);
  ASSERT_EQ(doc.Layouts.Count, 1);
  EXPECT_EQ(doc.Layouts.Data[0].Texts.Count, 1);
}

// The INSERT is owned by the paper space and names "Model". It must place block 4F, whose line is
// at 3, and not the model space that took the layout name "Model".
TEST(DxfLayouts, ALayoutNamedLikeABlockDoesNotStandInForIt) {
  // The model-space block takes the name "Model" of its layout; the paper space places the
  // block named "Model".
  std::string blocks = Block("1F", "*Model_Space") + Block("2F", "*Paper_Space") +
                       Block("4F", "Model", Line("4F", "3"));
  std::string insert = DxfPairs({{0, "INSERT"}, {330, "2F"}, {8, "0"}, {2, "Model"}});
  TCal doc;
  ASSERT_EQ(ReadDxfString(doc, File(blocks, Line("1F", "5") + insert, Layout("Model", "1F"))), 1);
  ASSERT_EQ(doc.Layouts.Count, 1);
  const TLayout& paper = doc.Layouts.Data[0];
  ASSERT_EQ(paper.Groups.Count, 1);
  ASSERT_EQ(paper.Groups.Data[0].Lines.Count, 1);
  EXPECT_DOUBLE_EQ(paper.Groups.Data[0].Lines.Data[0].Ps.x, 3.0);
}

TEST(DxfLayouts, LongLayoutNamesAreCut) {
  std::string blocks = Block("1F", "*Model_Space") + Block("2F", "*Paper_Space");
  TCal doc;
  std::string name(300, 'L');
  // A 300-character layout name is cut to 99 characters.
  ASSERT_EQ(ReadDxfString(doc, File(blocks, Text("2F", "x"), Layout(name, "2F"))), 1);
  ASSERT_EQ(doc.Layouts.Count, 1);
  EXPECT_EQ(FieldText(doc.Layouts.Data[0].Name), std::string(99, 'L'));
}

class DxfSampleLayouts : public testing::TestWithParam<const char*> {};

TEST_P(DxfSampleLayouts, ThePaperSpaceLayoutWithItsViewportsAndText) {
  TCal doc;
  // Both sample files are expected to give one paper-space layout "Layout1"; its viewports stay on
  // the layout and none reach the document.
  ASSERT_EQ(ReadDxfPath(doc, DataFile(GetParam())), 1);
  ASSERT_EQ(doc.Layouts.Count, 1);
  const TLayout& layout = doc.Layouts.Data[0];
  EXPECT_EQ(FieldText(layout.Name), "Layout1");
  ASSERT_EQ(layout.Texts.Count, 1);
  EXPECT_DOUBLE_EQ(layout.Texts.Data[0].x, 20.0);
  EXPECT_DOUBLE_EQ(layout.Texts.Data[0].Height, 5.0);
  EXPECT_EQ(layout.ViewPorts.Count, 2);
  EXPECT_EQ(layout.Groups.Count, 0);  // the paper-space option is off
  EXPECT_EQ(doc.ViewPorts.Count, 0);
}

INSTANTIATE_TEST_SUITE_P(Releases, DxfSampleLayouts,
                         testing::Values("sample_R2000.dxf", "sample_R2010.dxf"));

}  // namespace
