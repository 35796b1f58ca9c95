/*
 * Tests three list files: a single machining file, a tool list of machinings without positions,
 * and a work list that also holds positions and the drawing name. SampleJob builds two machinings
 * whose names, templates and values exercise the writer. Each save is compared with a golden and
 * then loaded back over records that already hold data, to show what each load replaces and what
 * it keeps. Other cases cover older files, truncated or malformed input, words cut to their
 * fields, missing files and unwritable folders; a failed load must leave the target unchanged.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "holes/list_files.h"
#include "platform/fixed_field.h"
#include "test_support/file_bytes.h"
#include "test_support/golden_files.h"
#include "test_support/temp_folder.h"

namespace {

TTOOLAT Step(const char* name, int t, const char* code) {
  TTOOLAT step;
  step.Name = name;
  step.T = t;
  step.Code = code;
  return step;
}

LPoint Position(const char* name, double x, double y) {
  LPoint point(x, y);
  // CopyField fills the point's fixed-size Name field from the C string.
  CopyField(point.Name, name);
  return point;
}

// Two machinings whose names, templates and values need every rule of the list files.
WORK SampleJob() {
  WORK work;
  // A path with spaces and slashes, which must come back whole.
  work.CalName = "/home/user/My Drawings/part 1.cal";

  THOLE first;
  first.Drilling.Name = "Drill 5";
  first.Drilling.Kind = 3;
  first.Drilling.CallNo = 100;
  TTOOLAT center = Step("Center drill", 1, "G81Z?R?F?M8");
  center.Diameter = 3;
  center.Value = 0.25;
  center.Z = -1.5;
  center.S = 1500;
  center.F = 0.5;
  center.M = 8;
  center.AddR1 = true;
  center.Merge = 2;
  first.Drilling.Steps.Add(center);
  // The template has a blank inside it, and the step sets Id, Type, D and Kind away from their
  // defaults.
  TTOOLAT drill = Step("Drill", 2, "G83 Z?R?Q?F?");
  drill.Diameter = 5;
  // These values have more digits than fit neatly, and 0.1 + 0.2 is not exactly 0.3, yet
  // ExpectSameStep compares them exactly after loading.
  drill.Z = -12.3456789;
  drill.F = 123.4567;
  drill.Q = 0.1 + 0.2;
  drill.P = 500;
  drill.Id = 4;
  drill.Type = 2;
  drill.D = 12;
  drill.Kind = 9;
  first.Drilling.Steps.Add(drill);
  first.Points.Add(Position("Point1", 123.4567, -0.1));
  // A name with a blank, a tiny x of 1e-5, and a y of 1/3.
  first.Points.Add(Position("with blank", 1e-5, 1.0 / 3));
  work.Holes.Items.Add(first);

  THOLE second;
  // Empty machining, step and position names must also survive a round trip.
  second.Drilling.Name = "";
  second.Drilling.CallNo = 200;
  second.Drilling.Steps.Add(Step("", 3, "G84Z?R?F?"));
  second.Points.Add(Position("", -7, 8));
  work.Holes.Items.Add(second);
  return work;
}

// Compares the step fields that the files carry; Merge and Spare are checked separately because
// loaded steps must hold 0 there.
void ExpectSameStep(const TTOOLAT& a, const TTOOLAT& b) {
  EXPECT_EQ(a.Name, b.Name);
  EXPECT_EQ(a.Id, b.Id);
  EXPECT_EQ(a.T, b.T);
  EXPECT_EQ(a.Diameter, b.Diameter);
  EXPECT_EQ(a.Value, b.Value);
  EXPECT_EQ(a.Type, b.Type);
  EXPECT_EQ(a.D, b.D);
  EXPECT_EQ(a.Code, b.Code);
  EXPECT_EQ(a.Kind, b.Kind);
  EXPECT_EQ(a.Z, b.Z);
  EXPECT_EQ(a.S, b.S);
  EXPECT_EQ(a.F, b.F);
  EXPECT_EQ(a.R, b.R);
  EXPECT_EQ(a.Q, b.Q);
  EXPECT_EQ(a.P, b.P);
  EXPECT_EQ(a.M, b.M);
  EXPECT_EQ(a.AddR1, b.AddR1);
}

void ExpectSameDrilling(const THOLE& a, const THOLE& b) {
  EXPECT_EQ(a.Drilling.Name, b.Drilling.Name);
  EXPECT_EQ(a.Drilling.Kind, b.Drilling.Kind);
  EXPECT_EQ(a.Drilling.CallNo, b.Drilling.CallNo);
  ASSERT_EQ(a.Drilling.Steps.Count, b.Drilling.Steps.Count);
  for (int i = 0; i < a.Drilling.Steps.Count; ++i) {
    ExpectSameStep(a.Drilling.Steps.Data[i], b.Drilling.Steps.Data[i]);
    // The center drill is saved with Merge 2 but must load with Merge 0.
    EXPECT_EQ(b.Drilling.Steps.Data[i].Merge, 0);
    EXPECT_EQ(b.Drilling.Steps.Data[i].Spare, 0);
  }
}

void ExpectSamePositions(const THOLE& a, const THOLE& b) {
  ASSERT_EQ(a.Points.Count, b.Points.Count);
  for (int i = 0; i < a.Points.Count; ++i) {
    EXPECT_EQ(FieldText(a.Points.Data[i].Name), FieldText(b.Points.Data[i].Name));
    EXPECT_EQ(a.Points.Data[i].x, b.Points.Data[i].x);
    EXPECT_EQ(a.Points.Data[i].y, b.Points.Data[i].y);
    // Loaded positions are expected to hold ObjType 1000 and No -1, whatever the saved points
    // held.
    EXPECT_EQ(b.Points.Data[i].ObjType, 1000);
    EXPECT_EQ(b.Points.Data[i].No, -1);
  }
}

// LoadDrillingFile must replace the drilling and its steps but keep the positions already in the
// record.
TEST(ListFiles, MachiningFileMatchesItsGoldenAndReadsBack) {
  TempFolder folder;
  WORK work = SampleJob();
  std::string path = folder.File("drill.anas");
  ASSERT_TRUE(SaveDrillingFile(work.Holes.Items.Data[0], path));
  EXPECT_TRUE(MatchesGolden(path, "drill.anas"));

  THOLE loaded;
  loaded.Points.Add(Position("kept", 1, 2));
  loaded.Drilling.Steps.Add(Step("replaced", 9, "G0"));
  ASSERT_TRUE(LoadDrillingFile(loaded, path));
  ExpectSameDrilling(work.Holes.Items.Data[0], loaded);
  ASSERT_EQ(loaded.Points.Count, 1);
  EXPECT_EQ(FieldText(loaded.Points.Data[0].Name), "kept");
}

// LoadToolsList must replace all three existing machinings with the two it reads, each with no
// positions and Checked false, and keep the list's own FileName.
TEST(ListFiles, ToolListMatchesItsGoldenAndReplacesTheMachinings) {
  TempFolder folder;
  WORK work = SampleJob();
  std::string path = folder.File("job.tools");
  ASSERT_TRUE(SaveToolsList(work.Holes, path));
  EXPECT_TRUE(MatchesGolden(path, "job.tools"));

  THOLES loaded;
  loaded.FileName = "mine.tools";
  for (int i = 0; i < 3; ++i) {
    loaded.Items.Add(THOLE());
    loaded.Items.Data[i].Checked = true;
  }
  ASSERT_TRUE(LoadToolsList(loaded, path));
  EXPECT_EQ(loaded.FileName, "mine.tools");
  ASSERT_EQ(loaded.Items.Count, 2);
  for (int i = 0; i < 2; ++i) {
    ExpectSameDrilling(work.Holes.Items.Data[i], loaded.Items.Data[i]);
    EXPECT_EQ(loaded.Items.Data[i].Points.Count, 0);
    EXPECT_FALSE(loaded.Items.Data[i].Checked);
  }
}

// Saving must set FileName to the path and clear Modified. Loading must replace the machinings,
// empty the tools, read CalName, set FileName and clear Modified.
TEST(ListFiles, WorkListMatchesItsGoldenAndReadsBackExactly) {
  TempFolder folder;
  WORK work = SampleJob();
  work.Modified = true;
  std::string path = folder.File("job.ancad");
  ASSERT_TRUE(SaveWorkList(work, path));
  EXPECT_EQ(work.FileName, path);
  EXPECT_FALSE(work.Modified);
  EXPECT_TRUE(MatchesGolden(path, "job.ancad"));

  WORK loaded;
  loaded.Tools.Items.Add(TTOOL());
  loaded.Holes.Items.Add(THOLE());
  loaded.Modified = true;
  ASSERT_TRUE(LoadWorkList(loaded, path));
  EXPECT_EQ(loaded.CalName, "/home/user/My Drawings/part 1.cal");
  EXPECT_EQ(loaded.FileName, path);
  EXPECT_FALSE(loaded.Modified);
  EXPECT_EQ(loaded.Tools.Items.Count, 0);
  ASSERT_EQ(loaded.Holes.Items.Count, 2);
  for (int i = 0; i < 2; ++i) {
    ExpectSameDrilling(work.Holes.Items.Data[i], loaded.Holes.Items.Data[i]);
    ExpectSamePositions(work.Holes.Items.Data[i], loaded.Holes.Items.Data[i]);
    EXPECT_FALSE(loaded.Holes.Items.Data[i].Checked);
  }
}

// An empty CalName must load as empty rather than leave the previous name in place.
TEST(ListFiles, EmptyTitleSurvivesARoundTrip) {
  TempFolder folder;
  WORK work = SampleJob();
  work.CalName = "";
  ASSERT_TRUE(SaveWorkList(work, folder.File("empty.ancad")));
  WORK loaded;
  loaded.CalName = "previous.cal";
  ASSERT_TRUE(LoadWorkList(loaded, folder.File("empty.ancad")));
  EXPECT_EQ(loaded.CalName, "");
  EXPECT_EQ(loaded.Holes.Items.Count, 2);
}

TEST(ListFiles, LongWordsAreCutToTheirFields) {
  TempFolder folder;
  WORK work;
  THOLE hole;
  hole.Drilling.Name = std::string(300, 'n');
  hole.Points.Add(LPoint(1, 2));
  work.Holes.Items.Add(hole);
  std::string path = folder.File("long.ancad");
  ASSERT_TRUE(SaveWorkList(work, path));
  // A position name longer than the point's name field, written by hand.
  std::string bytes = ReadBytes(path);
  // The first position is the unnamed LPoint(1, 2), so inserting before this CRLF fills its empty
  // name line with 150 characters.
  size_t at = bytes.find("\r\n1\r\n2\r\n");
  ASSERT_NE(at, std::string::npos);
  bytes.insert(at, std::string(150, 'p'));
  WriteBytes(path, bytes);

  WORK loaded;
  ASSERT_TRUE(LoadWorkList(loaded, path));
  // The machining name is cut to 255 characters and the position name to 99.
  EXPECT_EQ(loaded.Holes.Items.Data[0].Drilling.Name, std::string(255, 'n'));
  EXPECT_EQ(FieldText(loaded.Holes.Items.Data[0].Points.Data[0].Name), std::string(99, 'p'));
}

TEST(ListFiles, OlderFilesWithSixDigitsAndLfLineEndsStillRead) {
  WORK loaded;
  // A stored older file with numbers such as 123.457 and LF line ends must still load.
  ASSERT_TRUE(LoadWorkList(loaded, DataFile("older.ancad")));
  EXPECT_EQ(loaded.CalName, "C:\\data\\part.cal");
  ASSERT_EQ(loaded.Holes.Items.Count, 1);
  const THOLE& hole = loaded.Holes.Items.Data[0];
  EXPECT_EQ(hole.Drilling.Name, "DRILLING");
  ASSERT_EQ(hole.Drilling.Steps.Count, 1);
  EXPECT_EQ(hole.Drilling.Steps.Data[0].F, 40.0);
  EXPECT_EQ(hole.Drilling.Steps.Data[0].Code, "G81Z?R?F?M8");
  ASSERT_EQ(hole.Points.Count, 2);
  EXPECT_EQ(hole.Points.Data[0].x, 123.457);
  EXPECT_EQ(hole.Points.Data[1].y, 1e-05);
}

// Every file that stops before its end, and files with a wrong item, load as nothing.
TEST(ListFiles, TruncatedFilesFailAndChangeNothing) {
  TempFolder folder;
  WORK work = SampleJob();
  std::string full = folder.File("full.ancad");
  ASSERT_TRUE(SaveWorkList(work, full));
  std::string bytes = ReadBytes(full);
  std::string cut = folder.File("cut.ancad");
  // Each cut ends right after one CRLF, from the first line up to the one before the last; a cut
  // at the final CRLF would be the whole file, so it is skipped.
  for (size_t end = bytes.find("\r\n"); end != std::string::npos;
       end = bytes.find("\r\n", end + 2)) {
    if (end + 2 == bytes.size()) {
      break;
    }
    WriteBytes(cut, bytes.substr(0, end + 2));
    WORK target;
    target.CalName = "keep.cal";
    target.Holes.Items.Add(THOLE());
    // Each failed load must keep CalName and the one machining already in target.
    EXPECT_FALSE(LoadWorkList(target, cut)) << "cut after byte " << end;
    EXPECT_EQ(target.CalName, "keep.cal");
    EXPECT_EQ(target.Holes.Items.Count, 1);
  }
}

TEST(ListFiles, MalformedFilesFail) {
  // The cases include a count that overflows an int, a huge count with nothing after it, a Ctrl-Z
  // inside a line, and bytes that are not text; each must fail and keep the existing machining.
  const std::pair<const char*, const char*> cases[] = {
      {"empty", ""},
      {"wrong first word", "TOOLSLIST\r\n0\r\n"},
      {"first word with more after it", "TOOLSLISTFILEX\r\n0\r\n"},
      {"negative count", "TOOLSLISTFILE\r\n-1\r\n"},
      {"count not a number", "TOOLSLISTFILE\r\nmany\r\n"},
      {"count too large for an int", "TOOLSLISTFILE\r\n99999999999\r\n"},
      {"huge count, no machinings", "TOOLSLISTFILE\r\n2147483647\r\n"},
      {"step count missing", "TOOLSLISTFILE\r\n1\r\nDRILLING\r\n0\r\n100\r\n"},
      {"call number not a number", "TOOLSLISTFILE\r\n1\r\nDRILLING\r\n0\r\nabc\r\n0\r\n"},
      {"binary garbage", "TOOLSLISTFILE\r\n1\r\n\x01\x02\x03\r\n\xff\xfe\r\n"},
      {"ends at Ctrl-Z", "TOOLSLISTFILE\r\n1\r\nDRILLING\r\n0\x1a\r\n100\r\n0\r\n"},
  };
  TempFolder folder;
  for (const auto& [what, bytes] : cases) {
    std::string path = folder.File("bad.tools");
    WriteBytes(path, bytes);
    THOLES holes;
    holes.Items.Add(THOLE());
    EXPECT_FALSE(LoadToolsList(holes, path)) << what;
    EXPECT_EQ(holes.Items.Count, 1) << what;
  }
}

TEST(ListFiles, OverlongLineFails) {
  TempFolder folder;
  std::string path = folder.File("long.anas");
  // A line of 100000 bytes must make the load fail.
  WriteBytes(path, "DRILLING\r\n" + std::string(100000, 'x') + "\r\n0\r\n100\r\n0\r\n");
  THOLE hole;
  EXPECT_FALSE(LoadDrillingFile(hole, path));
  // The default name shows that the failed load changed nothing.
  EXPECT_EQ(hole.Drilling.Name, "DRILLING");
}

// Loading a file that does not exist must fail for each of the three formats.
TEST(ListFiles, MissingFilesFailToLoad) {
  TempFolder folder;
  THOLE hole;
  THOLES holes;
  WORK work;
  EXPECT_FALSE(LoadDrillingFile(hole, folder.File("none.anas")));
  EXPECT_FALSE(LoadToolsList(holes, folder.File("none.tools")));
  EXPECT_FALSE(LoadWorkList(work, folder.File("none.ancad")));
}

TEST(ListFiles, SavingWhereNoFileCanBeCreatedFails) {
  TempFolder folder;
  std::string missingFolder = folder.File("missing/sub");
  WORK work = SampleJob();
  work.Modified = true;
  EXPECT_FALSE(SaveDrillingFile(work.Holes.Items.Data[0], missingFolder + "/a.anas"));
  EXPECT_FALSE(SaveToolsList(work.Holes, missingFolder + "/a.tools"));
  EXPECT_FALSE(SaveWorkList(work, missingFolder + "/a.ancad"));
  // A failed save must leave FileName empty and Modified set.
  EXPECT_EQ(work.FileName, "");
  EXPECT_TRUE(work.Modified);
}

}  // namespace
