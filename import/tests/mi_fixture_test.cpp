// Whole ".mi" drawings of both version branches, and every cut-off prefix of one.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "mi_test_files.h"
#include "platform/fixed_field.h"
#include "test_support/file_bytes.h"
#include "test_support/golden_files.h"

namespace {

// Copies the Count ints that start at Data into a vector, so EXPECT_EQ can compare a whole
// reference list and print both lists on failure. An empty list gives an empty vector.
std::vector<int> Items(const MARRY<int>& list) {
  return std::vector<int>(list.Data, list.Data + list.Count);
}

// x and y use EXPECT_DOUBLE_EQ, which allows a few units of rounding. z must be exactly 0, so
// every placed point is expected to lie in the plane z = 0.
void ExpectPoint(const LPoint& p, double x, double y) {
  EXPECT_DOUBLE_EQ(p.x, x);
  EXPECT_DOUBLE_EQ(p.y, y);
  EXPECT_EQ(p.z, 0);
}

// The arguments follow the field order color, line type, width, visible. A hidden entity is
// checked by passing visible 0.
void ExpectAttributes(const MObj& obj, int color, int lineType, int width, int visible) {
  EXPECT_EQ(obj.Color, color);
  EXPECT_EQ(obj.LineType, lineType);
  EXPECT_EQ(obj.Width, width);
  EXPECT_EQ(obj.Visible, visible);
}

using MiFixtureTest = MiFileTest;

// Checks the raw records that the reader keeps in Reader for the 2.31 drawing. The converted
// groups are checked in the next test.
TEST_F(MiFixtureTest, Version231RecordsCarryReferences) {
  ASSERT_EQ(ReadPath(DataFile("drawing_v231.mi")), 1);
  EXPECT_DOUBLE_EQ(Reader.Version, 2.31);
  ASSERT_EQ(Reader.Parts.Count, 2);
  const TMIPart& plate = Reader.Parts.Data[0];
  EXPECT_EQ(plate.Name, "PLATE");
  EXPECT_EQ(plate.FirstPoint, 1);
  EXPECT_EQ(plate.Points.Count, 5);
  ASSERT_EQ(plate.Lines.Count, 1);
  // In a 2.31 file the element head is followed by its reference lines, so Refs holds them and P2
  // still reads as 2.
  EXPECT_EQ(Items(plate.Lines.Data[0].Refs), std::vector<int>{50});
  EXPECT_EQ(plate.Lines.Data[0].P2, 2);
  ASSERT_EQ(plate.Chamfers.Count, 1);
  EXPECT_EQ(Items(plate.Chamfers.Data[0].Refs), (std::vector<int>{1, 2}));
  EXPECT_EQ(plate.Chamfers.Data[0].P1, 3);
  ASSERT_EQ(plate.CLines.Count, 1);
  EXPECT_DOUBLE_EQ(plate.CLines.Data[0].Extra, 1.5);
  ASSERT_EQ(plate.Arcs.Count, 1);
  ASSERT_EQ(plate.Fillets.Count, 1);
  EXPECT_EQ(plate.Fillets.Data[0].Dir, 1);
  ASSERT_EQ(plate.Circles.Count, 1);
  ASSERT_EQ(plate.CCircles.Count, 1);
  EXPECT_DOUBLE_EQ(plate.CCircles.Data[0].Radius, 2.5);

  ASSERT_EQ(plate.Texts.Count, 1);
  const mi_text& text = plate.Texts.Data[0];
  EXPECT_EQ(text.Origin, 2);
  EXPECT_DOUBLE_EQ(text.X, 100);
  EXPECT_DOUBLE_EQ(text.Y, 50);
  EXPECT_EQ(text.Str1, "font");
  EXPECT_EQ(text.Str2, "name2");
  EXPECT_EQ(text.Int3, 3);
  EXPECT_EQ(Items(text.Items), (std::vector<int>{4, 5}));
  EXPECT_DOUBLE_EQ(text.CharWidth, 5);
  EXPECT_DOUBLE_EQ(text.Height, 3.5);
  ASSERT_EQ(text.TextLines.Count, 2);
  EXPECT_EQ(text.TextLines.Data[0], "ABC");
  EXPECT_EQ(text.TextLines.Data[1], "AB");

  EXPECT_EQ(Reader.Parts.Data[1].Name, "BOLT");
  ASSERT_EQ(Reader.PartStates.Count, 2);
  EXPECT_EQ(Reader.PartStates.Data[1].No, 7);
  EXPECT_EQ(Reader.PartStates.Data[1].Scale, 2);
  ASSERT_EQ(Reader.Properties.Count, 1);
  EXPECT_EQ(Reader.Properties.Data[0].No, 3);
  EXPECT_EQ(Reader.Properties.Data[0].Value, 4);
  EXPECT_EQ(Reader.Properties.Data[0].Name, "Material");

  ASSERT_EQ(Reader.Assemblies.Count, 2);
  const mi_assembly& parent = Reader.Assemblies.Data[1];
  EXPECT_EQ(parent.Name, "PLATE");
  EXPECT_EQ(Items(parent.Refs), std::vector<int>{7});
  ASSERT_EQ(parent.Subs.Count, 1);
  const mi_sub_asse& sub = parent.Subs.Data[0];
  EXPECT_EQ(Items(sub.Refs), std::vector<int>{8});
  EXPECT_EQ(sub.PartNo, 101);
  EXPECT_EQ(sub.No, 201);
  // Only this one entry of the sub-assembly's values is checked.
  EXPECT_DOUBLE_EQ(sub.Values[8], 1);
}

// Checks the converted document in Cal that the same read builds from the raw records.
TEST_F(MiFixtureTest, Version231BuildsLayersNestedGroupsAndEntities) {
  ASSERT_EQ(ReadPath(DataFile("drawing_v231.mi")), 1);
  ASSERT_EQ(Cal.Layers.Count, 2);
  // A layer's name is its number written as text. Layer 5 keeps scale 0, and layer 7 takes scale
  // 2, the scale of part state 7 in the previous test.
  EXPECT_EQ(Cal.Layers.Data[0].Name, "5");
  EXPECT_EQ(Cal.Layers.Data[0].No, 5);
  EXPECT_EQ(Cal.Layers.Data[0].Scale, 0.0);
  EXPECT_EQ(Cal.Layers.Data[1].Name, "7");
  EXPECT_EQ(Cal.Layers.Data[1].Scale, 2.0);
  // Nothing is placed at document level: every entity of this drawing goes into a group.
  EXPECT_EQ(Cal.Points.Count + Cal.Lines.Count + Cal.Circles.Count + Cal.Texts.Count, 0);

  ASSERT_EQ(Cal.Groups.Count, 1);
  const MGroup& plate = Cal.Groups.Data[0];
  EXPECT_EQ(FieldText(plate.Name), "PLATE");
  EXPECT_EQ(plate.No, 100);
  // A top-level group has SubNo -1. The nested bolt below has SubNo 100, which is the plate's No.
  EXPECT_EQ(plate.SubNo, -1);
  // Layer is a position in Cal.Layers. Here 1 is layer "7", and the bolt's 0 is layer "5".
  EXPECT_EQ(plate.Layer, 1);
  EXPECT_EQ(plate.Scale, 1.0);
  EXPECT_EQ(plate.Offset.x, 10);
  EXPECT_EQ(plate.Offset.y, 20);

  ASSERT_EQ(plate.Groups.Count, 1);
  const MGroup& bolt = plate.Groups.Data[0];
  EXPECT_EQ(FieldText(bolt.Name), "BOLT");
  EXPECT_EQ(bolt.No, 201);
  EXPECT_EQ(bolt.SubNo, 100);
  EXPECT_EQ(bolt.Layer, 0);
  EXPECT_EQ(bolt.Scale, 2.5);  // layer 5 has scale 0: the assembly's scale
  EXPECT_EQ(bolt.Offset.x, 20);
  EXPECT_EQ(bolt.Offset.y, 20);
  EXPECT_EQ(bolt.BasePoint.x, 1);
  EXPECT_EQ(bolt.BasePoint.y, 2);
  ASSERT_EQ(bolt.Lines.Count, 1);
  const MLine& down = bolt.Lines.Data[0];
  EXPECT_EQ(down.Vertical, 1);
  EXPECT_EQ(down.A, -1);
  EXPECT_EQ(down.C, 2);

  EXPECT_EQ(plate.Points.Count, 5);
  ASSERT_EQ(plate.Lines.Count, 3);
  // The part has one line, one chamfer and one construction line, which matches the three
  // converted lines (1 + 1 + 1).
  ExpectPoint(plate.Lines.Data[0].Ps, 0, 0);
  ExpectPoint(plate.Lines.Data[0].Pe, 10, 0);
  ExpectAttributes(plate.Lines.Data[0], 0x0000FF, 2, 3, 1);
  ExpectPoint(plate.Lines.Data[1].Ps, 5, 5);
  ExpectPoint(plate.Lines.Data[1].Pe, 5, 8);
  ExpectAttributes(plate.Lines.Data[1], 0x008000, 4, 1, 1);
  ExpectPoint(plate.Lines.Data[2].Ps, 10, 10);
  ExpectPoint(plate.Lines.Data[2].Pe, 0, 10);
  ExpectAttributes(plate.Lines.Data[2], 0x00FFFF, 0, 1, 0);
  // Converted lines carry no name, have number -1, and count as a single segment.
  for (int i = 0; i < plate.Lines.Count; ++i) {
    EXPECT_EQ(plate.Lines.Data[i].Name[0], '\0');
    EXPECT_EQ(plate.Lines.Data[i].No, -1);
    EXPECT_EQ(plate.Lines.Data[i].Segment, 1);
  }

  // Four circles match the part's circle, construction circle, arc and fillet. The second circle's
  // radius 2.5 is the construction circle's radius.
  ASSERT_EQ(plate.Circles.Count, 4);
  const MCircle& cir = plate.Circles.Data[0];
  ExpectPoint(cir.Org, 5, 5);
  // The centre (5,5) lies 5 from a point in both x and y, so the radius is sqrt(25 + 25) =
  // sqrt(50). That value is not exact, so a double comparison is needed.
  EXPECT_DOUBLE_EQ(cir.R, std::sqrt(50.0));
  EXPECT_EQ(cir.Arc, 0);
  ExpectAttributes(cir, 0xFF0000, 0, 1, 1);
  EXPECT_DOUBLE_EQ(plate.Circles.Data[1].R, 2.5);
  ExpectAttributes(plate.Circles.Data[1], 0xFF00FF, 1, 1, 1);
  const MCircle& arc = plate.Circles.Data[2];
  EXPECT_EQ(arc.Arc, 1);
  EXPECT_EQ(arc.EndsSet, 1);
  ExpectPoint(arc.Ps, 10, 0);
  ExpectPoint(arc.Pe, 10, 10);
  ExpectAttributes(arc, 0xFFFF00, 3, 1, 1);
  // The fillet's ends run the opposite way to the arc's: (10,10) to (10,0).
  const MCircle& fillet = plate.Circles.Data[3];
  ExpectPoint(fillet.Ps, 10, 10);
  ExpectPoint(fillet.Pe, 10, 0);
  ExpectAttributes(fillet, 0xFFFFFF, 1, 1, 1);

  ASSERT_EQ(plate.Texts.Count, 1);
  const MText& text = plate.Texts.Data[0];
  // Only the first of the two raw text lines, "ABC", becomes the placed text.
  EXPECT_EQ(FieldText(text.Text), "ABC");
  EXPECT_EQ(text.Color, 0);
  EXPECT_DOUBLE_EQ(text.Height, 3.5);
  EXPECT_DOUBLE_EQ(text.Length, 10);
  EXPECT_DOUBLE_EQ(text.x, 95);
  EXPECT_DOUBLE_EQ(text.y, 50);
}

// A 2.0 file has no reference lines. RefCount is kept as read, but Refs stays empty and the next
// two lines are P1 and P2.
TEST_F(MiFixtureTest, Version20RecordsHaveNoReferenceLines) {
  ASSERT_EQ(ReadPath(DataFile("drawing_v20.mi")), 1);
  EXPECT_DOUBLE_EQ(Reader.Version, 2.0);
  ASSERT_EQ(Reader.Parts.Count, 1);
  const TMIPart& frame = Reader.Parts.Data[0];
  ASSERT_EQ(frame.Lines.Count, 1);
  EXPECT_EQ(frame.Lines.Data[0].RefCount, 2);
  EXPECT_EQ(frame.Lines.Data[0].Refs.Count, 0);
  EXPECT_EQ(frame.Lines.Data[0].P1, 1);
  EXPECT_EQ(frame.Lines.Data[0].P2, 2);
  ASSERT_EQ(Reader.Assemblies.Count, 1);
  EXPECT_EQ(Reader.Assemblies.Data[0].Refs.Count, 0);
  EXPECT_EQ(Reader.Assemblies.Data[0].Name, "FRAME");

  ASSERT_EQ(Cal.Groups.Count, 1);
  const MGroup& group = Cal.Groups.Data[0];
  EXPECT_EQ(group.No, 100);
  EXPECT_EQ(group.Layer, 0);
  EXPECT_EQ(group.Scale, 4.0);  // the layer at position 0 has scale 0
  EXPECT_EQ(group.Offset.x, 1);
  EXPECT_EQ(group.Offset.y, 2);
  EXPECT_EQ(group.BasePoint.x, 3);
  EXPECT_EQ(group.BasePoint.y, 4);
  ASSERT_EQ(group.Lines.Count, 1);
  ExpectPoint(group.Lines.Data[0].Pe, 4, 5);
  ASSERT_EQ(group.Texts.Count, 1);
  const MText& text = group.Texts.Data[0];
  EXPECT_EQ(FieldText(text.Text), "HI");
  EXPECT_EQ(text.Color, 0x0000FF);
  EXPECT_DOUBLE_EQ(text.Length, 2);  // count 1 times character width 2
  EXPECT_DOUBLE_EQ(text.x, 2);
  EXPECT_DOUBLE_EQ(text.y, 1);  // origin 7: top left
}

// Every prefix of a drawing reads without fault: before the header line is complete the read
// fails, after it the read succeeds and keeps what it could read.
TEST_F(MiFixtureTest, EveryCutOffPrefixEndsTheReadCleanly) {
  std::string whole = ReadBytes(DataFile("drawing_v231.mi"));
  // headerEnd is the offset just past the "#~3" marker. A prefix reaching it counts as having a
  // header even without the newline that follows.
  size_t headerEnd = whole.find("#~3") + 3;
  for (size_t length = 0; length <= whole.size(); ++length) {
    // A fresh document and reader for each length, so no record from a shorter prefix carries into
    // the next read.
    TCal cal;
    TMIFile reader;
    reader.Cal = &cal;
    // Write overwrites the same drawing.mi on every pass.
    std::string path = Write(whole.substr(0, length));
    int expected = length >= headerEnd ? 1 : 0;
    ASSERT_EQ(ReadMiFile(&reader, path.c_str()), expected) << "prefix " << length;
    // The whole file has two parts, so no prefix may yield more.
    EXPECT_LE(reader.Parts.Count, 2);
    // Only the whole file is sure to hold the complete part block that makes the one group.
    if (length == whole.size()) {
      EXPECT_EQ(cal.Groups.Count, 1);
    }
  }
}

}  // namespace
