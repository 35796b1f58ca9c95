// Block definitions, INSERT entities and their expansion into member groups.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "dxf_test_util.h"
#include "import/load_drawing.h"
#include "platform/fixed_field.h"

namespace {

// A release-12 block definition (no handles) around entity pairs.
std::string Block(const std::string& name, const std::string& entities, const char* x = "0",
                  const char* y = "0", const std::string& head = "") {
  return DxfPairs({{0, "BLOCK"}, {2, name}, {70, "0"}, {10, x}, {20, y}, {30, "0"}}) + head +
         entities + DxfPairs({{0, "ENDBLK"}, {8, "0"}});
}

std::string Insert(const std::string& name, const char* x = "0", const char* y = "0",
                   const std::string& more = "") {
  return DxfPairs({{0, "INSERT"}, {8, "0"}, {2, name}, {10, x}, {20, y}, {30, "0"}}) + more;
}

// Where a point of a member group is drawn.
LPoint Drawn(const MGroup& group, const LPoint& p) {
  return LPoint(group.Offset.x + group.Scale * p.x, group.Offset.y + group.Scale * p.y);
}

// Levels of member groups below group along first members.
int NestingDepth(const MGroup& group) {
  return group.Groups.Count == 0 ? 0 : 1 + NestingDepth(group.Groups.Data[0]);
}

size_t CountLines(const MGroup& group) {
  size_t lines = group.Lines.Count;
  for (int i = 0; i < group.Groups.Count; ++i) {
    lines += CountLines(group.Groups.Data[i]);
  }
  return lines;
}

TEST(DxfInserts, PlaceTheBlockScaledFirstAndThenRotated) {
  struct Case {
    const char* what;
    std::string insert;
    double sx, sy, ex, ey;  // drawn start and end of the block's line
  };
  // The block's line runs from its base point (1, 0) to (2, 0).
  const Case cases[] = {
      {"no scale, no rotation, an array of 3 x 2 still one copy",
       Insert("B", "10", "10", DxfPairs({{70, "3"}, {71, "2"}, {44, "5"}, {45, "5"}})), 10, 10, 11,
       10},
      {"rotation 90, scale 2",
       Insert("B", "10", "10", DxfPairs({{41, "2"}, {42, "2"}, {50, "90"}})), 10, 10, 10, 12},
      {"unequal scales: x scaled by 3 before the rotation",
       Insert("B", "10", "10", DxfPairs({{41, "3"}, {42, "1"}, {50, "90"}})), 10, 10, 10, 13},
      {"mirrored", Insert("B", "10", "10", DxfPairs({{41, "-1"}})), 10, 10, 9, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TCal doc;
    ASSERT_EQ(
        ReadDxfString(doc, DxfDrawing(Block("B", DxfLine("1", "0", "2", "0"), "1", "0"), c.insert)),
        1);
    ASSERT_EQ(doc.Groups.Count, 1);
    const MGroup& group = doc.Groups.Data[0];
    EXPECT_EQ(FieldText(group.Name), "B");
    ASSERT_EQ(group.Lines.Count, 1);
    LPoint s = Drawn(group, group.Lines.Data[0].Ps);
    LPoint e = Drawn(group, group.Lines.Data[0].Pe);
    EXPECT_NEAR(s.x, c.sx, 1e-9);
    EXPECT_NEAR(s.y, c.sy, 1e-9);
    EXPECT_NEAR(e.x, c.ex, 1e-9);
    EXPECT_NEAR(e.y, c.ey, 1e-9);
  }
}

TEST(DxfInserts, TheInsertsLayerAndNamesThatFindNoBlock) {
  TCal doc;
  std::string entities =
      DxfPairs({{0, "INSERT"}, {8, "PARTS"}, {2, "Bolt"}, {10, "0"}, {20, "0"}}) + Insert("BOLT") +
      Insert("Missing") + Insert("Bolt");
  std::string blocks =
      Block("Bolt", DxfLine("0", "0", "1", "0")) + Block("Bolt", DxfLine("0", "0", "5", "5"));
  ASSERT_EQ(ReadDxfString(doc, DxfDrawing(blocks, entities)), 1);
  // Names are compared exactly; the first of two equal definitions is used.
  ASSERT_EQ(doc.Groups.Count, 2);
  EXPECT_EQ(doc.Layers.Data[doc.Groups.Data[0].Layer].Name, "PARTS");
  EXPECT_EQ(doc.Layers.Data[doc.Groups.Data[1].Layer].Name, "0");
  EXPECT_EQ(FieldText(doc.Groups.Data[1].Name).substr(0, 5), "Group");  // "Bolt" is taken
  EXPECT_DOUBLE_EQ(doc.Groups.Data[1].Lines.Data[0].Pe.x, 1.0);
}

TEST(DxfInserts, NestedBlocksKeepTheirContentWhateverTheOrder) {
  // A places C, which is defined after it and places D; the model places A.
  std::string blocks = Block("A", Insert("C", "100", "0")) +
                       Block("C", DxfLine("0", "0", "1", "0") + Insert("D", "0", "50")) +
                       Block("D", DxfLine("0", "0", "0", "1"));
  TCal doc;
  ASSERT_EQ(ReadDxfString(doc, DxfDrawing(blocks, Insert("A", "1000", "0"))), 1);
  ASSERT_EQ(doc.Groups.Count, 1);
  const MGroup& a = doc.Groups.Data[0];
  ASSERT_EQ(a.Groups.Count, 1);
  const MGroup& c = a.Groups.Data[0];
  EXPECT_EQ(FieldText(c.Name), "C");
  EXPECT_EQ(c.Lines.Count, 1);
  ASSERT_EQ(c.Groups.Count, 1);
  const MGroup& d = c.Groups.Data[0];
  EXPECT_EQ(FieldText(d.Name), "D");
  // Each level adds its offset: D's line starts at 1000 + 100 + 0, 0 + 0 + 50.
  EXPECT_NEAR(a.Offset.x + c.Offset.x + d.Offset.x + d.Lines.Data[0].Ps.x, 1100, 1e-9);
  EXPECT_NEAR(a.Offset.y + c.Offset.y + d.Offset.y + d.Lines.Data[0].Pe.y, 51, 1e-9);
}

TEST(DxfInserts, BlocksThatPlaceThemselvesEndTheExpansion) {
  // A places itself and B; B places A back.
  std::string blocks = Block("A", DxfLine("0", "0", "1", "0") + Insert("A") + Insert("B")) +
                       Block("B", DxfLine("0", "0", "2", "0") + Insert("A"));
  TCal doc;
  ASSERT_EQ(ReadDxfString(doc, DxfDrawing(blocks, Insert("A"))), 1);
  ASSERT_EQ(doc.Groups.Count, 1);
  const MGroup& a = doc.Groups.Data[0];
  ASSERT_EQ(a.Groups.Count, 1);
  EXPECT_EQ(FieldText(a.Groups.Data[0].Name), "B");
  EXPECT_EQ(a.Groups.Data[0].Lines.Count, 1);
  EXPECT_EQ(a.Groups.Data[0].Groups.Count, 0);
}

TEST(DxfInserts, DeepNestingIsCut) {
  // B0 places B1, which places B2, ... down to B199, listed from the top or from the bottom.
  auto chainBlock = [](int i) {
    std::string inner =
        i + 1 < 200 ? Insert("B" + std::to_string(i + 1)) : DxfLine("0", "0", "1", "1");
    return Block("B" + std::to_string(i), inner);
  };
  std::string topFirst;
  std::string bottomFirst;
  for (int i = 0; i < 200; ++i) {
    topFirst += chainBlock(i);
    bottomFirst = chainBlock(i) + bottomFirst;
  }
  // Listed from the bottom, each block is expanded before the one that places it, and the
  // chain is cut wherever a copy would hold too many levels.
  const struct {
    const std::string& blocks;
    int minDepth;
  } cases[] = {{topFirst, 16}, {bottomFirst, 1}};
  for (const auto& c : cases) {
    TCal doc;
    ASSERT_EQ(ReadDxfString(doc, DxfDrawing(c.blocks, Insert("B0"))), 1);
    ASSERT_EQ(doc.Groups.Count, 1);
    int depth = NestingDepth(doc.Groups.Data[0]);
    EXPECT_GE(depth, c.minDepth);
    EXPECT_LE(depth, 40);
  }
}

// Blocks L0 (one line) to L(levels - 1), each placing the one below it ten times, and the model
// placing the last ten times: 10^levels lines in the drawing.
std::string NestedInserts(int levels) {
  std::string blocks = Block("L0", DxfLine("0", "0", "1", "0"));
  auto tenOf = [](int level) {
    std::string inserts;
    for (int i = 0; i < 10; ++i) {
      inserts += Insert("L" + std::to_string(level), std::to_string(i).c_str());
    }
    return inserts;
  };
  for (int level = 1; level < levels; ++level) {
    blocks += Block("L" + std::to_string(level), tenOf(level - 1));
  }
  return DxfDrawing(blocks, tenOf(levels - 1));
}

TEST(DxfInserts, FiveLevelsOfNestedBlocksLoadWhole) {
  DxfTempFile file(NestedInserts(5));
  TCal doc;
  DrawingLoadNotes notes;
  ASSERT_EQ(LoadDrawing(&doc, file.Path().c_str(), true, &notes), 1);
  EXPECT_EQ(CountLines(doc), 100000u);
  EXPECT_FALSE(notes.Partial());
  // The last line of the last copy: 9 + 9 + 9 + 9 + 9 along x, from the line's 0 to 1.
  const MGroup* group = &doc.Groups.Data[doc.Groups.Count - 1];
  double x = 0;
  for (int level = 0; level < 5; ++level) {
    x += group->Offset.x;
    if (level < 4) {
      group = &group->Groups.Data[group->Groups.Count - 1];
    }
  }
  EXPECT_DOUBLE_EQ(x + group->Lines.Data[0].Pe.x, 46.0);
}

// 10^8 lines do not fit: the copies stop at the budget, the part placed before stays and the
// rest is counted.
TEST(DxfInserts, CopiesStopAtTheBudgetAndCountWhatIsLeftOut) {
  TCal doc;
  TDxfFile reader;
  reader.CopyBudget = size_t{4} << 20;
  ASSERT_EQ(ReadDxfString(doc, NestedInserts(8), 0, &reader), 1);
  EXPECT_EQ(reader.CopyBudget, 0u);
  size_t lines = CountLines(doc);
  EXPECT_GT(lines, 1000u);
  EXPECT_EQ(lines + reader.Notes.ElementsLeftOut, 100000000u);
  EXPECT_EQ(reader.Notes.ViewsLeftOut, 0u);
}

TEST(DxfInserts, CopiesNestedTooDeeplyAreCounted) {
  // A chain of 40 blocks, each placing the next and a line of its own.
  std::string blocks;
  for (int i = 0; i < 40; ++i) {
    std::string next = i + 1 < 40 ? Insert("B" + std::to_string(i + 1)) : "";
    blocks += Block("B" + std::to_string(i), DxfLine("0", "0", "1", "0") + next);
  }
  TCal doc;
  TDxfFile reader;
  ASSERT_EQ(ReadDxfString(doc, DxfDrawing(blocks, Insert("B0")), 0, &reader), 1);
  ASSERT_EQ(doc.Groups.Count, 1);
  EXPECT_EQ(NestingDepth(doc.Groups.Data[0]) + 1, 32);
  EXPECT_EQ(CountLines(doc) + reader.Notes.ElementsLeftOut, 40u);
  EXPECT_EQ(reader.Notes.ElementsLeftOut, 8u);
}

TEST(DxfBlocks, EachBlockStartsFromTheDefaults) {
  TCal doc;
  TDxfFile reader;
  reader.AllBlocks = 1;
  std::string layer = DxfPairs({{0, "SECTION"},
                                {2, "TABLES"},
                                {0, "TABLE"},
                                {2, "LAYER"},
                                {0, "LAYER"},
                                {2, "RED"},
                                {70, "0"},
                                {62, "1"},
                                {6, "CONTINUOUS"},
                                {0, "ENDTAB"},
                                {0, "ENDSEC"}});
  std::string blocks = Block("First", DxfLine("0", "0", "1", "0"), "0", "0",
                             DxfPairs({{8, "RED"}, {62, "BYLAYER"}})) +
                       Block("Second", DxfLine("0", "0", "1", "0"));
  ASSERT_EQ(ReadDxfString(doc, layer + DxfDrawing(blocks, ""), 0, &reader), 1);
  ASSERT_EQ(doc.Groups.Count, 2);  // added by the all-blocks option, hidden
  const MGroup& first = doc.Groups.Data[0];
  EXPECT_EQ(first.Visible, 0);
  EXPECT_EQ(doc.Layers.Data[first.Layer].Name, "RED");
  EXPECT_EQ(first.Color, AciColorLevel(1));
  const MGroup& second = doc.Groups.Data[1];
  EXPECT_EQ(doc.Layers.Data[second.Layer].Name, "0");
  EXPECT_EQ(second.Color, doc.Layers.Data[second.Layer].Color);
}

TEST(DxfBlocks, PointsInBlocksOnlyWithTheirOption) {
  std::string blocks = Block(
      "P", DxfPairs({{0, "POINT"}, {8, "0"}, {10, "3"}, {20, "4"}}) + DxfLine("0", "0", "1", "0"));
  for (int option : {0, 4}) {
    SCOPED_TRACE(option);
    TCal doc;
    ASSERT_EQ(ReadDxfString(doc, DxfDrawing(blocks, Insert("P")), option), 1);
    ASSERT_EQ(doc.Groups.Count, 1);
    EXPECT_EQ(doc.Groups.Data[0].Points.Count, option == 4 ? 1 : 0);
    EXPECT_EQ(doc.Groups.Data[0].Lines.Count, 1);
  }
}

TEST(DxfBlocks, LongNamesAreFoundAsTheyAreStored) {
  std::string name(150, 'N');
  TCal doc;
  ASSERT_EQ(ReadDxfString(doc, DxfDrawing(Block(name, DxfLine("0", "0", "1", "0")), Insert(name))),
            1);
  ASSERT_EQ(doc.Groups.Count, 1);
  EXPECT_EQ(FieldText(doc.Groups.Data[0].Name), std::string(99, 'N'));
}

TEST(DxfBlocks, ADefinitionCutOffByTheEndOfTheFile) {
  TCal doc;
  std::string text =
      DxfPairs({{0, "SECTION"}, {2, "BLOCKS"}}) + Block("X", DxfLine("0", "0", "1", "0"));
  text.resize(text.find("ENDBLK") - 4);
  EXPECT_EQ(ReadDxfString(doc, text), 1);
  EXPECT_EQ(doc.Groups.Count, 0);
  EXPECT_EQ(doc.Lines.Count, 0);
}

}  // namespace
