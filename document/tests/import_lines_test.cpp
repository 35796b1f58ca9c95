/*
 * Tests ReadLine255, which reads one line at a time from a TextFileReader into a caller's buffer,
 * and the helpers that bring an imported group into place. ReadAllLines writes bytes to a
 * temporary file and collects lines until ReadLine255 returns null, checking that each result is
 * the buffer itself. CopyGroupMoveOrg must make a copy relative to the group offset, while
 * AppendGroupToCal and MoveGroupToCal must add entities unchanged, set the view point to the
 * negated offset and re-point dimension records at the document's arrays.
 */
#include "document/import_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/dimension_refs.h"
#include "platform/fixed_field.h"
#include "test_records.h"
#include "test_support/file_bytes.h"
#include "test_support/temp_folder.h"

namespace {

// Every line ReadLine255 returns for the given file contents.
std::vector<std::string> ReadAllLines(const std::string& bytes, int count = 255) {
  TempFolder folder;
  std::string path = folder.File("lines.txt");
  WriteBytes(path, bytes);
  TextFileReader file;
  EXPECT_TRUE(file.Open(path));
  std::vector<std::string> lines;
  char buffer[255];
  // ReadLine255 returns the buffer it filled, or null once input runs out, which ends the loop.
  while (char* line = ReadLine255(buffer, count, &file)) {
    EXPECT_EQ(line, buffer);
    lines.emplace_back(line);
  }
  return lines;
}

TEST(ReadLine255Test, LinesAndLineEnds) {
  struct Case {
    std::string bytes;
    std::vector<std::string> lines;
  };
  const std::string long254(254, 'a');
  // \n and \r\n end a line, a lone \r stays in the text, a last line without an end still counts,
  // an empty file gives none, and the byte \x1a ends input at once; 254 characters plus the zero
  // fill the 255-byte buffer exactly.
  const Case cases[] = {
      {"one\r\ntwo\nthree", {"one", "two", "three"}},
      {"\n\r\n", {"", ""}},
      {"", {}},
      {long254 + "\n", {long254}},
      {long254 + "\nnext\n", {long254, "next"}},
      {"a\rb\n", {"a\rb"}},
      {"before\x1a"
       "after\n",
       {"before"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadAllLines(c.bytes), c.lines) << c.bytes;
  }
}

// A 300-character line keeps count less one, 254 characters; its other 46 are skipped up to the
// line end rather than returned as extra lines.
TEST(ReadLine255Test, LongLineIsCutAndNeverSplitIntoPhantomLines) {
  std::string bytes = std::string(300, 'x') + "\r\nafter\r\n";
  std::vector<std::string> lines = ReadAllLines(bytes);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], std::string(254, 'x'));
  EXPECT_EQ(lines[1], "after");
}

TEST(ReadLine255Test, SmallCountBoundsTheBuffer) {
  // A count of 4 keeps 3 characters: abcdef gives abc, and the rest of that line is skipped.
  EXPECT_EQ(ReadAllLines("abcdef\nxy\n", 4), (std::vector<std::string>{"abc", "xy"}));
  char buffer[4] = {'k', 'k', 'k', 'k'};
  TextFileReader file;
  // A count of 0 or a null file yields null and leaves the buffer untouched.
  EXPECT_EQ(ReadLine255(buffer, 0, &file), nullptr);
  EXPECT_EQ(ReadLine255(buffer, 255, nullptr), nullptr);
  EXPECT_EQ(buffer[0], 'k');
}

MGroup GroupAt(double x, double y, double z) {
  MGroup group;
  group.Offset = XYZ{x, y, z};
  return group;
}

