// The hand-written data files of every version, read in replace mode.
#include <gtest/gtest.h>

#include "cal_test_support.h"
#include "document/calfile.h"
#include "document/dimension_refs.h"
#include "platform/fixed_field.h"
#include "test_support/golden_files.h"
#include "test_support/temp_folder.h"

namespace {

// The font bytes that the texts of the version 0 and version 3 fixtures are expected to end up
// with. They are compared with EXPECT_STREQ, byte for byte, and not through FieldText.
constexpr char kFileTextFont[] = "\x82\x6c\x82\x72\x20\x82\x6f\x83\x53\x83\x56\x83\x62\x83\x4e";

// Reads a fixture; the test stops when it is not read cleanly.
void LoadFixture(TCal& doc, const char* name) {
  // 1 is LoadCal's result for a clean read; 0 means a damaged file and -1 a file that does not
  // open or has no magic word.
  ASSERT_EQ(LoadCal(doc, DataFile(name), true), 1) << name;
  // Loading leaves Modified at 0, even though registering records during a read sets it.
  EXPECT_EQ(doc.Modified, 0);
}

TEST(CalFixtureTest, Version0) {
  TCal doc;
  LoadFixture(doc, "cal_v0.cal");
  ASSERT_EQ(doc.Points.Count, 1);
  EXPECT_EQ(FieldText(doc.Points.Data[0].Name), "p1");
  EXPECT_EQ(doc.Points.Data[0].x, 1.5);
  EXPECT_EQ(doc.Points.Data[0].y, -2);
  EXPECT_EQ(doc.Points.Data[0].No, 0);

  ASSERT_EQ(doc.Circles.Count, 1);
  const MCircle& c = doc.Circles.Data[0];
  EXPECT_EQ(c.Org.x, 10);
  EXPECT_EQ(c.cy, 20);
  EXPECT_EQ(c.R, 5);
  EXPECT_EQ(c.Arc, 1);
  EXPECT_EQ(c.EndsSet, 1);
  EXPECT_EQ(c.Pe.y, 25);
  EXPECT_EQ(c.No, 1000);

  ASSERT_EQ(doc.Lines.Count, 1);
  const MLine& l = doc.Lines.Data[0];
  EXPECT_EQ(l.B, -1);
  EXPECT_EQ(l.Slope, 0);
  EXPECT_EQ(l.Segment, 1);
  EXPECT_EQ(l.Pe.x, 10);
  EXPECT_EQ(l.No, 2000);

  ASSERT_EQ(doc.SLines.Count, 1);
  EXPECT_EQ(doc.SLines.Data[0].Pe.y, 5);
  ASSERT_EQ(doc.Beziers.Count, 1);
  EXPECT_EQ(doc.Beziers.Data[0].P4.x, 7);

  ASSERT_EQ(doc.Texts.Count, 1);
  EXPECT_EQ(FieldText(doc.Texts.Data[0].Name), "t1");
  EXPECT_EQ(FieldText(doc.Texts.Data[0].Text), "hello");
  EXPECT_STREQ(doc.Texts.Data[0].Font, kFileTextFont);
  EXPECT_EQ(doc.Texts.Data[0].Height, 3.5);
  EXPECT_EQ(doc.Texts.Data[0].No, 3000);

  ASSERT_EQ(doc.Groups.Count, 1);
  MGroup& g = doc.Groups.Data[0];
  EXPECT_EQ(g.No, 4000);
  // A group's members are numbered within the group, so its first point is 0 just like the
  // document's first point.
  ASSERT_EQ(g.Points.Count, 1);
  EXPECT_EQ(g.Points.Data[0].No, 0);
  ASSERT_EQ(g.Measures.Count, 1);
  // The member measure's points are looked up in its own group.
  EXPECT_EQ(FollowPoint(g, g.Measures.Data[0].Ref1), &g.Points.Data[0]);
  EXPECT_EQ(g.Measures.Data[0].Ref2.Kind, RefKind::None);

  ASSERT_EQ(doc.Splines.Count, 1);
  EXPECT_EQ(doc.Splines.Data[0].Kind, 6);
  EXPECT_EQ(doc.Splines.Data[0].Pitch, 0.5);
  EXPECT_EQ(doc.Splines.Data[0].Spline::Points.Count, 2);
  EXPECT_EQ(doc.Splines.Data[0].No, 9000);

  ASSERT_EQ(doc.Drews.Count, 1);
  EXPECT_EQ(FieldText(doc.Drews.Data[0].RefName1), "p1");
  EXPECT_EQ(FieldText(doc.Drews.Data[0].Text), "note");
  // The drew's filed name p1 resolves to the document's first point.
  EXPECT_EQ(FollowPoint(doc, doc.Drews.Data[0].Ref1), &doc.Points.Data[0]);

  ASSERT_EQ(doc.Measures.Count, 1);
  const MMeasure& m = doc.Measures.Data[0];
  EXPECT_EQ(m.Kind, 0);
  EXPECT_EQ(FieldText(m.Text), "10.0");
  // p2 does not exist: the text point is kept as filed.
  EXPECT_EQ(m.Ref2.Kind, RefKind::None);
  EXPECT_EQ(m.TextOffset.x, 5);
  EXPECT_EQ(m.TextOffset.y, 5);

  ASSERT_EQ(doc.Angles.Count, 1);
  EXPECT_EQ(doc.Angles.Data[0].Radius, 10);
  EXPECT_EQ(doc.Angles.Data[0].Side2, 1);
  // An angle's reference follows to a line, not to a point.
  EXPECT_EQ(FollowLine(doc, doc.Angles.Data[0].Ref1), &doc.Lines.Data[0]);

  EXPECT_EQ(doc.ViewPoint.x, 3);
  EXPECT_EQ(doc.ViewPoint.y, 4);
  EXPECT_EQ(doc.ViewScale, 2);
  // With a layer in the file, no extra default layer0 is added: the count stays 1 and the filed
  // name and number are kept.
  ASSERT_EQ(doc.Layers.Count, 1);
  EXPECT_EQ(doc.Layers.Data[0].Name, "L1");
  EXPECT_EQ(doc.Layers.Data[0].No, 17005);
  EXPECT_EQ(doc.Layers.Data[0].Color, 255);
}

// Version 1 adds direction, visibility, width and line type to the records. The numbers 7, 1001,
// 2001, 24001 and 9003 differ from the kind's base plus zero that a first registration would give.
TEST(CalFixtureTest, Version1Attributes) {
  TCal doc;
  LoadFixture(doc, "cal_v1.cal");
  EXPECT_EQ(doc.Points.Data[0].No, 7);
  const MCircle& c = doc.Circles.Data[0];
  EXPECT_EQ(c.Dir, -1);
  EXPECT_EQ(c.Arc, 0);
  EXPECT_EQ(c.Visible, 0);
  EXPECT_EQ(c.Width, 3);
  EXPECT_EQ(c.LineType, 2);
  EXPECT_EQ(c.No, 1001);
  const MLine& l = doc.Lines.Data[0];
  EXPECT_EQ(l.Width, 2);
  EXPECT_EQ(l.LineType, 0);  // 16896 keeps its low 8 bits
  EXPECT_EQ(l.No, 2001);
  EXPECT_EQ(doc.SLines.Data[0].Width, 4);
  EXPECT_EQ(doc.SLines.Data[0].LineType, 1);
  EXPECT_EQ(doc.Beziers.Data[0].No, 24001);
  const MSpline& s = doc.Splines.Data[0];
  EXPECT_EQ(s.Kind, 1);
  // The spline reads all three filed points; the third has x 2.
  EXPECT_EQ(s.Spline::Points.Count, 3);
  EXPECT_EQ(s.Spline::Points.Data[2].x, 2);
  EXPECT_EQ(s.Visible, 0);
  EXPECT_EQ(s.Width, 2);
  EXPECT_EQ(s.LineType, 3);
  EXPECT_EQ(s.No, 9003);
}

// Version 2 adds a color to points, texts and drews; the drew's number is still its kind's base
// 5000.
TEST(CalFixtureTest, Version2Colors) {
  TCal doc;
  LoadFixture(doc, "cal_v2.cal");
  EXPECT_EQ(doc.Points.Data[0].Color, 255);
  EXPECT_EQ(doc.Texts.Data[0].Color, 65280);
  EXPECT_EQ(FieldText(doc.Texts.Data[0].Text), "text");
  EXPECT_EQ(doc.Drews.Data[0].Color, 16711680);
  EXPECT_EQ(doc.Drews.Data[0].No, 5000);
}

// Items refer to their layer by its number: the second point, the text and the group all carry
// 17002, the number of the one layer read.
TEST(CalFixtureTest, Version3LayersAndNumbers) {
  TCal doc;
  LoadFixture(doc, "cal_v3.cal");
  ASSERT_EQ(doc.Points.Count, 2);
  EXPECT_EQ(doc.Points.Data[0].No, 0);
  EXPECT_EQ(doc.Points.Data[1].No, 1);
  EXPECT_EQ(doc.Points.Data[1].Layer, 17002);
  EXPECT_EQ(doc.Circles.Data[0].No, 1000);
  EXPECT_EQ(doc.Texts.Data[0].No, 3000);
  EXPECT_EQ(doc.Texts.Data[0].Layer, 17002);
  EXPECT_STREQ(doc.Texts.Data[0].Font, kFileTextFont);
  MGroup& g = doc.Groups.Data[0];
  EXPECT_EQ(g.No, 4000);
  EXPECT_EQ(g.Layer, 17002);
  // The group's two member points are numbered 0 and 1, apart from the document's own points 0 and
  // 1.
  EXPECT_EQ(g.Points.Data[0].No, 0);
  EXPECT_EQ(g.Points.Data[1].No, 1);
  ASSERT_EQ(doc.Layers.Count, 1);
  EXPECT_EQ(doc.Layers.Data[0].No, 17002);
}

// From version 4 on, names and texts are whole lines, so blanks inside them survive. References
// still resolve through names that contain blanks.
TEST(CalFixtureTest, Version4NamesAreLines) {
  TCal doc;
  LoadFixture(doc, "cal_v4.cal");
  EXPECT_EQ(FieldText(doc.Points.Data[0].Name), "point one");
  EXPECT_EQ(FieldText(doc.Texts.Data[0].Name), "text one");
  EXPECT_EQ(FieldText(doc.Texts.Data[0].Text), "hello there");
  EXPECT_EQ(FieldText(doc.Drews.Data[0].Name), "drew one");
  EXPECT_EQ(FollowPoint(doc, doc.Drews.Data[0].Ref1), &doc.Points.Data[0]);
  const MMeasure& m = doc.Measures.Data[0];
  // The measure's first reference follows to the second point, by a name that contains a blank.
  EXPECT_EQ(FollowPoint(doc, m.Ref1), &doc.Points.Data[1]);
  EXPECT_EQ(m.Ref2.Kind, RefKind::None);
  EXPECT_EQ(m.TextOffset.x, 7);
  EXPECT_EQ(m.TextOffset.y, 8);
  EXPECT_EQ(FieldText(doc.Groups.Data[0].Name), "group one");
  EXPECT_EQ(FieldText(doc.Groups.Data[0].Points.Data[0].Name), "member one");
}

// Version 5 gives groups an offset with a z part and a scale. Groups also nest: the inner group is
// read into the outer group's Groups array.
TEST(CalFixtureTest, Version5GroupOffsets) {
  TCal doc;
  LoadFixture(doc, "cal_v5.cal");
  const MGroup& g = doc.Groups.Data[0];
  EXPECT_EQ(g.Offset.x, 100);
  EXPECT_EQ(g.Offset.y, 50);
  EXPECT_EQ(g.Scale, 2);
  EXPECT_EQ(g.No, 4000);
  EXPECT_EQ(g.Points.Data[0].x, 110);
  ASSERT_EQ(g.Groups.Count, 1);
  const MGroup& inner = g.Groups.Data[0];
  EXPECT_EQ(FieldText(inner.Name), "inner");
  EXPECT_EQ(inner.Offset.z, 3);
  EXPECT_EQ(inner.Scale, 0.5);
}

// Version 6 reads a font line for each text; the second text's empty font stays empty.
TEST(CalFixtureTest, Version6Fonts) {
  TCal doc;
  LoadFixture(doc, "cal_v6.cal");
  EXPECT_EQ(FieldText(doc.Texts.Data[0].Text), "text with blanks");
  EXPECT_EQ(FieldText(doc.Texts.Data[0].Font), "Font Name");
  EXPECT_EQ(doc.Texts.Data[0].Angle, 45);
  EXPECT_EQ(FieldText(doc.Texts.Data[1].Text), "only");
  EXPECT_EQ(FieldText(doc.Texts.Data[1].Font), "");
}

// A measure of Kind 1 names a line in RefName2, and its two points follow to that line's start and
// end points. The extra texts Text2 and Text3 come from the file.
TEST(CalFixtureTest, Version7MeasureKindsAndExtraTexts) {
  TCal doc;
  LoadFixture(doc, "cal_v7.cal");
  const MMeasure& m = doc.Measures.Data[0];
  EXPECT_EQ(m.Kind, 1);
  EXPECT_EQ(m.TextDir, 2);
  EXPECT_EQ(m.EndMark, 3);
  EXPECT_EQ(FieldText(m.Text2), "one");
  EXPECT_EQ(FieldText(m.Text3), "two");
  EXPECT_EQ(FieldText(m.RefName2), "l1");
  EXPECT_EQ(FollowPoint(doc, m.Ref1), &doc.Lines.Data[0].Ps);
  EXPECT_EQ(FollowPoint(doc, m.Ref2), &doc.Lines.Data[0].Pe);
  EXPECT_EQ(m.DimOffset1.x, 5);
  EXPECT_EQ(m.DimOffset1.y, 0);
  EXPECT_EQ(m.DimOffset2.x, -5);
  EXPECT_EQ(m.TextOffset.x, 0);
  EXPECT_EQ(m.TextOffset.y, 5);
  const MAngle& a = doc.Angles.Data[0];
  EXPECT_EQ(a.Radius, 12);
  EXPECT_EQ(a.Side1, 1);
  // An empty third extra text on an angle reads back as an empty field.
  EXPECT_EQ(a.Side2, 0);
  EXPECT_EQ(FieldText(a.Text2), "extra");
  EXPECT_EQ(FieldText(a.Text3), "");
  EXPECT_EQ(FollowPoint(doc, doc.Drews.Data[0].Ref1), &doc.Points.Data[1]);
}

// Version 8 gives groups their own number, color and layer. Groups can also hold SLines, which
// earlier versions had no place for.
TEST(CalFixtureTest, Version8GroupAttributesAndMemberSLines) {
  TCal doc;
  LoadFixture(doc, "cal_v8.cal");
  const MGroup& g = doc.Groups.Data[0];
  EXPECT_EQ(g.No, 4124);
  EXPECT_EQ(g.Color, 65280);
  EXPECT_EQ(g.Layer, 17002);
  EXPECT_EQ(g.Points.Data[0].No, 0);
  EXPECT_EQ(g.Points.Data[1].No, 1);
  ASSERT_EQ(g.SLines.Count, 1);
  EXPECT_EQ(FieldText(g.SLines.Data[0].Name), "gs");
  EXPECT_EQ(g.SLines.Data[0].Pe.x, 1);
}

// Version 9 is the current version, read as stored. It covers spline weights and knots, references
// to circles, group members that refer inside their group, and several layers.
TEST(CalFixtureTest, Version9AsStored) {
  TCal doc;
  LoadFixture(doc, "cal_v9.cal");
  EXPECT_EQ(doc.Points.Data[0].Color, 255);
  EXPECT_EQ(doc.Points.Data[1].No, 1);
  EXPECT_EQ(FieldText(doc.Lines.Data[1].Name), "line two");
  EXPECT_EQ(doc.Lines.Data[1].Slope, 2);
  EXPECT_EQ(doc.Lines.Data[1].Segment, 0);
  EXPECT_EQ(doc.Circles.Data[1].Color, 65280);
  EXPECT_EQ(FieldText(doc.Texts.Data[0].Text), "hello world");
  EXPECT_EQ(FieldText(doc.Texts.Data[1].Text), "");
  EXPECT_EQ(FieldText(doc.Texts.Data[1].Font), "");
  const MGroup& g = doc.Groups.Data[0];
  EXPECT_EQ(g.Offset.x, 100);
  ASSERT_EQ(g.SLines.Count, 1);
  EXPECT_EQ(g.SLines.Data[0].Pe.y, 5);
  ASSERT_EQ(g.Groups.Count, 1);
  EXPECT_EQ(g.Groups.Data[0].Scale, 2);
  // A member drew's reference is looked up in its own group, not in the document.
  EXPECT_EQ(FollowPoint(g, g.Drews.Data[0].Ref1), &g.Points.Data[0]);
  const MSpline& s = doc.Splines.Data[0];
  EXPECT_EQ(s.Weights.Count, 2);
  EXPECT_EQ(s.Knots.Count, 3);
  EXPECT_EQ(s.Knots.Data[2], 1);
  EXPECT_EQ(doc.Splines.Data[1].Width, 3);
  // This drew's first reference follows to a circle, so references are not limited to points and
  // lines.
  EXPECT_EQ(FollowCircle(doc, doc.Drews.Data[0].Ref1), &doc.Circles.Data[0]);
  EXPECT_EQ(FieldText(doc.Drews.Data[0].Text2), "second");
  const MMeasure& m = doc.Measures.Data[0];
  EXPECT_EQ(m.DimOffset1.y, 5);
  EXPECT_EQ(m.TextOffset.x, 5);
  EXPECT_EQ(m.TextOffset.y, 0);
  const MAngle& a = doc.Angles.Data[0];
  EXPECT_EQ(FollowLine(doc, a.Ref2), &doc.Lines.Data[1]);
  EXPECT_EQ(FieldText(a.Text), "");
  EXPECT_EQ(FieldText(a.Text3), "y y");
  ASSERT_EQ(doc.Layers.Count, 2);
  EXPECT_EQ(doc.Layers.Data[1].Name, "my layer");
  EXPECT_EQ(doc.Layers.Data[1].Scale, 0.5);
  EXPECT_EQ(doc.ViewScale, 2);
}

// Each version's fixture loaded and saved: the golden file holds the bytes the writer gives it
// in the current version (the current version's fixture is its own golden file), and the golden
// file loads and saves again unchanged.
class CalFixtureSaved : public testing::TestWithParam<int> {};

TEST_P(CalFixtureSaved, SavesAsItsGoldenFileWhichSavesBackUnchanged) {
  const int version = GetParam();
  const std::string fixture = "cal_v" + std::to_string(version) + ".cal";
  // Version 9 is the version the writer produces, so its fixture must already match the writer's
  // output. Each older version compares against its own .saved.cal file.
  const std::string golden =
      version == 9 ? fixture : "cal_v" + std::to_string(version) + ".saved.cal";
  TempFolder folder;
  TCal doc;
  LoadFixture(doc, fixture.c_str());
  ASSERT_TRUE(SaveCalFile(&doc, folder.File("saved.cal").c_str()));
  EXPECT_TRUE(MatchesGolden(folder.File("saved.cal"), golden));

  // Reading the golden file and saving it again must give the same bytes, so reader and writer
  // agree on the current format.
  TCal again;
  LoadFixture(again, golden.c_str());
  ASSERT_TRUE(SaveCalFile(&again, folder.File("again.cal").c_str()));
  EXPECT_TRUE(MatchesGolden(folder.File("again.cal"), golden));
}

// Range(0, 10) covers versions 0 to 9, and the name generator names the cases v0 to v9.
INSTANTIATE_TEST_SUITE_P(Versions, CalFixtureSaved, testing::Range(0, 10),
                         [](const testing::TestParamInfo<int>& info) {
                           return "v" + std::to_string(info.param);
                         });

}  // namespace
