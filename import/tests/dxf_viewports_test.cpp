// VIEWPORT entities and the port groups that show the model space on paper.
#include <gtest/gtest.h>

#include <string>

#include "dxf_r2000_fragments.h"
#include "dxf_test_util.h"
#include "platform/fixed_field.h"
#include "test_support/golden_files.h"

namespace {

using namespace r2000;

// The defaults place an owned viewport in the *Paper_Space record 2F, with id 2, height 100 and
// view height 50. An empty owner or view height leaves that pair out.
struct Viewport {
  const char* owner = "2F";
  const char* id = "2";
  const char* height = "100";
  const char* viewHeight = "50";
};

// Width 200 on the paper, centred at (150, 120), showing the model around (25, 25).
std::string ViewportEntity(const Viewport& v) {
  // Group 41 takes the height, 69 takes the id and 45 takes the view height. The pairs 12/22 put
  // the centre of the view at model point (25, 25).
  std::string pairs = DxfPairs({{0, "VIEWPORT"}, {5, "D0"}});
  if (*v.owner != '\0') {
    pairs += DxfPairs({{330, v.owner}});
  }
  pairs += DxfPairs({{8, "VIEWPORTS"},
                     {10, "150"},
                     {20, "120"},
                     {40, "200"},
                     {41, v.height},
                     {68, "1"},
                     {69, v.id},
                     {12, "25"},
                     {22, "25"}});
  if (*v.viewHeight != '\0') {
    pairs += DxfPairs({{45, v.viewHeight}});
  }
  return pairs;
}

// Builds the model: two lines, a circle of radius 10 at (65, 10) and an INSERT of "Part" at (10,
// 10). Each entity writes the 330 pair even when owner is empty, and then the value line is empty.
std::string ModelEntities(const char* owner) {
  auto line = [&](const char* x1, const char* y1, const char* x2, const char* y2) {
    return DxfPairs({{0, "LINE"}, {330, owner}, {8, "0"}, {10, x1}, {20, y1}, {11, x2}, {21, y2}});
  };
  return line("0", "0", "50", "50") + line("0", "0", "80", "0") +
         DxfPairs({{0, "CIRCLE"}, {330, owner}, {8, "0"}, {10, "65"}, {20, "10"}, {40, "10"}}) +
         DxfPairs({{0, "INSERT"}, {330, owner}, {8, "0"}, {2, "Part"}, {10, "10"}, {20, "10"}});
}

// Keeps the document together with ReadDxfString's result, so cases can check both after one read.
struct Read {
  TCal doc;
  int result = 0;
};

// PaperLoad is set on a reader made for this call; it defaults to 1.
void ReadWithPaper(Read& read, const std::string& text, int paperLoad = 1) {
  TDxfFile reader;
  reader.PaperLoad = paperLoad;
  read.result = ReadDxfString(read.doc, text, 0, &reader);
}

// Writes blocks for 1F, 2F and Part only, so *Paper_Space0 (3F) has a record but no block. No
// OBJECTS section is written.
std::string TwoLayoutFile(const std::string& entities) {
  return File(Block("1F", "*Model_Space") + Block("2F", "*Paper_Space") + kPart, entities);
}

TEST(DxfViewports, ThePortGroupShowsTheModelInsideTheWindow) {
  Read read;
  ReadWithPaper(read, TwoLayoutFile(ModelEntities("1F") + ViewportEntity({})));
  ASSERT_EQ(read.result, 1);
  ASSERT_EQ(read.doc.Layouts.Count, 1);
  const TLayout& paper = read.doc.Layouts.Data[0];
  ASSERT_EQ(paper.ViewPorts.Count, 1);
  const MViewPort& record = paper.ViewPorts.Data[0];
  // The scale 2.0 is the height 100 divided by the view height 50.
  EXPECT_DOUBLE_EQ(record.Scale, 2.0);
  EXPECT_DOUBLE_EQ(record.Width, 200.0);
  EXPECT_DOUBLE_EQ(record.ViewX, 25.0);

  ASSERT_EQ(paper.Groups.Count, 1);
  const MGroup& port = paper.Groups.Data[0];
  // The group is named "Port" plus the viewport id from group 69.
  EXPECT_EQ(FieldText(port.Name), "Port2");
  EXPECT_DOUBLE_EQ(port.Scale, 2.0);
  // The window runs from (-25, 0) to (75, 50): the diagonal is inside, the line to (80, 0) is
  // not, the circle touches the window's lower edge from inside.
  ASSERT_EQ(port.Lines.Count, 1);
  const MLine& line = port.Lines.Data[0];
  // A paper point is offset plus scale times the group point. The model point (0, 0) lands at (150
  // - 2·25, 120 - 2·25) = (100, 70), and (50, 50) lands at (200, 170).
  EXPECT_DOUBLE_EQ(port.Offset.x + port.Scale * line.Ps.x, 100.0);
  EXPECT_DOUBLE_EQ(port.Offset.y + port.Scale * line.Ps.y, 70.0);
  EXPECT_DOUBLE_EQ(port.Offset.x + port.Scale * line.Pe.x, 200.0);
  EXPECT_DOUBLE_EQ(port.Offset.y + port.Scale * line.Pe.y, 170.0);
  // The circle's right edge, 65 + 10 = 75, also lies on the window's right edge.
  EXPECT_EQ(port.Circles.Count, 1);
  // The block placed in the model space is shown too.
  ASSERT_EQ(port.Groups.Count, 1);
  const MGroup& part = port.Groups.Data[0];
  EXPECT_EQ(FieldText(part.Name), "Part");
  // The part's line at x = 1, placed at 10, is model x 11. The group holds it shifted by the view
  // centre 25, which gives -14.
  EXPECT_DOUBLE_EQ(part.Offset.x + part.Lines.Data[0].Ps.x, 10 + 1 - 25);
}

TEST(DxfViewports, WhereThePortGroupsGo) {
  struct Case {
    const char* what;
    std::string text;
    int paperLoad;
    int portGroups;  // in the first layout, -1 when there is no layout
  };
  // An unowned viewport has no 330 pair and must be placed by the reader.
  Viewport unowned;
  unowned.owner = "";
  // With no BLOCKS section the file has no layouts, as in release 12.
  std::string r12 =
      Section("ENTITIES", ModelEntities("") + ViewportEntity(unowned)) + DxfPairs({{0, "EOF"}});
  const Case cases[] = {
      {"owned", TwoLayoutFile(ModelEntities("1F") + ViewportEntity({})), 1, 1},
      {"the paper-space option off", TwoLayoutFile(ModelEntities("1F") + ViewportEntity({})), 0, 0},
      {"without owners: into the second layout block",
       TwoLayoutFile(ModelEntities("1F") + ViewportEntity(unowned)), 1, 1},
      {"without owners and without a paper space", r12, 1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Read read;
    ReadWithPaper(read, c.text, c.paperLoad);
    ASSERT_EQ(read.result, 1);
    // Without a layout, the viewport is still kept in the document's ViewPorts, but no port group
    // is made.
    if (c.portGroups < 0) {
      EXPECT_EQ(read.doc.Layouts.Count, 0);
      EXPECT_EQ(read.doc.ViewPorts.Count, 1);
      EXPECT_EQ(read.doc.Groups.Count, 0);  // no port group
      continue;
    }
    ASSERT_EQ(read.doc.Layouts.Count, 1);
    EXPECT_EQ(read.doc.Layouts.Data[0].Groups.Count, c.portGroups);
  }
}

// With no group 45, the height stands in for the view height, giving scale 100/100 = 1 and a port
// group. When the view height or the height is 0, scale 1 is recorded but no port group is made.
TEST(DxfViewports, ScalesThatCannotBeTaken) {
  struct Case {
    const char* what;
    Viewport viewport;
    double scale;
    int portGroups;
  };
  const Case cases[] = {
      {"no view height: the height stands for it", {"2F", "2", "100", ""}, 1.0, 1},
      {"view height 0", {"2F", "2", "100", "0"}, 1.0, 0},
      {"height 0", {"2F", "2", "0", "50"}, 1.0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Read read;
    ReadWithPaper(read, TwoLayoutFile(ModelEntities("1F") + ViewportEntity(c.viewport)));
    ASSERT_EQ(read.result, 1);
    ASSERT_EQ(read.doc.Layouts.Count, 1);
    const TLayout& paper = read.doc.Layouts.Data[0];
    ASSERT_EQ(paper.ViewPorts.Count, 1);
    EXPECT_DOUBLE_EQ(paper.ViewPorts.Data[0].Scale, c.scale);
    EXPECT_EQ(paper.Groups.Count, c.portGroups);
  }
}

// The model holds two lines, a circle and the placed part with its line: five records a port
// group looks at.
TEST(DxfViewports, PortGroupsStopAtTheirBudgetsAndCountTheViewsLeftOut) {
  struct Case {
    const char* what;
    size_t scanBudget;
    size_t copyBudget;
    int portGroups;
    uint64_t elementsLeftOut;
  } cases[] = {
      {"two looks at the model", 12, kDxfCopyBudget, 2, 0},
      {"no copy at all", kDxfPortScanBudget, 0, 0, 1},  // nor of the placed part
  };
  std::string viewports;
  for (int i = 0; i < 10; ++i) {
    viewports += ViewportEntity({});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TCal doc;
    TDxfFile reader;
    reader.PaperLoad = 1;
    reader.PortScanBudget = c.scanBudget;
    reader.CopyBudget = c.copyBudget;
    ASSERT_EQ(ReadDxfString(doc, TwoLayoutFile(ModelEntities("1F") + viewports), 0, &reader), 1);
    ASSERT_EQ(doc.Layouts.Count, 1);
    EXPECT_EQ(doc.Layouts.Data[0].ViewPorts.Count, 10);
    EXPECT_EQ(doc.Layouts.Data[0].Groups.Count, c.portGroups);
    EXPECT_EQ(doc.Lines.Count, 2);  // the model's own entities need no copy
    // Every viewport without a port group counts as a view left out: 10 - 2 = 8, or all 10 when
    // nothing may be copied.
    EXPECT_EQ(reader.Notes.ViewsLeftOut, 10u - c.portGroups);
    EXPECT_EQ(reader.Notes.ElementsLeftOut, c.elementsLeftOut);
  }
}

// The only viewport sits inside the *Paper_Space0 block. Its layout is the second one found and
// must end up with no viewport and no port group.
TEST(DxfViewports, ViewportsInsideBlockDefinitionsAreSkipped) {
  std::string blocks = Block("1F", "*Model_Space") + Block("2F", "*Paper_Space") +
                       Block("3F", "*Paper_Space0", ViewportEntity({"3F", "5", "100", "50"}));
  Read read;
  ReadWithPaper(read, File(blocks, ModelEntities("1F")));
  ASSERT_EQ(read.result, 1);
  ASSERT_EQ(read.doc.Layouts.Count, 2);
  EXPECT_EQ(read.doc.Layouts.Data[1].ViewPorts.Count, 0);
  EXPECT_EQ(read.doc.Layouts.Data[1].Groups.Count, 0);
}

class DxfSampleViewports : public testing::TestWithParam<const char*> {};

// The sample files must give two port groups in one layout, named from viewport ids 1 and 3. Port3
// scales by 160/110 and shows the DRILL_MARK insert once.
TEST_P(DxfSampleViewports, BothViewportsShowTheModelWithItsBlocks) {
  TCal doc;
  TDxfFile reader;
  reader.PaperLoad = 1;
  ASSERT_EQ(ReadDxfPath(doc, DataFile(GetParam()), 0, &reader), 1);
  ASSERT_EQ(doc.Layouts.Count, 1);
  const TLayout& layout = doc.Layouts.Data[0];
  ASSERT_EQ(layout.Groups.Count, 2);
  EXPECT_EQ(FieldText(layout.Groups.Data[0].Name), "Port1");
  const MGroup& port = layout.Groups.Data[1];
  EXPECT_EQ(FieldText(port.Name), "Port3");
  EXPECT_NEAR(port.Scale, 160.0 / 110.0, 1e-12);
  EXPECT_EQ(port.Lines.Count, 1);
  int marks = 0;
  for (int i = 0; i < port.Groups.Count; ++i) {
    marks += FieldText(port.Groups.Data[i].Name) == "DRILL_MARK" ? 1 : 0;
  }
  EXPECT_EQ(marks, 1);
}

// Runs on the same two sample files as the samples test. No name generator is given, so the test
// names use the parameter indices.
INSTANTIATE_TEST_SUITE_P(Releases, DxfSampleViewports,
                         testing::Values("sample_R2000.dxf", "sample_R2010.dxf"));

}  // namespace
