/*
 * Tests SaveCalFile by the exact bytes it writes: CR LF line ends, the magic word with six counts,
 * entity records, then the view record and the layers. Most checks compare the text between the
 * counts and the view, or load the bytes back through LoadCalText. The failure tests check that a
 * refused save leaves the old file and no other file in the folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <limits>
#include <string>

#include "cal_test_support.h"
#include "document/calfile.h"
#include "platform/fixed_field.h"
#include "test_records.h"
#include "test_support/file_bytes.h"
#include "test_support/process_settings.h"
#include "test_support/temp_folder.h"

namespace {

const std::string kMagicAndNoCounts = "QUORDATAFILE_V9\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n";
// The view record of an untouched document: origin 0 0 and scale 1, written with six decimals.
const std::string kDefaultView = "1022\r\n0.000000 0.000000 1.000000\r\n";

// Text between the six counts and the view record.
std::string EntityText(TCal& doc) {
  std::string bytes = SavedBytes(doc);
  // start walks past the magic line and the six count lines. end is the last 1022 line, the view
  // record, so the layers after it are cut off.
  size_t start = bytes.find("\r\n", 0);
  for (int i = 0; i < 6; ++i) {
    start = bytes.find("\r\n", start + 2);
  }
  size_t end = bytes.rfind("1022\r\n");
  return bytes.substr(start + 2, end - start - 2);
}

TEST(SaveCalFileTest, EmptyDocument) {
  TCal doc;
  EXPECT_EQ(SavedBytes(doc), kMagicAndNoCounts + kDefaultView);
  TLayer layer;
  layer.Name = "layer0";
  layer.Base = LPoint(1, 2);
  layer.Flags = 3;
  layer.No = 17000;
  layer.Color = 255;
  doc.Layers.Add(layer);
  doc.ViewPoint = LPoint(-1.5, 2);
  doc.ViewScale = 0.25;
  // Layers are written after the view record, each as 1017 with a name line, a line of three
  // numbers, and a line with flags, 0, number and color.
  EXPECT_EQ(SavedBytes(doc),
            kMagicAndNoCounts +
                "1022\r\n-1.500000 2.000000 0.250000\r\n"
                "1017\r\nlayer0\r\n1.000000 2.000000 1.000000\r\n3 0 17000 255\r\n");
}

TEST(SaveCalFileTest, PointCircleAndLineRecords) {
  TCal doc;
  MPoint point = MakePoint("p1", 1.5, -2);
  point.No = 3;
  point.Color = 255;
  doc.Points.Add(point);
  doc.Circles.Add(MakeCircle("c", 1, 2, 3));
  MCircle arc = MakeCircle("a", 0, 0, 1);
  SetCircleEnds(&arc, LPoint(1, 0), LPoint(0, 1));
  SetCircleArc(&arc, 1);
  arc.Layer = 17000;
  arc.LineType = 2;
  doc.Circles.Add(arc);
  doc.Lines.Add(MakeLine("l", 0, 0, 0, 2));
  // Entity coordinates are written with 14 decimals. A full circle writes a 0 flag with zero ends.
  // The arc writes 1 and its end points, and its last line carries line type 2 and layer 17000.
  EXPECT_EQ(EntityText(doc),
            "1000\r\np1\r\n1.50000000000000 -2.00000000000000 3 255 0\r\n"
            "1001\r\nc\r\n1.00000000000000 2.00000000000000 3.00000000000000 1 \r\n"
            "0 0 0 0 0 \r\n1 1 0 -1 0 0\r\n"
            "1001\r\na\r\n0.00000000000000 0.00000000000000 1.00000000000000 1 \r\n"
            "1 1.00000000000000 0.00000000000000 0.00000000000000 1.00000000000000 \r\n"
            "1 1 2 -1 0 17000\r\n"
            "1002\r\nl\r\n1.00000000000000 0.00000000000000 0.00000000000000 1 \r\n"
            "1 0.00000000000000 0.00000000000000 0.00000000000000 2.00000000000000 \r\n"
            "1 1 0 -1 0 0\r\n");
}

TEST(SaveCalFileTest, SplineWeightAndKnotLines) {
  TCal doc;
  MSpline spline;
  CopyField(spline.Name, "s");
  spline.Kind = 5;
  spline.Spline::Points.Add(LPoint(1, 2));
  doc.Splines.Add(spline);
  MSpline bare;
  bare.Kind = 5;
  doc.Splines.Add(bare);
  // Both splines write 1011 weights and 1012 knots, each with count 0, and 1010 ends both. Only
  // the spline with points writes 1000 and its point line. The bare spline's empty name still
  // takes a line.
  EXPECT_EQ(EntityText(doc),
            "1009\r\ns\r\n5 0.20000000000000 1000\r\n1.00000000000000 2.00000000000000\r\n"
            "1011 0 \r\n1012 0 \r\n1010\r\n1 1 0\r\n-1 0 0\r\n"
            "1009\r\n\r\n5 0.20000000000000 1011 0 \r\n1012 0 \r\n1010\r\n1 1 0\r\n-1 0 0\r\n");
}

TEST(SaveCalFileTest, ExtraTextsCountOnlyTheFilledOnes) {
  TCal doc;
  MDrew drew;
  CopyField(drew.Text3, "word");
  doc.Drews.Add(drew);
  // Only Text3 is filled, so the extra-text count is 1 and word is written once. Read back, it
  // lands in Text2 and Text3 is empty.
  EXPECT_EQ(EntityText(doc),
            "1005\r\n\r\n\r\n0.000000 0.000000\r\n5.000000 0.000000\r\n\r\n-1 0 0\r\n1\r\n"
            "word\r\n");
  TCal back;
  ASSERT_EQ(LoadCalText(back, SavedBytes(doc)), 1);
  EXPECT_EQ(FieldText(back.Drews.Data[0].Text2), "word");
  EXPECT_EQ(FieldText(back.Drews.Data[0].Text3), "");
}

TEST(SaveCalFileTest, GroupSLinesSurvive) {
  TCal doc;
  MGroup group;
  CopyField(group.Name, "g");
  MSLine sline;
  sline.Pe = LPoint(3, 4);
  group.SLines.Add(sline);
  group.SLines.Add(sline);
  doc.Groups.Add(group);
  std::string bytes = SavedBytes(doc);
  // The group's count lines show 2 SLines just ahead of their 1014 records.
  EXPECT_NE(bytes.find("0\r\n0\r\n0\r\n2\r\n0\r\n0\r\n1014\r\n"), std::string::npos);
  TCal back;
  ASSERT_EQ(LoadCalText(back, bytes), 1);
  ASSERT_EQ(back.Groups.Data[0].SLines.Count, 2);
  EXPECT_EQ(back.Groups.Data[0].SLines.Data[1].Pe.y, 4);
}

TEST(SaveCalFileTest, BlanksAndEmptyStringsSurvive) {
  TCal doc;
  doc.Points.Add(MakePoint("a point", 1, 1));
  doc.Points.Add(MakePoint("", 2, 2));
  MMeasure measure = MakeMeasure(0, "a point", "");
  CopyField(measure.Name, "my measure");
  CopyField(measure.Text, "");
  CopyField(measure.Text2, "two words");
  doc.Measures.Add(measure);
  MAngle angle;
  CopyField(angle.Name, "an angle");
  CopyField(angle.Text, "4 5");
  doc.Angles.Add(angle);
  TLayer layer;
  layer.Name = "a layer";
  doc.Layers.Add(layer);
  TCal back;
  // Names and texts are whole lines in version 9, so blanks, empty names and the text 4 5 come
  // back unchanged.
  ASSERT_EQ(LoadCalText(back, SavedBytes(doc)), 1);
  EXPECT_EQ(FieldText(back.Points.Data[0].Name), "a point");
  EXPECT_EQ(FieldText(back.Points.Data[1].Name), "");
  EXPECT_EQ(FieldText(back.Measures.Data[0].Name), "my measure");
  EXPECT_EQ(FieldText(back.Measures.Data[0].RefName1), "a point");
  EXPECT_EQ(FieldText(back.Measures.Data[0].Text), "");
  EXPECT_EQ(FieldText(back.Measures.Data[0].Text2), "two words");
  EXPECT_EQ(FieldText(back.Angles.Data[0].Name), "an angle");
  EXPECT_EQ(FieldText(back.Angles.Data[0].Text), "4 5");
  EXPECT_EQ(back.Layers.Data[0].Name, "a layer");
}

TEST(SaveCalFileTest, LineBreaksInsideStringsBecomeBlanks) {
  TCal doc;
  MText text;
  CopyField(text.Name, "t");
  CopyField(text.Text, "two\nlines\r\x1a");
  doc.Texts.Add(text);
  TCal back;
  ASSERT_EQ(LoadCalText(back, SavedBytes(doc)), 1);
  // \n, \r and \x1a each become one blank, which gives two lines followed by two trailing blanks.
  EXPECT_EQ(FieldText(back.Texts.Data[0].Text), "two lines  ");
}

TEST(SaveCalFileTest, LeavesTheDocumentAndMovesCursorsToTheLastItem) {
  TCal doc;
  CopyField(doc.FileName, "drawing.cal");
  doc.Points.Add(MakePoint("a", 0, 0));
  doc.Points.Add(MakePoint("b", 0, 0));
  doc.Points.Now = 0;
  doc.Modified = 1;
  TempFolder folder;
  std::string backup = folder.File("$$$tempo$$$.calbak");
  // Saving under another path keeps FileName and Modified as they were. The Points cursor ends on
  // the last item, 1.
  ASSERT_TRUE(SaveCalFile(&doc, backup.c_str()));
  EXPECT_EQ(FieldText(doc.FileName), "drawing.cal");
  EXPECT_EQ(doc.Points.Now, 1);
  EXPECT_EQ(doc.Modified, 1);
}

TEST(SaveCalFileTest, NumbersUseAPointInAnyLocale) {
  // Under a locale with a decimal comma, the writer must still write a point and the reader must
  // take it back. The test is skipped where no such locale exists.
  CommaLocale comma;
  if (!comma.Active()) {
    GTEST_SKIP() << "no comma locale";
  }
  TCal doc;
  doc.Points.Add(MakePoint("p", 1.5, 0.25));
  std::string bytes = SavedBytes(doc);
  TCal back;
  int result = LoadCalText(back, bytes);
  EXPECT_NE(bytes.find("1.50000000000000 0.25000000000000"), std::string::npos);
  ASSERT_EQ(result, 1);
  EXPECT_EQ(back.Points.Data[0].y, 0.25);
}

TEST(SaveCalFileTest, FailuresLeaveTheOldFile) {
  TCal doc;
  // 2000 points make the file far larger than the 4096-byte limit used below.
  for (int i = 0; i < 2000; ++i) {
    doc.Points.Add(MakePoint("point", i, i));
  }
  TempFolder folder;
  std::string path = folder.File("drawing.cal");
  WriteBytes(path, "old contents");

  // A null path, an empty path, a null document, a missing folder and a path under /proc all give
  // false.
  EXPECT_FALSE(SaveCalFile(&doc, nullptr));
  EXPECT_FALSE(SaveCalFile(&doc, ""));
  EXPECT_FALSE(SaveCalFile(nullptr, path.c_str()));
  EXPECT_FALSE(SaveCalFile(&doc, folder.File("missing/drawing.cal").c_str()));
  EXPECT_FALSE(SaveCalFile(&doc, "/proc/drawing.cal"));
  {
    // Writes past 4096 bytes fail while full is alive, so the save breaks off partway through.
    FileSizeLimit full(4096);
    EXPECT_FALSE(SaveCalFile(&doc, path.c_str()));
  }
  EXPECT_EQ(ReadBytes(path), "old contents");
  // Only drawing.cal remains: no partly written file is left in the folder.
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
    (void)entry;
    ++files;
  }
  EXPECT_EQ(files, 1);
  // Once the limit is gone, the same save succeeds and replaces the old contents.
  EXPECT_TRUE(SaveCalFile(&doc, path.c_str()));
  EXPECT_NE(ReadBytes(path), "old contents");
}

// A value that is not finite would be written as "inf" or "nan", which no reader takes back:
// the save fails with its reason and the old file stays.
TEST(SaveCalFileTest, NonFiniteValuesRefuseTheSave) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  const double kNan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    const char* what;
    std::function<void(TCal&)> spoil;
  } cases[] = {
      {"point x", [&](TCal& doc) { doc.Points.Data[0].x = kInf; }},
      {"circle radius", [&](TCal& doc) { doc.Circles.Data[0].R = kNan; }},
      {"arc end",
       [&](TCal& doc) {
         // An arc whose end point has an infinite y.
         doc.Circles.Data[0] = MakeArc(0, 0, 1, {1, 0}, {0, -kInf});
       }},
      {"view scale", [&](TCal& doc) { doc.ViewScale = -kInf; }},
      {"group member",
       [&](TCal& doc) {
         MGroup group;
         group.Points.Add(MakePoint("member", kNan, 0));
         doc.Groups.Add(group);
       }},
  };
  for (const auto& c : cases) {
    TCal doc;
    doc.Points.Add(MakePoint("p", 1, 2));
    doc.Circles.Add(MakeCircle("c", 0, 0, 3));
    c.spoil(doc);
    TempFolder folder;
    const std::string path = folder.File("drawing.cal");
    WriteBytes(path, "old contents");
    std::string reason;
    EXPECT_FALSE(SaveCalFile(&doc, path.c_str(), &reason)) << c.what;
    EXPECT_EQ(reason, "the drawing holds a value that is not a finite number") << c.what;
    EXPECT_EQ(ReadBytes(path), "old contents") << c.what;
    // Counting the folder's entries shows that only the old file is there.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()),
                            std::filesystem::directory_iterator()),
              1)
        << c.what;
  }
}

// Values far out but finite are written in full and read back.
TEST(SaveCalFileTest, FarValuesSaveAndLoadBack) {
  TCal doc;
  // The square of 4.4e154, about 1.9e309, is beyond the largest double, about 1.8e308. Even so,
  // these values and -1e300 must save and compare equal after reading.
  doc.Points.Add(MakePoint("far", 4.4e154, -1e300));
  doc.Circles.Add(MakeCircle("wide", 0, 0, 4.4e154));
  TempFolder folder;
  const std::string path = folder.File("far.cal");
  ASSERT_TRUE(SaveCalFile(&doc, path.c_str()));
  TCal back;
  ASSERT_EQ(LoadCal(back, path, true), 1);
  ASSERT_EQ(back.Points.Count, 1);
  EXPECT_EQ(back.Points.Data[0].x, 4.4e154);
  EXPECT_EQ(back.Points.Data[0].y, -1e300);
  ASSERT_EQ(back.Circles.Count, 1);
  EXPECT_EQ(back.Circles.Data[0].R, 4.4e154);
}

TEST(SaveCalFileTest, ReadOnlyFolder) {
  // Permission bits do not stop root, so the test cannot fail the save there.
  if (geteuid() == 0) {
    GTEST_SKIP() << "permissions do not bind root";
  }
  TempFolder folder;
  std::string path = folder.File("drawing.cal");
  WriteBytes(path, "old contents");
  // With only read and execute on the folder, no new file can be made in it. The save fails and
  // the old file keeps its contents.
  std::filesystem::permissions(
      folder.Path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  TCal doc;
  EXPECT_FALSE(SaveCalFile(&doc, path.c_str()));
  EXPECT_EQ(ReadBytes(path), "old contents");
}

}  // namespace
