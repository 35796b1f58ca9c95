// The records of a ".mi" file into layers, groups and entities.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "document/calfile.h"
#include "import/load_drawing.h"
#include "import/mi_document.h"
#include "mi_test_files.h"
#include "platform/fixed_field.h"

namespace {

// Files of version 2.31 take the assembly records that Assembly231 writes, each with a part-state
// reference.
const std::string kHeader = MiHeader("2.0");
const std::string kHeader231 = MiHeader("2.31");

// An assembly of a file newer than 2.2: its part-state reference and sub-assemblies given as
// (PartNo, No) pairs.
std::string Assembly231(int no, int stateRef, const std::string& name, double scale, double offsetX,
                        double offsetY, std::vector<std::pair<int, int>> subs = {}) {
  // The fields run: keyword, number, 1, part-state reference, name, scale, offset, two zeros,
  // member count. Each member takes fifteen lines, with the part number fifth and the member's own
  // number last, and "|~" closes the record.
  std::string text = "ASSE\n" + std::to_string(no) + "\n1\n" + std::to_string(stateRef) + "\n" +
                     name + "\n" + std::to_string(scale) + "\n" + std::to_string(offsetX) + "\n" +
                     std::to_string(offsetY) + "\n0\n0\n" + std::to_string(subs.size()) + "\n";
  for (auto [partNo, subNo] : subs) {
    text += "0\n0\n0\n0\n" + std::to_string(partNo) + "\n1\n0\n0\n0\n1\n0\n0\n0\n1\n" +
            std::to_string(subNo) + "\n";
  }
  return text + "|~\n";
}

TEST(MiAttributesTest, ColourLineTypeWidthAndVisibility) {
  struct Case {
    int color, lineType, hidden;
    int mappedColor, mappedLineType, visible;
  };
  // Colours 1 to 7 map to fixed values and any other colour to 0. Line types 1 to 4 stay as they
  // are, 7 and 10 become 4, and 11, 0 and −1 become 0. Only Hidden 0 is visible; width is copied,
  // while layer and selection are left alone.
  const Case cases[] = {
      {1, 1, 0, 0x0000FF, 1, 1},  {2, 2, 0, 0x008000, 2, 1}, {3, 3, 0, 0x00FFFF, 3, 1},
      {4, 4, 0, 0xFF0000, 4, 1},  {5, 7, 0, 0xFF00FF, 4, 1}, {6, 10, 0, 0xFFFF00, 4, 1},
      {7, 11, 0, 0xFFFFFF, 0, 1}, {0, 0, 1, 0, 0, 0},        {8, -1, -1, 0, 0, 0},
      {-1, 1, 5, 0, 1, 0},
  };
  for (const Case& c : cases) {
    mi_element element;
    element.Color = c.color;
    element.LineType = c.lineType;
    element.Width = 7;
    element.Hidden = c.hidden;
    MObj obj;
    obj.Layer = 3;
    obj.Select = 1;
    SetMiAttributes(element, obj);
    EXPECT_EQ(obj.Color, c.mappedColor) << c.color;
    EXPECT_EQ(obj.LineType, c.mappedLineType) << c.lineType;
    EXPECT_EQ(obj.Visible, c.visible) << c.hidden;
    EXPECT_EQ(obj.Width, 7);
    EXPECT_EQ(obj.Layer, 3);
    EXPECT_EQ(obj.Select, 1);
  }
}

TEST(MiTextTest, PlacedByJustificationAndLongestLine) {
  struct Case {
    const char* what;
    int origin;
    std::vector<std::string> lines;
    double charWidth, height;
    const char* text;
    double length, x, y;
  };
  // Origins 1 to 3 anchor at the bottom, 4 to 6 at the middle, and 8 and 9 at the top. Going left
  // to right, x moves by 0, by half of Length or by all of it, and y falls by half or all of the
  // height. For "ABC" with Length 10 and height 3, centre top gives (100 − 5, 50 − 3) = (95, 47).
  // Origins 0 and 10 act as 1, and only the first line becomes the text, though Length follows the
  // longest line.
  const Case cases[] = {
      {"centre bottom", 2, {"ABC"}, 5, 2, "ABC", 10, 95, 50},
      {"double-byte", 1, {"\x82\xa0\x82\xa2"}, 1, 2, "\x82\xa0\x82\xa2", 2, 100, 50},
      {"longest second", 3, {"A", "ABCDE"}, 2, 2, "A", 8, 92, 50},
      {"right top", 9, {"ABC"}, 5, 3.5, "ABC", 10, 90, 46.5},
      {"left middle", 4, {"ABC"}, 5, 3, "ABC", 10, 100, 48.5},
      {"centre middle", 5, {"ABC"}, 5, 3, "ABC", 10, 95, 48.5},
      {"right middle", 6, {"ABC"}, 5, 3, "ABC", 10, 90, 48.5},
      {"centre top", 8, {"ABC"}, 5, 3, "ABC", 10, 95, 47},
      {"origin 0 as 1", 0, {"ABC"}, 5, 3, "ABC", 10, 100, 50},
      {"origin 10 as 1", 10, {"ABC"}, 5, 3, "ABC", 10, 100, 50},
  };
  for (const Case& c : cases) {
    mi_text text;
    text.Color = 2;
    text.LineType = 3;
    text.Width = 4;
    text.Origin = c.origin;
    text.X = 100;
    text.Y = 50;
    text.CharWidth = c.charWidth;
    text.Height = c.height;
    for (const std::string& line : c.lines) {
      text.TextLines.Add(line);
    }
    MText out;
    PlaceMiText(text, out);
    EXPECT_EQ(FieldText(out.Text), c.text) << c.what;
    EXPECT_DOUBLE_EQ(out.Length, c.length) << c.what;
    EXPECT_DOUBLE_EQ(out.x, c.x) << c.what;
    EXPECT_DOUBLE_EQ(out.y, c.y) << c.what;
    EXPECT_DOUBLE_EQ(out.Height, c.height) << c.what;
    // Colour is mapped as in SetMiAttributes, while width, line type, character width and angle
    // come out fixed whatever the record holds.
    EXPECT_EQ(out.Color, 0x008000);
    EXPECT_EQ(out.Width, 1);
    EXPECT_EQ(out.LineType, 0);
    EXPECT_EQ(out.CharWidth, 10.0);
    EXPECT_EQ(out.Angle, 0);
  }
}

TEST(MiTextTest, TextWithoutLinesHasAnEmptyString) {
  mi_text text;
  MText out;
  // With no lines the text is still terminated, as an empty string.
  PlaceMiText(text, out);
  EXPECT_EQ(out.Text[0], '\0');
}

TEST(MiConvertTest, WithoutTargetTheGroupIsUntouched) {
  TMIFile reader;
  TMIPart part;
  part.Name = "A";
  MGroup group;
  CopyField(group.Name, "kept");
  group.Lines.Add(MLine());
  // A reader with no target document makes ConvertMiPart return false, and the group keeps its
  // name and its line.
  EXPECT_FALSE(ConvertMiPart(reader, part, group));
  EXPECT_EQ(FieldText(group.Name), "kept");
  EXPECT_EQ(group.Lines.Count, 1);
}

TEST(MiConvertTest, FindMiPointTakesTheFirstPointOfANumber) {
  TMIPart part;
  part.Points.Add(mi_point{4, 1, 2});
  part.Points.Add(mi_point{4, 3, 4});
  MiPointIndex points = IndexMiPoints(part);
  LPoint out;
  CopyField(out.Name, "head");
  out.z = 9;
  // Of the two points numbered 4 the first is taken: x and y are copied, z is set to 0 and the
  // name stays. An unknown number returns false and leaves the point as it was.
  ASSERT_TRUE(FindMiPoint(points, out, 4));
  EXPECT_EQ(out.x, 1);
  EXPECT_EQ(out.y, 2);
  EXPECT_EQ(out.z, 0);
  EXPECT_EQ(FieldText(out.Name), "head");
  LPoint missing(7, 8);
  EXPECT_FALSE(FindMiPoint(points, missing, 5));
  EXPECT_EQ(missing.x, 7);
}

using MiDocumentTest = MiFileTest;

TEST_F(MiDocumentTest, ElementsAreOrderedByKind) {
  // Records are mixed in the file, but lines come out as LIN, then CLIN, then CHA, and circles as
  // CIR, CCIR, ARC, then FIL.
  std::string body = MiPoint(1, 0, 0) + MiPoint(2, 1, 0) + MiPoint(3, 0, 1) +
                     MiTwoPoints("CHA", 1, 3) + MiClin(1, 0, 2) + MiTwoPoints("LIN", 1, 2) +
                     MiArc("FIL", 1, 2, 3, 0) + MiArc("ARC", 1, 3, 2, 0) + MiCcir(1, 7) +
                     MiTwoPoints("CIR", 1, 2);
  ASSERT_EQ(Read(kHeader + MiPart("A", body)), 1);
  const MGroup& group = Group("A");
  ASSERT_EQ(group.Lines.Count, 3);
  EXPECT_EQ(group.Lines.Data[0].Pe.x, 1);  // LIN
  EXPECT_EQ(group.Lines.Data[1].Pe.y, 2);  // CLIN
  EXPECT_EQ(group.Lines.Data[2].Pe.y, 1);  // CHA
  ASSERT_EQ(group.Circles.Count, 4);
  EXPECT_EQ(group.Circles.Data[0].Arc, 0);  // CIR
  EXPECT_EQ(group.Circles.Data[0].R, 1);
  EXPECT_EQ(group.Circles.Data[1].R, 7);     // CCIR
  EXPECT_EQ(group.Circles.Data[2].Ps.y, 1);  // ARC from point 3
  EXPECT_EQ(group.Circles.Data[3].Ps.x, 1);  // FIL from point 2
}

TEST_F(MiDocumentTest, ArcDirectionChoosesItsStart) {
  std::string body = MiPoint(1, 0, 0) + MiPoint(2, 2, 0) + MiPoint(3, 0, 2);
  for (const char* keyword : {"ARC", "FIL"}) {
    // Each keyword gets directions 0, 1 and −4 around centre point 1. Direction 0 starts at point
    // 2 (2, 0) and ends at point 3 (0, 2); 1 and −4 swap the ends, while Dir stays 1.
    body += MiArc(keyword, 1, 2, 3, 0) + MiArc(keyword, 1, 2, 3, 1) + MiArc(keyword, 1, 2, 3, -4);
  }
  ASSERT_EQ(Read(kHeader + MiPart("A", body)), 1);
  const MGroup& group = Group("A");
  ASSERT_EQ(group.Circles.Count, 6);
  for (int i = 0; i < 6; ++i) {
    const MCircle& arc = group.Circles.Data[i];
    bool forward = i % 3 == 0;
    EXPECT_EQ(arc.Ps.x, forward ? 2 : 0) << i;
    EXPECT_EQ(arc.Pe.x, forward ? 0 : 2) << i;
    EXPECT_EQ(arc.R, 2);
    EXPECT_EQ(arc.cx, 0);
    EXPECT_EQ(arc.Dir, 1);
    EXPECT_EQ(arc.Arc, 1);
    EXPECT_EQ(arc.EndsSet, 1);
  }
}

// Points far out: the circle and the arc through them keep a finite radius, so that the drawing
// saves and opens again.
TEST_F(MiDocumentTest, CirclesThroughFarPointsHaveAFiniteRadius) {
  // 4.4e154 squared is about 1.9e309, beyond the largest double near 1.8e308, so a radius taken
  // through a squared distance would not stay finite. The expected radius equals the distance
  // itself.
  constexpr double kFar = 4.4e154;
  std::string body = MiPoint(1, 0, 0) + MiPoint(2, kFar, 0) + MiPoint(3, 0, kFar) +
                     MiTwoPoints("CIR", 1, 2) + MiArc("ARC", 1, 2, 3, 0);
  ASSERT_EQ(Read(kHeader + MiPart("A", body)), 1);
  const MGroup& group = Group("A");
  ASSERT_EQ(group.Circles.Count, 2);
  EXPECT_EQ(group.Circles.Data[0].R, kFar);
  EXPECT_EQ(group.Circles.Data[1].R, kFar);

  // Saving and opening again shows that the radius survives the data file SaveCalFile writes.
  const std::string saved = Folder.File("far.cal");
  ASSERT_TRUE(SaveCalFile(&Cal, saved.c_str()));
  TCal back;
  ASSERT_EQ(LoadDrawing(&back, saved.c_str(), true), 1);
  ASSERT_EQ(back.Groups.Count, 1);
  ASSERT_EQ(back.Groups.Data[0].Circles.Count, 2);
  EXPECT_EQ(back.Groups.Data[0].Circles.Data[1].R, kFar);
}

TEST_F(MiDocumentTest, ZeroLengthConstructionLineIsStoredVertical) {
  // A construction line of no extent through (3, 4) is stored as the vertical x = 3: A 1, C −3 and
  // the largest double as slope.
  ASSERT_EQ(Read(kHeader + MiPart("A", MiPoint(1, 3, 4) + MiClin(1, 0, 0))), 1);
  const MLine& line = Group("A").Lines.Data[0];
  EXPECT_EQ(line.Vertical, 1);
  EXPECT_EQ(line.A, 1);
  EXPECT_EQ(line.C, -3);
  EXPECT_EQ(line.Slope, std::numeric_limits<double>::max());
}

// No element is built from coordinates of another point: one whose point numbers the part
// does not hold is left out.
TEST_F(MiDocumentTest, ElementsWithUnknownPointsAreLeftOut) {
  // Of the ten elements, only the first LIN and the last CIR use points 1 and 2 alone. That CIR is
  // centred on point 2, which gives cx 5.
  std::string body = MiPoint(1, 0, 0) + MiPoint(2, 5, 0) + MiTwoPoints("LIN", 1, 2) +
                     MiTwoPoints("LIN", 1, 9) + MiTwoPoints("LIN", 9, 2) + MiClin(9, 1, 1) +
                     MiTwoPoints("CHA", 8, 2) + MiTwoPoints("CIR", 1, 9) + MiCcir(9, 2) +
                     MiArc("ARC", 1, 2, 9, 0) + MiArc("FIL", 9, 2, 1, 0) + MiTwoPoints("CIR", 2, 1);
  ASSERT_EQ(Read(kHeader + MiPart("A", body)), 1);
  const MGroup& group = Group("A");
  ASSERT_EQ(group.Lines.Count, 1);
  EXPECT_EQ(group.Lines.Data[0].Pe.x, 5);
  ASSERT_EQ(group.Circles.Count, 1);
  EXPECT_EQ(group.Circles.Data[0].cx, 5);
}

TEST_F(MiDocumentTest, PointsOnlyWithTheOption) {
  std::string text = kHeader + MiPart("A", MiPoint(1, 1e-9, 2) + MiPoint(2, 3, 4));
  // With Option 0, the parts' points are not copied into groups.
  Reader.Option = 0;
  ASSERT_EQ(Read(text), 1);
  EXPECT_EQ(Group("A").Points.Count, 0);

  // A reader left at its defaults keeps the points: the 1e-9 snaps to 0, and copied points carry
  // No −1 and an empty name.
  TCal cal;
  TMIFile reader;
  reader.Cal = &cal;
  std::string path = Write(text);
  ASSERT_EQ(ReadMiFile(&reader, path.c_str()), 1);
  const MGroup& group = cal.Groups.Data[0];
  ASSERT_EQ(group.Points.Count, 2);
  EXPECT_EQ(group.Points.Data[0].x, 0);
  EXPECT_EQ(group.Points.Data[0].y, 2);
  EXPECT_EQ(group.Points.Data[0].No, -1);
  EXPECT_EQ(group.Points.Data[0].Name[0], '\0');
}

TEST(MiConvertTest, LargePartsAllocateTheirArraysAtOnce) {
  TCal cal;
  TMIFile reader;
  reader.Cal = &cal;
  TMIPart large;
  large.Points.Add(mi_point{1, 0, 0});
  large.Points.Add(mi_point{2, 1, 1});
  mi_lin lin;
  lin.P1 = 1;
  lin.P2 = 2;
  mi_ccir ccir;
  ccir.P1 = 1;
  for (int i = 0; i < 1000; ++i) {
    large.Lines.Add(lin);
    large.CCircles.Add(ccir);
  }
  MGroup group;
  ASSERT_TRUE(ConvertMiPart(reader, large, group));
  EXPECT_EQ(group.Lines.Capacity, 1000);  // grown by steps of 5
  EXPECT_EQ(group.Circles.Capacity, 1000);

  mi_clin clin;
  clin.P1 = 2;
  large.CLines.Add(clin);
  large.Arcs.Add(mi_arc());
  // Converting again into the same group replaces its contents, so 1000 LIN records plus one CLIN
  // make 1001 lines. A circle capacity of 1001 shows the arrays are sized from the record counts
  // before elements with unknown points are dropped.
  ASSERT_TRUE(ConvertMiPart(reader, large, group));
  EXPECT_EQ(group.Lines.Count, 1001);
  EXPECT_EQ(group.Lines.Capacity, 1001);
  EXPECT_EQ(group.Circles.Count, 1000);  // the arc's points are missing
  EXPECT_EQ(group.Circles.Capacity, 1001);
}

TEST_F(MiDocumentTest, EmptyPartIsAnEmptyNamedGroupAtTheTop) {
  ASSERT_EQ(Read(kHeader + MiPart("EMPTY", "")), 1);
  ASSERT_EQ(Cal.Groups.Count, 1);
  const MGroup& group = Cal.Groups.Data[0];
  EXPECT_EQ(FieldText(group.Name), "EMPTY");
  // No −1 marks a group that no assembly placed.
  EXPECT_EQ(group.No, -1);
  EXPECT_EQ(group.Lines.Count + group.Circles.Count + group.Texts.Count + group.Points.Count, 0);
}

TEST_F(MiDocumentTest, PartStatesBecomeLayers) {
  // Four part states become four layers in file order. Each is named by its number as text and
  // takes the state's scale, and number −1 is stored as 17000.
  ASSERT_EQ(Read(kHeader231 + MiPartState(12, 2) + MiPartState(-3, 0) + MiPartState(-1, 1) +
                 MiPartState(12, 0) + Assembly231(50, 12, "A", 4, 0, 0) + MiPart("A", "")),
            1);
  ASSERT_EQ(Cal.Layers.Count, 4);
  EXPECT_EQ(Cal.Layers.Data[0].Name, "12");
  EXPECT_EQ(Cal.Layers.Data[0].Scale, 2.0);
  EXPECT_EQ(Cal.Layers.Data[1].Name, "-3");
  EXPECT_EQ(Cal.Layers.Data[1].No, -3);
  EXPECT_EQ(Cal.Layers.Data[2].No, 17000);
  EXPECT_EQ(Cal.Layers.Data[0].Color, 0);
  const MGroup& group = Group("A");
  EXPECT_EQ(group.Layer, 3);    // the later of the two layers numbered 12
  EXPECT_EQ(group.Scale, 4.0);  // whose scale is 0
}

TEST_F(MiDocumentTest, AssemblyWithoutMatchingLayer) {
  struct Case {
    const char* what;
    std::string states;
    double scale;
  };
  // An assembly referring to state 99, which no state holds, falls back to layer 0. Its scale 3 is
  // kept only when that first layer's scale is 0; with no states, or with a first layer scaled 2,
  // the group's scale is 1.
  const Case cases[] = {
      {"no part states", "", 1.0},
      {"unknown reference, first layer without scale", MiPartState(1, 0), 3.0},
      {"unknown reference, first layer with scale", MiPartState(1, 2), 1.0},
  };
  for (const Case& c : cases) {
    TCal cal;
    TMIFile reader;
    reader.Cal = &cal;
    std::string path =
        Write(kHeader231 + c.states + Assembly231(50, 99, "A", 3, 0, 0) + MiPart("A", ""));
    ASSERT_EQ(ReadMiFile(&reader, path.c_str()), 1) << c.what;
    ASSERT_EQ(cal.Groups.Count, 1) << c.what;
    EXPECT_EQ(cal.Groups.Data[0].No, 50) << c.what;
    EXPECT_EQ(cal.Groups.Data[0].Layer, 0) << c.what;
    EXPECT_EQ(cal.Groups.Data[0].Scale, c.scale) << c.what;
  }
}

TEST_F(MiDocumentTest, AssemblyWithoutMatchingPartChangesNothing) {
  // The assembly names part B, which does not exist, so part A stays unplaced.
  ASSERT_EQ(Read(kHeader + MiAssembly(7, "B", 2, 5, 5) + MiPart("A", "")), 1);
  const MGroup& group = Group("A");
  EXPECT_EQ(group.No, -1);
  EXPECT_EQ(group.Offset.x, 0);
}

TEST_F(MiDocumentTest, OnlyTheFirstOfTwoSameNamedPartsIsPlaced) {
  ASSERT_EQ(
      Read(kHeader + MiAssembly(7, "A", 2, 5, 6) + MiPart("A", MiPoint(1, 0, 0)) + MiPart("A", "")),
      1);
  // Both parts become groups, but only the first "A" takes assembly 7 and its offset.
  ASSERT_EQ(Cal.Groups.Count, 2);
  EXPECT_EQ(Cal.Groups.Data[0].No, 7);
  EXPECT_EQ(Cal.Groups.Data[0].Offset.x, 5);
  EXPECT_EQ(Cal.Groups.Data[0].Offset.y, 6);
  EXPECT_EQ(Cal.Groups.Data[1].No, -1);
}

TEST_F(MiDocumentTest, LongAssemblyNameFindsItsPart) {
  // A 130-character name still pairs the assembly with its part.
  std::string name(130, 'L');
  ASSERT_EQ(Read(kHeader + MiAssembly(7, name, 1, 5, 6) + MiPart(name, "")), 1);
  EXPECT_EQ(Cal.Groups.Data[0].No, 7);
}

// Leaves first: each member keeps its offset relative to its parent and its scale divided by
// the parent's.
TEST_F(MiDocumentTest, AssembliesListedFromTheLeavesNest) {
  std::string states = MiPartState(1, 0);
  std::string assemblies = Assembly231(3, 1, "LEAF", 2, 30, 30) +
                           Assembly231(2, 1, "MID", 4, 20, 10, {{3, 31}}) +
                           Assembly231(1, 1, "TOP", 8, 5, 5, {{2, 21}});
  std::string parts = MiPart("TOP", "") + MiPart("MID", "") + MiPart("LEAF", MiPoint(1, 0, 0));
  // TOP (scale 8, offset 5, 5) holds MID (4; 20, 10), which holds LEAF (2; 30, 30). MID gets 4/8 =
  // 0.5 and (20 − 5, 10 − 5) = (15, 5), and LEAF gets 2/4 = 0.5 and (30 − 20, 30 − 10) = (10, 20).
  // Each member takes the number its parent lists for it, 21 and 31.
  ASSERT_EQ(Read(kHeader231 + states + assemblies + parts), 1);
  ASSERT_EQ(Cal.Groups.Count, 1);
  const MGroup& top = Group("TOP");
  EXPECT_EQ(top.Scale, 8);
  ASSERT_EQ(top.Groups.Count, 1);
  const MGroup& mid = top.Groups.Data[0];
  EXPECT_EQ(FieldText(mid.Name), "MID");
  EXPECT_EQ(mid.No, 21);
  EXPECT_EQ(mid.SubNo, 1);
  EXPECT_EQ(mid.Scale, 0.5);
  EXPECT_EQ(mid.Offset.x, 15);
  EXPECT_EQ(mid.Offset.y, 5);
  ASSERT_EQ(mid.Groups.Count, 1);
  const MGroup& leaf = mid.Groups.Data[0];
  EXPECT_EQ(leaf.No, 31);
  EXPECT_EQ(leaf.SubNo, 2);
  EXPECT_EQ(leaf.Scale, 0.5);
  EXPECT_EQ(leaf.Offset.x, 10);
  EXPECT_EQ(leaf.Offset.y, 20);
  EXPECT_EQ(leaf.Points.Count, 1);
}

TEST_F(MiDocumentTest, ChildListedAfterItsParentStaysAtTheTop) {
  // CHILD's assembly comes after TOP's, which lists it, so it is not nested: it stays a top group
  // with its own offset and SubNo −1.
  std::string assemblies =
      Assembly231(1, 0, "TOP", 1, 5, 5, {{2, 21}}) + Assembly231(2, 0, "CHILD", 1, 7, 8);
  ASSERT_EQ(Read(kHeader231 + assemblies + MiPart("TOP", "") + MiPart("CHILD", "")), 1);
  ASSERT_EQ(Cal.Groups.Count, 2);
  EXPECT_EQ(Group("TOP").Groups.Count, 0);
  EXPECT_EQ(Group("CHILD").Offset.x, 7);
  EXPECT_EQ(Group("CHILD").SubNo, -1);
}

TEST_F(MiDocumentTest, ParentWithoutScaleLeavesTheMemberItsOwn) {
  // TOP's scale is 0, so CHILD keeps its own 3 rather than being divided by it.
  std::string assemblies =
      Assembly231(2, 1, "CHILD", 3, 0, 0) + Assembly231(1, 1, "TOP", 0, 0, 0, {{2, 21}});
  ASSERT_EQ(
      Read(kHeader231 + MiPartState(1, 0) + assemblies + MiPart("TOP", "") + MiPart("CHILD", "")),
      1);
  const MGroup& top = Group("TOP");
  EXPECT_EQ(top.Scale, 0);
  ASSERT_EQ(top.Groups.Count, 1);
  EXPECT_EQ(top.Groups.Data[0].Scale, 3);
}

}  // namespace

