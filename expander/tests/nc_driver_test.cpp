/*
 * Runs whole NC programs through the driver and checks what comes out. Each test writes source
 * lines into a temporary folder and compares the recorded step results, the CRLF-joined output and
 * the log. RunLines takes a dialect constant, the lines, the folder and an optional all-view flag.
 * The last tests build an NC object and call SelectDialect, Start, SetMacroFolder and Step
 * themselves, stepping until Step stops returning a positive value. Called programs are written
 * into the same folder under the name the call produces, so each 'Open file' line shows which file
 * a call reached.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver_test_support.h"
#include "test_support.h"
#include "test_support/file_bytes.h"

namespace {

using Results = std::vector<int>;
using Lines = std::vector<std::string>;

TEST(NcDriver, RunsAProgramToItsM30) {
  TempFolder folder;
  // The assignment #1=10 is not written out, and G01X#1 comes out with the value printed to three
  // decimals as X10.000.
  const DriverRun run = RunLines(kMeldas, {"O1000", "#1=10", "G01X#1", "M30"}, folder);
  EXPECT_EQ(run.Results, (Results{3, 1, 1, 2, 5, 0}));
  EXPECT_EQ(run.Output, CrlfLines({"G01X10.000", "M30"}));
  EXPECT_EQ(run.Log, (Lines{"Open file: " + folder.File("main.nc"), "NCEND"}));
}

TEST(NcDriver, AllViewAlsoWritesTheMacroLinesEachFollowedByAnEmptyLine) {
  TempFolder folder;
  // With allView the macro lines O1000 and #1=10 are written too, each followed by an empty line,
  // while G01X10.000 and M30 appear as they do without it.
  const DriverRun run =
      RunLines(kMeldas, {"O1000", "#1=10", "G01X#1", "M30"}, folder, /*allView=*/true);
  EXPECT_EQ(run.Output, CrlfLines({"O1000", "", "#1=10", "", "G01X10.000", "M30"}));
}

TEST(NcDriver, EndsAtTheEndOfAFileWithoutM30) {
  TempFolder folder;
  // Without M30 the run ends when the file runs out, the empty line and '%' are copied to the
  // output, and the log gains 'Close file' before NCEND.
  const DriverRun run = RunLines(kMeldas, {"G01 X1.", "", "%"}, folder);
  EXPECT_EQ(run.Results, (Results{3, 2, 5, 5, 1, 4, 0}));
  EXPECT_EQ(run.Output, CrlfLines({"G01X1.", "", "%"}));
  EXPECT_EQ(run.Log, (Lines{"Open file: " + folder.File("main.nc"), "Close file", "NCEND"}));
}

TEST(NcDriver, RunsASubProgramTwiceAndGoesOnAfterTheCallLine) {
  TempFolder folder;
  folder.Write("O100", {"G01X1.", "M99"});
  // In this dialect M98P100L2 names O100 and repeats it twice; after the second M99 the run goes
  // on with G01X3. in main.nc.
  const DriverRun run = RunLines(kFanuc, {"M98P100L2", "G01X3."}, folder);
  EXPECT_EQ(run.Results, (Results{3, 1, 3, 2, 1, 4, 3, 2, 1, 4, 2, 1, 4, 0}));
  EXPECT_EQ(run.Output, CrlfLines({"G01X1.", "G01X1.", "G01X3."}));
  const std::string called = "Open file: " + folder.File("O100");
  // The interpreter's construction is logged first. O100 is opened and closed once per repetition,
  // and main.nc is closed last before NCEND.
  EXPECT_EQ(run.Log, (Lines{"Construct (FANUC)", "Open file: " + folder.File("main.nc"), called,
                            "Close file", called, "Close file", "Close file", "NCEND"}));
}

