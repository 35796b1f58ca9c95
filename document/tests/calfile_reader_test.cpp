/*
 * Tests the data file reader. They check the magic word that picks the version and ReadCalRecords
 * over hand-built texts that are damaged, contain unknown codes, merge into a document or nest
 * deeply. ReadCalGroup and IsNameFree are also tested on their own. Each text goes through
 * LoadCalText, where 1 means a clean read and 0 a failed one that keeps what was read before the
 * failure.
 */
#include <gtest/gtest.h>

#include <string>

#include "cal_test_support.h"
#include "document/calfile.h"
#include "document/dimension_refs.h"
#include "platform/fixed_field.h"
#include "test_records.h"
#include "test_support/file_bytes.h"
#include "test_support/temp_folder.h"

namespace {

// The current magic word followed by six zero counts; every version 9 text in these tests starts
// with it, and records follow directly.
const std::string kV9 = "QUORDATAFILE_V9\n0\n0\n0\n0\n0\n0\n";

TEST(CalFileVersionTest, MagicWords) {
  struct Case {
    const char* word;
    int version;
  };
  // Only exact words count. QUORATAFILE is version 0, bare QUORDATAFILE is version 1, and _V2 to
  // _V9 are the rest. _V1, _V0, two digits, trailing letters, lower case and an empty word all
  // give -1.
  const Case cases[] = {{"QUORATAFILE", 0},       {"QUORDATAFILE", 1},
                        {"QUORDATAFILE_V2", 2},   {"QUORDATAFILE_V9", 9},
                        {"QUORDATAFILE_V1", -1},  {"QUORDATAFILE_V0", -1},
                        {"QUORDATAFILE_V99", -1}, {"QUORDATAFILE_V9x", -1},
                        {"quordatafile", -1},     {"", -1}};
  for (const Case& c : cases) {
    EXPECT_EQ(CalFileVersion(c.word), c.version) << c.word;
  }
}

TEST(ReadCalRecordsTest, MagicOnlyGivesOneDefaultLayer) {
  // The magic word alone still reads with or without a line end or with CR LF. The result is one
  // default layer0 numbered 17000 and Modified cleared.
  for (const char* text : {"QUORDATAFILE_V9\n", "QUORDATAFILE_V9", "QUORATAFILE\r\n"}) {
    TCal doc;
    doc.Modified = 1;
    ASSERT_EQ(LoadCalText(doc, text), 1) << text;
    ASSERT_EQ(doc.Layers.Count, 1);
    EXPECT_EQ(doc.Layers.Data[0].Name, "layer0");
    EXPECT_EQ(doc.Layers.Data[0].No, 17000);
    EXPECT_EQ(doc.Points.Count, 0);
    EXPECT_EQ(doc.Modified, 0);
  }
}

TEST(ReadCalRecordsTest, RecordCutShortFailsWithWhatWasRead) {
  TCal doc;
  // The point record breaks off after its x value. The read gives 0 but keeps the point, with y
  // left at its default 0.
  EXPECT_EQ(LoadCalText(doc, kV9 + "1000\np\n1.5"), 0);
  ASSERT_EQ(doc.Points.Count, 1);
  EXPECT_EQ(doc.Points.Data[0].x, 1.5);
  EXPECT_EQ(doc.Points.Data[0].y, 0);
  // The default layer is present even after a failed read.
  EXPECT_EQ(doc.Layers.Count, 1);
}

TEST(ReadCalRecordsTest, DamagedFilesFail) {
  const std::string point = "1000\np\n1 2 0 0 0\n";
  // Each text breaks exactly one rule, named in its trailing comment. The reader must give 0 for
  // every one of them rather than take a partial record as complete.
  const std::string cases[] = {
      kV9 + point + "garbage\n",                                     // no type code
      kV9 + "1000\np\n1 x 0 0 0\n",                                  // no number
      kV9 + "1001\nc\n0 0 1 1 \n2 0 0 0 0 \n1 1 0 -1 0 0\n",         // flag 2
      kV9 + "1002\nl\n0 1 0 1 \n0 0 0 0 0 \n7 1 0 -1 0 0\n",         // Visible 7
      kV9 + "1000\n" + std::string(256, 'n') + "\n1 2 0 0 0\n",      // name line too long
      kV9 + "1004\ng\n0 0 0 1\n0 0 0\n0\n0\n0\n0\n0\n0\n" + point,   // group without end
      kV9 + "1009\ns\n6 0.5 1000\n0 0\n",                            // spline without end
      kV9 + "1009\ns\n5 0.5 1011 3 1 2\n",                           // weights cut short
      kV9 + "1006\nm\n0 0 0\na\nb\n1 1\n1\n1 1\nt\n-1 0 0\n5\nx\n",  // extra texts cut short
      "QUORDATAFILE_V9\n0\n0\nx\n",                                  // counts that do not read
      "QUORDATAFILE_V8\n1004\ng\n0 0 0 1\n0 0 0\n1014\ns\n",         // cut inside a group
  };
  for (const std::string& text : cases) {
    TCal doc;
    EXPECT_EQ(LoadCalText(doc, text), 0) << text;
  }
}

TEST(ReadCalRecordsTest, UnknownCodesAreSkipped) {
  TCal doc;
  // The unknown code 1099 is passed over and reading goes on. The stray 1010 at the end is passed
  // over as well.
  ASSERT_EQ(LoadCalText(doc, kV9 + "1099\n1000\np\n1 2 0 0 0\n1010\n"), 1);
  EXPECT_EQ(doc.Points.Count, 1);
}

TEST(ReadCalRecordsTest, Version9KeepsNamesAndNumbersAsStored) {
  TCal doc;
  // Version 9 keeps names and numbers as written: both points stay named same with number 5, and
  // neither is renamed.
  ASSERT_EQ(LoadCalText(doc, kV9 + "1000\nsame\n1 1 5 0 0\n1000\nsame\n2 2 5 0 0\n"), 1);
  ASSERT_EQ(doc.Points.Count, 2);
  EXPECT_EQ(FieldText(doc.Points.Data[1].Name), "same");
  EXPECT_EQ(doc.Points.Data[0].No, 5);
  EXPECT_EQ(doc.Points.Data[1].No, 5);
}

TEST(ReadCalRecordsTest, OlderVersionsNameThroughTheGroup) {
  TCal doc;
  // Before version 9, records go through registration. The second point's name same is already
  // taken, so it gets another name, and the filed -1 numbers become 0 and 1.
  ASSERT_EQ(LoadCalText(doc, "QUORDATAFILE_V3\n1000\nsame\n1 1 -1 0 0\n1000\nsame\n2 2 -1 0 0\n"),
            1);
  ASSERT_EQ(doc.Points.Count, 2);
  EXPECT_EQ(FieldText(doc.Points.Data[0].Name), "same");
  EXPECT_NE(FieldText(doc.Points.Data[1].Name), "same");
  EXPECT_EQ(doc.Points.Data[0].No, 0);
  EXPECT_EQ(doc.Points.Data[1].No, 1);
}

TEST(ReadCalRecordsTest, MergeRegistersUnderFreeNames) {
  TCal doc;
  MPoint existing = MakePoint("taken", 0, 0);
  ASSERT_TRUE(doc.RegisterPoint(existing));
  doc.Modified = 1;
  // Merge mode registers even version 9 records. RegisterPoint left the point counter at 1, so the
  // taken name becomes point1 with number 1. Then free keeps its own name and gets number 0 plus
  // counter 2. Loading still ends with Modified 0.
  ASSERT_EQ(LoadCalText(doc, kV9 + "1000\ntaken\n1 1 0 0 0\n1000\nfree\n2 2 0 0 0\n", false), 1);
  ASSERT_EQ(doc.Points.Count, 3);
  EXPECT_EQ(FieldText(doc.Points.Data[0].Name), "taken");
  EXPECT_EQ(FieldText(doc.Points.Data[1].Name), "point1");
  EXPECT_EQ(doc.Points.Data[1].No, 1);
  EXPECT_EQ(FieldText(doc.Points.Data[2].Name), "free");
  EXPECT_EQ(doc.Points.Data[2].No, 2);
  EXPECT_EQ(doc.Modified, 0);
}

TEST(ReadCalRecordsTest, LayersAddedOncePerName) {
  const std::string layer = "1017\nL\n0 0 1\n0 0 17001 5\n";
  TCal doc;
  // A second layer L is ignored and the first keeps its color 5. Lower case l is a different name,
  // so it is added as a second layer.
  ASSERT_EQ(LoadCalText(doc, kV9 + layer + "1017\nL\n1 1 1\n0 0 17002 6\n" +
                                 "1017\nl\n0 0 1\n0 0 17003 7\n"),
            1);
  ASSERT_EQ(doc.Layers.Count, 2);
  EXPECT_EQ(doc.Layers.Data[0].Color, 5);
  EXPECT_EQ(doc.Layers.Data[1].Name, "l");
}

TEST(ReadCalRecordsTest, ReferencesResolveInTheArrayOfTheirKind) {
  // "b" names points[1] and lines[0]: the measure of a line takes the line.
  const std::string text = kV9 +
                           "1000\na\n0 0 0 0 0\n1000\nb\n1 0 1 0 0\n"
                           "1002\nb\n0 -1 0 1 \n1 0 0 10 0 \n1 1 0 2000 0 0\n"
                           "1006\nm\n1 0 0\nb\n\n5 5\n1\n1 1\nt\n6000 0 0\n0\n"
                           "1006\nn\n1 0 0\na\n\n5 5\n1\n1 1\nt\n6001 0 0\n0\n";
  TCal doc;
  ASSERT_EQ(LoadCalText(doc, text), 1);
  // Kind 1 on the name b takes the line lines[0] rather than the point points[1]. Its second point
  // is that line's end point Pe.
  const MMeasure& onLine = doc.Measures.Data[0];
  EXPECT_EQ(FollowLine(doc, onLine.RefEntity), &doc.Lines.Data[0]);
  EXPECT_EQ(FollowPoint(doc, onLine.Ref2), &doc.Lines.Data[0].Pe);
  // "a" is no line: the measure keeps its filed text point and leads nowhere.
  const MMeasure& noLine = doc.Measures.Data[1];
  EXPECT_EQ(FollowRef(doc, noLine.RefEntity), nullptr);
  EXPECT_EQ(FollowRef(doc, noLine.Ref1), nullptr);
  EXPECT_EQ(noLine.TextOffset.x, 5);
  EXPECT_EQ(noLine.TextOffset.y, 5);
}

TEST(ReadCalRecordsTest, CountsAndGroupMembers) {
  // The counts only reserve room; a group's SLine count without SLine records gives none.
  TCal doc;
  // The counts 3 and 1 reserve room for points and groups but add no items. The group's SLine
  // count of 3 is followed by no SLine records, and 1008 closes the group.
  ASSERT_EQ(LoadCalText(doc,
                        "QUORDATAFILE_V9\n3\n0\n0\n0\n0\n1\n"
                        "1004\ng\n0 0 0 1\n0 0 0\n0\n0\n0\n3\n0\n0\n1008 4000 0 0\n"),
            1);
  EXPECT_EQ(doc.Points.Count, 0);
  EXPECT_GE(doc.Points.Capacity, 3);
  ASSERT_EQ(doc.Groups.Count, 1);
  EXPECT_EQ(doc.Groups.Data[0].SLines.Count, 0);
}

TEST(ReadCalRecordsTest, HugeCountsReserveBoundedRoom) {
  TCal doc;
  ASSERT_EQ(LoadCalText(doc,
                        "QUORDATAFILE_V9\n2000000000\n2000000000\n2000000000\n"
                        "2000000000\n2000000000\n2000000000\n1000\np\n1 1 0 0 0\n"),
            1);
  EXPECT_EQ(doc.Points.Count, 1);
  // Counts of two billion only act as reservation hints: the room reserved over the six arrays
  // stays within 65 << 20 bytes, that is 65 MiB. A spline's weight count that large makes the read
  // fail.
  const size_t reserved =
      doc.Points.Capacity * sizeof(MPoint) + doc.Circles.Capacity * sizeof(MCircle) +
      doc.Lines.Capacity * sizeof(MLine) + doc.SLines.Capacity * sizeof(MSLine) +
      doc.Texts.Capacity * sizeof(MText) + doc.Groups.Capacity * sizeof(MGroup);
  EXPECT_LE(reserved, size_t{65} << 20);
  TCal weights;
  EXPECT_EQ(LoadCalText(weights, kV9 + "1009\ns\n5 0.5 1011 2000000000 1 2\n1010\n"), 0);
}

TEST(ReadCalRecordsTest, DeepNestingFailsWithoutExhaustingTheStack) {
  // 100000 group openings in a row must fail with 0, not recurse until the stack runs out.
  std::string text = "QUORDATAFILE_V4\n";
  for (int i = 0; i < 100000; ++i) {
    text += "1004\ng\n";
  }
  TCal doc;
  EXPECT_EQ(LoadCalText(doc, text), 0);
}

TEST(ReadCalRecordsTest, RecordsStartFromDefaults) {
  // Each record starts from defaults, not from the previous record of its kind. s2 has no 1011 or
  // 1012 lines, so its weights and knots are empty, and d2 files one extra text, so Text3 stays
  // empty although d1 set it.
  const std::string text = kV9 +
                           "1024\nb1\n\n1 2 3 4 \n5 6 7 8 \n1 1 0 -1 0 0\n"
                           "1024\nb2\n\n9 9 9 9 \n9 9 9 9 \n1 1 0 -1 0 0\n"
                           "1009\ns1\n5 0.2 1011 1 2 \n1012 1 3 \n1010\n1 1 0\n-1 0 0\n"
                           "1009\ns2\n5 0.2 1010\n1 1 0\n-1 0 0\n"
                           "1005\nd1\n\n0 0\n1 1\nt\n-1 0 0\n2\nx\ny\n"
                           "1005\nd2\n\n0 0\n1 1\nt\n-1 0 0\n1\nz\n";
  TCal doc;
  ASSERT_EQ(LoadCalText(doc, text), 1);
  EXPECT_EQ(doc.Beziers.Data[0].P4.y, 8);
  EXPECT_EQ(doc.Beziers.Data[1].P1.x, 9);
  EXPECT_EQ(doc.Splines.Data[0].Weights.Count, 1);
  EXPECT_EQ(doc.Splines.Data[1].Weights.Count, 0);
  EXPECT_EQ(doc.Splines.Data[1].Knots.Count, 0);
  EXPECT_EQ(FieldText(doc.Drews.Data[0].Text3), "y");
  EXPECT_EQ(FieldText(doc.Drews.Data[1].Text2), "z");
  EXPECT_EQ(FieldText(doc.Drews.Data[1].Text3), "");
}

TEST(ReadCalRecordsTest, OldVersionsReadWords) {
  // Before version 4 an empty name is skipped and the next word taken; a measure's name is a
  // word up to version 8.
  TCal doc;
  // Before version 4, the empty line after 1003 is skipped, so name and text are the two words of
  // the next line.
  ASSERT_EQ(LoadCalText(doc, "QUORDATAFILE_V3\n1003\n\nname text\n0 0 0 5 -1 0 0\n"), 1);
  EXPECT_EQ(FieldText(doc.Texts.Data[0].Name), "name");
  EXPECT_EQ(FieldText(doc.Texts.Data[0].Text), "text");
  TCal measures;
  // Up to version 8, a whole measure record can sit on one line, read word by word.
  ASSERT_EQ(LoadCalText(measures, "QUORDATAFILE_V8\n1006\nm1 0 0 0 a b 1 1 1 2 0 t 6000 0 0 0\n"),
            1);
  EXPECT_EQ(FieldText(measures.Measures.Data[0].Name), "m1");
  EXPECT_EQ(FieldText(measures.Measures.Data[0].RefName2), "b");
}

TEST(ReadCalGroupTest, ReadsOneGroupRecord) {
  TempFolder folder;
  std::string path = folder.File("group.txt");
  // A group record as ReadCalGroup takes it, without the 1004 code. It has a name line, offset x y
  // z with scale, one member point, and 1008 with the group's attributes. The trailing 1000 is
  // left unread.
  WriteBytes(path, "g one\n1 2 3 4\n1000\np\n1 1 0 0 0\n1008\n-1 0 0\n1000\n");
  TextFileReader file;
  ASSERT_TRUE(file.Open(path));
  CalTokens tokens(file);
  MGroup group;
  // The group already holds old. Reading leaves only the filed point, numbered 0.
  group.Points.Add(MakePoint("old", 0, 0));
  ASSERT_EQ(ReadCalGroup(tokens, &group, 5), 1);
  EXPECT_EQ(FieldText(group.Name), "g one");
  EXPECT_EQ(group.Offset.z, 3);
  EXPECT_EQ(group.Scale, 4);
  ASSERT_EQ(group.Points.Count, 1);
  EXPECT_EQ(group.Points.Data[0].No, 0);
  int next = 0;
  // The next token is 1000, so the reader stopped right after the group's end.
  EXPECT_EQ(tokens.Int(next), ReadStatus::Ok);
  EXPECT_EQ(next, 1000);
}

TEST(IsNameFreeTest, EntitiesAndLayersButNotSLinesOrMembers) {
  TCal doc;
  doc.Points.Add(MakePoint("point", 0, 0));
  doc.Angles.Add(MAngle());
  CopyField(doc.Angles.Data[0].Name, "angle");
  MSLine sline;
  CopyField(sline.Name, "sline");
  doc.SLines.Add(sline);
  MGroup group;
  group.Points.Add(MakePoint("member", 0, 0));
  doc.Groups.Add(group);
  MViewPort viewport;
  CopyField(viewport.Name, "viewport");
  doc.ViewPorts.Add(viewport);
  TLayer layer;
  layer.Name = "layer name";
  doc.Layers.Add(layer);
  // Lookup covers the document's named entity arrays and its layers. SLines, group members and
  // viewports are not searched, and the case of letters matters, as Point shows. The array cursors
  // stay at 0.
  EXPECT_EQ(doc.IsNameFree("point"), 0);
  EXPECT_EQ(doc.IsNameFree("angle"), 0);
  EXPECT_EQ(doc.IsNameFree("layer name"), 0);
  EXPECT_EQ(doc.IsNameFree("sline"), 1);
  EXPECT_EQ(doc.IsNameFree("member"), 1);
  EXPECT_EQ(doc.IsNameFree("viewport"), 1);
  EXPECT_EQ(doc.IsNameFree("Point"), 1);
  EXPECT_EQ(doc.Points.Now, 0);
  EXPECT_EQ(doc.Layers.Now, 0);
}

}  // namespace