namespace {

// Counts a group and, recursively, every group nested in it.
int CountGroups(const MGroup& group) {
  int count = 1;
  for (int i = 0; i < group.Groups.Count; ++i) {
    count += CountGroups(group.Groups.Data[i]);
  }
  return count;
}

// Each level places the one below twice, and one assembly places itself over and over: copies
// stop before they exhaust memory, and the groups whose placement was refused stay at the top.
TEST_F(MiDocumentTest, PlacementsThatWouldDoubleWithoutEndStop) {
  constexpr int kLevels = 40;
  std::string assemblies;
  std::string parts;
  // Assembly level+1 places assembly level twice, so a full expansion of 40 levels would hold
  // about 2^39 copies of L0. SELF places itself forty times.
  for (int level = 0; level < kLevels; ++level) {
    std::string name = "L" + std::to_string(level);
    std::vector<std::pair<int, int>> subs;
    if (level > 0) {
      subs = {{level, 1000 + level}, {level, 2000 + level}};
    }
    assemblies += Assembly231(level + 1, 0, name, 1, level, 0, subs);
    parts += MiPart(name, MiPoint(1, 0, 0));
  }
  std::vector<std::pair<int, int>> self(40, {100, 3000});
  assemblies += Assembly231(100, 0, "SELF", 1, 0, 0, self);
  parts += MiPart("SELF", "");
  ASSERT_EQ(Read(kHeader231 + assemblies + parts), 1);

  const MGroup* l1 = nullptr;
  int groups = 0;
  for (int i = 0; i < Cal.Groups.Count; ++i) {
    groups += CountGroups(Cal.Groups.Data[i]);
    if (FieldText(Cal.Groups.Data[i].Name) == "L1") {
      l1 = &Cal.Groups.Data[i];
    }
  }
  EXPECT_EQ(l1, nullptr);  // placed in L2
  EXPECT_GT(Cal.Groups.Count, 1);
  // Fewer than 100000 groups in all shows the copying stopped long before a full expansion.
  EXPECT_LT(groups, 100000);
  // The lower levels are nested; the first group left at the top is a higher level.
  EXPECT_GT(FieldText(Cal.Groups.Data[0].Name).size(), 2u);
}

}  // namespace