// The call word differs per dialect: P with Fanuc, L with Meldas and O with Tosnac. Only Meldas
// names its file with L; the other two look for O9010.
TEST(NcDriver, CallsByTheNameOfEachDialect) {
  const struct {
    int Dialect;
    std::string File;
    Lines Source;
  } cases[] = {
      {kFanuc, "O9010", {"G65P9010A1.5", "M30"}},
      {kMeldas, "L9010", {"G65L9010A1.5", "M30"}},
      {kTosnac, "O9010", {"G65O9010A1.5", "M30"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.File);
    TempFolder folder;
    // Tosnac writes the variable as V1 in brackets and prints six decimals, so its line and
    // expected output differ from the others.
    folder.Write(c.File, {c.Dialect == kTosnac ? "X[V1]" : "X#1", "M99"});
    const DriverRun run = RunLines(c.Dialect, c.Source, folder);
    EXPECT_EQ(run.Last(), 0);
    EXPECT_EQ(run.Output, CrlfLines({c.Dialect == kTosnac ? "X1.500000" : "X1.500", "M30"}));
  }
}

TEST(NcDriver, MeldasCallsTheLastNamedProgramAgainFromItsSequence) {
  TempFolder folder;
  folder.Write("L200", {"G01X1.", "N100G01X2.", "M99"});
  // M98L200P3 runs L200 three times. M98H100 names no program, so it enters the last named one,
  // L200, at N100, and only N100G01X2. follows before M30.
  const DriverRun run = RunLines(kMeldas, {"M98L200P3", "M98H100", "M30"}, folder);
  EXPECT_EQ(run.Last(), 0);
  EXPECT_EQ(run.Output, CrlfLines({"G01X1.", "N100G01X2.", "G01X1.", "N100G01X2.", "G01X1.",
                                   "N100G01X2.", "N100G01X2.", "M30"}));
}

TEST(NcDriver, AMissingCalledFileEndsTheRun) {
  TempFolder folder;
  const DriverRun run = RunLines(kFanuc, {"G01X1.", "M98P555", "M30"}, folder);
  // The missing O555 ends the run with a negative result right after the call line, and the last
  // log line names the file that could not be opened.
  EXPECT_EQ(run.Results, (Results{3, 2, 1, -2}));
  EXPECT_EQ(run.Log.back(), "Can't Open file" + folder.File("O555"));
}

TEST(NcDriver, TheEighthNestedCallIsRefused) {
  TempFolder folder;
  // Each file On calls O(n+1), so the chain would go deeper than the driver allows before it
  // reached a missing file.
  for (int i = 1; i <= 8; ++i) {
    folder.Write("O" + std::to_string(i), {"M98P" + std::to_string(i + 1), "M99"});
  }
  const DriverRun run = RunLines(kFanuc, {"M98P1", "M30"}, folder);
  // The source and seven called programs are open when the eighth call comes.
  EXPECT_EQ(run.Results, (Results{3, 1, 3, 1, 3, 1, 3, 1, 3, 1, 3, 1, 3, 1, 3, -4}));
}

// A true WHILE repeats its body, a false one skips to its END, and a bare DO loop repeats until a
// GOTO leaves it.
TEST(NcDriver, WhileLoopsRunTheirBodyOrSkipIt) {
  const struct {
    Lines Source;
    std::string Output;
  } cases[] = {
      {{"#1=0", "WHILE[#1LT3]DO1", "#1=#1+1", "G01X#1", "END1", "M30"},
       CrlfLines({"G01X1.000", "G01X2.000", "G01X3.000", "M30"})},
      {{"#1=5", "WHILE[#1LT3]DO1", "G01X#1", "END1", "G01Y1.", "M30"},
       CrlfLines({"G01Y1.", "M30"})},
      // The skip goes past 'END10', which is not 'END1'.
      {{"#1=5", "WHILE[#1LT3]DO1", "G01X#1", "(END10)", "END1", "G01Y1.", "M30"},
       CrlfLines({"G01Y1.", "M30"})},
      {{"#1=0", "DO1", "#1=#1+1", "IF[#1GE2]GOTO9", "END1", "N9G01X#1", "M30"},
       CrlfLines({"N9G01X2.000", "M30"})},
  };
  for (const auto& c : cases) {
    // Source[1] is each case's loop line, so the trace tells which case failed.
    SCOPED_TRACE(c.Source[1]);
    TempFolder folder;
    const DriverRun run = RunLines(kMeldas, c.Source, folder);
    EXPECT_EQ(run.Last(), 0);
    EXPECT_EQ(run.Output, c.Output);
  }
}

TEST(NcDriver, ASkippedLoopWritesItsEndLineWithAllView) {
  TempFolder folder;
  // The WHILE on the first line is false because #1 starts at zero. With allView only the END1
  // line it skips to is written, with its empty line, and the body is not.
  const DriverRun run =
      RunLines(kMeldas, {"WHILE[#1GT0]DO1", "G01X1.", "END1", "M30"}, folder, /*allView=*/true);
  EXPECT_EQ(run.Output, CrlfLines({"END1", "", "M30"}));
}

TEST(NcDriver, GotoFindsItsSequenceAboveAfterTheWrap) {
  TempFolder folder;
  // GOTO20 lies below N20, so the search for N20 must wrap to the file's start. The IF leaves on
  // the third pass, when #1 reaches 3, giving three N20 lines.
  const DriverRun run =
      RunLines(kMeldas, {"N20G01X1.", "#1=#1+1", "IF[#1GE3]GOTO30", "GOTO20", "N30M30"}, folder);
  EXPECT_EQ(run.Last(), 0);
  EXPECT_EQ(run.Output, CrlfLines({"N20G01X1.", "N20G01X1.", "N20G01X1.", "N30M30"}));
}

TEST(NcDriver, EndsWithTheResultOfEachFailure) {
  const struct {
    Lines Source;
    int Result;
    std::string LastLog;
  } cases[] = {
      {{"G01X1.", "#1=5/0", "M30"}, kStepMacroError, "let error #1=5/0"},
      {{"G66P9010", "M30"}, kStepRefused, ""},
      {{"G02X10.Y0.R4.9", "M30"}, kStepCheckFailed, "arc check error G02X10.Y0.R4.9"},
      {{"G81X0.Y0.Z-5.R2.", "G02X10.Y0.R5.", "M30"},
       kStepCheckFailed,
       "arc check error G02X10.Y0.R5."},
      {{"G02X10.Y0.R5.", "G80", "M30"}, kStepEnd, "NCEND"},
      {{"G01X1.",
        "O1G01X1.X2.X3.X4.X5.X6.X7.X8.X9.X10.X11.X12.X13.X14.X15.X16.X17.X18.X19.X20."
        "X21.X22.X23.X24.X25.X26.X27.X28.X29.X30.X31.X32.X33.X34.X35."},
       kStepMacroError,
       "too many tokens "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Source[0]);
    TempFolder folder;
    const DriverRun run = RunLines(kMeldas, c.Source, folder);
    EXPECT_EQ(run.Last(), c.Result);
    // An empty LastLog leaves the log unchecked. Otherwise only the message's start is compared,
    // because the text that follows it is not fixed.
    if (!c.LastLog.empty()) {
      ASSERT_FALSE(run.Log.empty());
      EXPECT_EQ(run.Log.back().substr(0, c.LastLog.size()), c.LastLog);
    }
  }
}

TEST(NcDriver, SelectsTheDialectByIndex) {
  NC nc;
  const struct {
    int Index;
    std::string Word;
    int Result;
  } cases[] = {{0, "G65L1", 1}, {1, "G65P1", 1}, {7, "G65P1", 1}, {2, "G65O1", 1}};
  for (const auto& c : cases) {
    nc.SelectDialect(c.Index);
    TokenSlots slots{};
    // SplitTokens must succeed with a non-negative result before ExecLine runs the filled slots.
    ASSERT_GE(nc.Interpreter->SplitTokens(c.Word, slots), 0);
    EXPECT_EQ(nc.Interpreter->ExecLine(slots), c.Result) << c.Index;
    EXPECT_STREQ(nc.Interpreter->ProgramName, c.Index == 0 ? "L1" : "O1") << c.Index;
  }
}

TEST(NcDriver, StartNeedsAnExistingSourceThatFitsItsName) {
  TempFolder folder;
  NC nc;
  EXPECT_EQ(nc.Start(folder.Write("main.nc", {"M30"}), -1), 0);
  EXPECT_NE(nc.Start(folder.File("missing.nc"), -1), 0);
  // A name of kNameSize characters leaves no room for its terminator and is refused. After the
  // failed starts Name is empty even though the first start succeeded.
  EXPECT_NE(nc.Start(std::string(kNameSize, 'a'), -1), 0);
  EXPECT_STREQ(nc.Name, "");
}

TEST(NcDriver, CalledProgramsAreLookedUpInTheMacroFolder) {
  TempFolder folder;
  folder.Write("O7", {"G01X7.", "M99"});
  // The folder is given both with and without a trailing slash, and both must lead to the same
  // path for O7.
  for (const std::string& macroFolder : {folder.Path(), folder.Path() + "/"}) {
    NC nc;
    nc.SelectDialect(kFanuc);
    ASSERT_EQ(nc.Start(folder.Write("main.nc", {"M98P7", "M30"}), -1), 0);
    // The macro folder is set after Start and before the first Step.
    nc.SetMacroFolder(macroFolder);
    LogCapture log;
    int result = 0;
    while ((result = nc.Step()) > 0) {
    }
    // The run must end with 0, and the second log line must be the opening of O7 found through the
    // macro folder.
    EXPECT_EQ(result, 0);
    EXPECT_EQ(log.Lines[1], "Open file: " + folder.File("O7"));
  }
}

}  // namespace