TEST(CopyGroupMoveOrgTest, MembersBecomeRelativeToTheOffset) {
  MGroup source = GroupAt(100, 50, 0);
  MPoint point = MakePoint("p", 110, 60);
  point.z = 7;
  source.Points.Add(point);
  source.Circles.Add(MakeCircle("c", 120, 50, 5));
  source.Lines.Add(MakeLine("l", 100, 50, 130, 80));
  MSLine sline;
  sline.Ps = LPoint(110, 60);
  sline.Pe = LPoint(140, 90);
  source.SLines.Add(sline);
  MText text;
  text.x = 105;
  text.y = 55;
  source.Texts.Add(text);
  MGroup member = GroupAt(3, 4, 0);
  member.Points.Add(MakePoint("m", 101, 51));
  source.Groups.Add(member);

  MGroup copy;
  // Source offset (100, 50, 0): point (110, 60) becomes (10, 10) with z cleared, circle centre
  // (120, 50) becomes (20, 0), line end (130, 80) becomes (30, 30) and text (105, 55) becomes (5,
  // 5); the s-line stays, and the member keeps Offset 3 while its point (101, 51) moves to (1, 1).
  CopyGroupMoveOrg(copy, source);

  EXPECT_EQ(copy.Offset.x, 0);
  EXPECT_EQ(copy.Offset.y, 0);
  EXPECT_EQ(copy.Offset.z, 0);
  EXPECT_EQ(copy.Points.Data[0].x, 10);
  EXPECT_EQ(copy.Points.Data[0].y, 10);
  EXPECT_EQ(copy.Points.Data[0].z, 0);
  EXPECT_EQ(copy.Circles.Data[0].Org.x, 20);
  EXPECT_EQ(copy.Circles.Data[0].Org.y, 0);
  EXPECT_EQ(copy.Lines.Data[0].Pe.x, 30);
  EXPECT_EQ(copy.Lines.Data[0].Pe.y, 30);
  EXPECT_EQ(copy.Texts.Data[0].x, 5);
  EXPECT_EQ(copy.Texts.Data[0].y, 5);
  EXPECT_EQ(copy.SLines.Data[0].Ps.x, 110);
  EXPECT_EQ(copy.Groups.Data[0].Offset.x, 3);
  EXPECT_EQ(copy.Groups.Data[0].Points.Data[0].x, 1);
  EXPECT_EQ(copy.Groups.Data[0].Points.Data[0].y, 1);
  EXPECT_EQ(source.Points.Data[0].x, 110);
  EXPECT_EQ(source.Offset.x, 100);
}

// AppendGroupToCal and MoveGroupToCal, which leave the document alike.
const std::pair<const char*, void (*)(TCal&, MGroup&)> kGroupAppends[] = {
    {"append", [](TCal& doc, MGroup& group) { AppendGroupToCal(doc, group); }},
    {"move", MoveGroupToCal},
};

// Both functions must copy items verbatim, the repeated name p1 and No 77 included, leave
// PointCounter and ViewScale alone, and set ViewPoint to the negated offset with z 0; only
// MoveGroupToCal empties the group.
void ExpectAppendedUnchanged(void (*append)(TCal&, MGroup&)) {
  TCal doc;
  doc.Points.Add(MakePoint("p1", 1, 1));
  doc.ViewScale = 2.5;
  MGroup group = GroupAt(20, 30, 5);
  MPoint same = MakePoint("p1", 9, 9);
  same.No = 77;
  group.Points.Add(same);
  group.Lines.Add(MakeLine("l", 0, 0, 1, 1));
  group.Groups.Add(GroupAt(1, 1, 0));
  MViewPort viewport;
  group.ViewPorts.Add(viewport);

  append(doc, group);

  ASSERT_EQ(doc.Points.Count, 2);
  EXPECT_EQ(FieldText(doc.Points.Data[1].Name), "p1");
  EXPECT_EQ(doc.Points.Data[1].No, 77);
  EXPECT_EQ(doc.Points.Data[1].x, 9);
  EXPECT_EQ(doc.Lines.Count, 1);
  EXPECT_EQ(doc.Groups.Count, 1);
  EXPECT_EQ(doc.ViewPorts.Count, 1);
  EXPECT_EQ(doc.PointCounter, 0);
  EXPECT_EQ(doc.ViewPoint.x, -20);
  EXPECT_EQ(doc.ViewPoint.y, -30);
  EXPECT_EQ(doc.ViewPoint.z, 0);
  EXPECT_EQ(doc.ViewScale, 2.5);
  EXPECT_EQ(group.Points.Count, append == MoveGroupToCal ? 0 : 1);
  EXPECT_EQ(group.Lines.Count, append == MoveGroupToCal ? 0 : 1);
}

TEST(AppendGroupToCalTest, AppendsUnchangedAndSetsTheViewPoint) {
  for (const auto& [name, append] : kGroupAppends) {
    SCOPED_TRACE(name);
    ExpectAppendedUnchanged(append);
  }
}

TEST(AppendGroupToCalTest, MeasuresPointAtTheDocumentsOwnEntities) {
  for (const auto& [name, append] : kGroupAppends) {
    SCOPED_TRACE(name);
    TCal doc;
    doc.Points.Add(MakePoint("a", 0, 0));
    MGroup group;
    group.Points.Add(MakePoint("b", 10, 0));
    group.Measures.Add(MakeMeasure(0, "a", "b"));
    // Ref1 is pointed at index 0 of the group's array, which holds b, yet after appending it must
    // resolve to the document's a at index 0, and Ref2 to the appended b at index 1.
    group.Measures.Data[0].Ref1 = EntityRef{RefKind::Point, 0, group.Points.Stamp()};

    append(doc, group);

    const MMeasure& measure = doc.Measures.Data[0];
    const LPoint* first = FollowPoint(doc, measure.Ref1);
    const LPoint* second = FollowPoint(doc, measure.Ref2);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first, &doc.Points.Data[0]);
    EXPECT_EQ(second, &doc.Points.Data[1]);
  }
}

}  // namespace
