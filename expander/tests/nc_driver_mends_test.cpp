// Runs that end soundly where a plain reading of the driver would loop, leak or misread.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver_test_support.h"
#include "test_support/file_bytes.h"

namespace {

using Lines = std::vector<std::string>;

// No N99 exists, so the run stops at the GOTO step with -5 and logs the sequence it looked for;
// M30 is never reached.
TEST(NcDriverMends, AGotoToAMissingSequenceEndsTheRun) {
  TempFolder folder;
  const DriverRun run = RunLines(kMeldas, {"G01X1.", "GOTO99", "M30"}, folder);
  EXPECT_EQ(run.Results, (std::vector<int>{3, 2, -5}));
  EXPECT_EQ(run.Log.back(), "goto error not find N99");
}

TEST(NcDriverMends, ATabReadsAsABlank) {
  TempFolder folder;
  // Tabs are dropped like blanks, a variable is written with three decimals (Y2.000), and the
  // assignment line writes nothing.
  const DriverRun run = RunLines(kMeldas, {"G01\tX10.", "#1=2\t", "G01\tY#1\tF100", "M30"}, folder);
  EXPECT_EQ(run.Last(), 0);
  EXPECT_EQ(run.Output, CrlfLines({"G01X10.", "G01Y2.000F100", "M30"}));
}

TEST(NcDriverMends, AByteOutsideACommentThatIsNotAcceptedEndsTheRun) {
  TempFolder folder;
  // The 0x01 byte ends the run with its code and the line in the log, so only the line before it
  // reaches the output.
  const DriverRun run = RunLines(kMeldas, {"G01X1.", "G01\x01X2.", "M30"}, folder);
  EXPECT_EQ(run.Last(), -5);
  EXPECT_EQ(run.Log.back(), "character 0x01 not accepted in line G01\x01X2.");
  EXPECT_EQ(run.Output, CrlfLines({"G01X1."}));
}

TEST(NcDriverMends, AFalseWhileOnTheFirstLineSkipsItsLoop) {
  TempFolder folder;
  // #1 starts at 0, so the WHILE on the very first line is false and the run resumes after END1.
  const DriverRun run =
      RunLines(kMeldas, {"WHILE[#1GT0]DO1", "G01X1.", "END1", "G01X2.", "M30"}, folder);
  EXPECT_EQ(run.Last(), 0);
  EXPECT_EQ(run.Output, CrlfLines({"G01X2.", "M30"}));
}

TEST(NcDriverMends, AWhileWithoutItsEndEndsTheRunAtOnce) {
  TempFolder folder;
  // No END1 follows, so the run ends with -5 right after the WHILE step and G01X2. is never
  // written.
  const DriverRun run = RunLines(kMeldas, {"G01X1.", "WHILE[#1GT0]DO1", "G01X2.", "M30"}, folder);
  EXPECT_EQ(run.Results, (std::vector<int>{3, 2, -5}));
  EXPECT_EQ(run.Log.back(), "goend error not find END1");
}

// Each case leaves a loop more than 27 times, which would overflow the loop stack if the
// left loops were kept.
TEST(NcDriverMends, LoopsLeftByAJumpAreForgotten) {
  // In the first case, each of 40 outer passes leaves DO1 at #1=2 through GOTO20 and enters it
  // again at N10. In the second, each of 40 outer passes leaves DO2 when #2 reaches 2, so Y ends
  // at 2. In the third, GOTO3 reruns the WHILE line until #1 is 40 and the loop is false.
  const struct {
    const char* Name;
    Lines Source;
    std::string Output;
  } cases[] = {
      {"out of a loop and back before it",
       {"#2=0", "N10#1=0", "WHILE[#1LT5]DO1", "#1=#1+1", "IF[#1EQ2]GOTO20", "END1", "N20#2=#2+1",
        "IF[#2LT40]GOTO10", "G01X#2", "M30"},
       CrlfLines({"G01X40.000", "M30"})},
      {"out of an inner loop into the outer one",
       {"#1=0", "WHILE[#1LT40]DO1", "#2=0", "WHILE[#2LT9]DO2", "#2=#2+1", "IF[#2EQ2]GOTO5", "END2",
        "N5#1=#1+1", "END1", "G01X#1Y#2", "M30"},
       CrlfLines({"G01X40.000Y2.000", "M30"})},
      {"back to the loop's own line",
       {"#1=0", "N3WHILE[#1LT40]DO1", "#1=#1+1", "GOTO3", "END1", "G01X#1", "M30"},
       CrlfLines({"G01X40.000", "M30"})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TempFolder folder;
    const DriverRun run = RunLines(kMeldas, c.Source, folder);
    EXPECT_EQ(run.Last(), 0);
    EXPECT_EQ(run.Output, c.Output);
  }
}

TEST(NcDriverMends, AJumpInsideTheLoopBodyKeepsTheLoop) {
  TempFolder folder;
  // #1 runs from 1 to 3. At #1=2 the jump to N7 skips the X line but stays inside DO1, so the loop
  // goes on and writes Y2.000 between the passes for 1 and 3.
  const DriverRun run = RunLines(
      kMeldas,
      {"#1=0", "WHILE[#1LT3]DO1", "#1=#1+1", "IF[#1EQ2]GOTO7", "G01X#1", "N7G01Y#1", "END1", "M30"},
      folder);
  EXPECT_EQ(run.Last(), 0);
  EXPECT_EQ(run.Output, CrlfLines({"G01X1.000", "N7G01Y1.000", "N7G01Y2.000", "G01X3.000",
                                   "N7G01Y3.000", "M30"}));
}

TEST(NcDriverMends, LoopsLeftByAReturnAreForgotten) {
  TempFolder folder;
  // O200 counts #101 up and returns with M99 from inside its own true WHILE. The caller calls it
  // 40 times through GOTO1, so the run passes only if each loop left this way is dropped.
  folder.Write("O200", {"#101=#101+1", "WHILE[#101GT0]DO1", "M99", "END1"});
  const DriverRun run =
      RunLines(kFanuc, {"N1M98P200", "IF[#101LT40]GOTO1", "G01X#101", "M30"}, folder);
  EXPECT_EQ(run.Last(), 0);
  EXPECT_EQ(run.Output, CrlfLines({"G01X40.000", "M30"}));
}

TEST(NcDriverMends, AnEndOfALoopOfTheCallerIsAnError) {
  TempFolder folder;
  folder.Write("O600", {"END1", "M99"});
  // END1 in O600 does not close the caller's DO1, so the run ends with -5 and an end error.
  const DriverRun run = RunLines(kFanuc, {"WHILE[1EQ1]DO1", "M98P600", "END1"}, folder);
  EXPECT_EQ(run.Last(), -5);
  EXPECT_EQ(run.Log.back(), "end error loop of another program END1");
}

TEST(NcDriverMends, ARepeatedProgramOpensItselfAgainAfterItsOwnCalls) {
  TempFolder folder;
  folder.Write("O100", {"G01X1.", "M98P200", "G01X2.", "M99"});
  folder.Write("O200", {"G01Y5.", "M99"});
  // L2 runs O100 twice. After its own call to O200 returns, the second pass starts O100 again from
  // its first line.
  const DriverRun run = RunLines(kFanuc, {"M98P100L2", "M30"}, folder);
  EXPECT_EQ(run.Last(), 0);
  EXPECT_EQ(run.Output,
            CrlfLines({"G01X1.", "G01Y5.", "G01X2.", "G01X1.", "G01Y5.", "G01X2.", "M30"}));
}

TEST(NcDriverMends, ReturnsGoBackToTheCallersLocals) {
  // G65 sets the callee's #1 from the A argument, so O400 writes Y1.000. After the return the
  // caller's #1 is 7 again, whether the macro ends at the end of its file or after a repeated M98
  // inside it.
  const struct {
    const char* Name;
    Lines Source;
    std::vector<std::pair<std::string, Lines>> Called;
    std::string Output;
  } cases[] = {
      {"a macro that ends without M99",
       {"#1=7", "G65P300A1.", "G01X#1", "M30"},
       {{"O300", {"#1=#1+1"}}},
       CrlfLines({"G01X7.000", "M30"})},
      {"a repeated sub-program inside a macro",
       {"#1=7", "G65P400A1.", "G01X#1", "M30"},
       {{"O400", {"M98P500L2", "G01Y#1", "M99"}}, {"O500", {"G01Z1.", "M99"}}},
       CrlfLines({"G01Z1.", "G01Z1.", "G01Y1.000", "G01X7.000", "M30"})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TempFolder folder;
    for (const auto& [name, lines] : c.Called) {
      folder.Write(name, lines);
    }
    const DriverRun run = RunLines(kFanuc, c.Source, folder);
    EXPECT_EQ(run.Last(), 0);
    EXPECT_EQ(run.Output, c.Output);
  }
}

TEST(NcDriverMends, AStartSequenceOnTheFirstLineIsFound) {
  TempFolder folder;
  folder.Write("L300", {"N5G01X5.", "M99"});
  // In the Meldas dialect, M98 with L300 and H5 calls program L300 at sequence N5, which here is
  // its first line.
  const DriverRun run = RunLines(kMeldas, {"M98L300H5", "M30"}, folder);
  EXPECT_EQ(run.Last(), 0);
  EXPECT_EQ(run.Output, CrlfLines({"N5G01X5.", "M30"}));
}

TEST(NcDriverMends, LongLinesAreCutOrRefused) {
  TempFolder folder;
  const DriverRun cut =
      RunLines(kMeldas, {"G01X1." + std::string(300, ' ') + "Y2.", "G01X3."}, folder);
  EXPECT_EQ(cut.Last(), 0);
  EXPECT_EQ(cut.Output, CrlfLines({"G01X1.", "G01X3."}));

  std::string words;
  for (int i = 0; i < 26; ++i) {
    words += std::string(1, static_cast<char>('A' + i)) + "#101";
  }
  // Each of the 26 words expands #101 to 123456789.000, 14 characters per word and 364 in all. The
  // expanded line is refused with -5, and since the assignment writes nothing, the output stays
  // empty.
  const DriverRun refused = RunLines(kMeldas, {"#101=123456789", words, "M30"}, folder);
  EXPECT_EQ(refused.Last(), -5);
  EXPECT_EQ(refused.Log.back().rfind("line too long A123456789.000B123456789.000", 0), 0u);
  EXPECT_EQ(refused.Output, "");
}

TEST(NcDriverMends, EveryRunStartsAfresh) {
  TempFolder folder;
  const std::string first = folder.Write("first.nc", {"G01X-10.", "WHILE[1EQ1]DO1", "G01Y1."});
  const std::string second = folder.Write("second.nc", {"G02X10.Y0.R5."});
  // One NC object serves all three runs, so each must end with 0 even though the first file leaves
  // DO1 open at X-10.
  NC nc;
  // The first run ends at the end of its file with a loop open, the second checks its arc
  // from the origin.
  for (const std::string& source : {first, first, second}) {
    const DriverRun run = RunConversion(nc, kMeldas, source, folder);
    EXPECT_EQ(run.Last(), 0) << source;
  }
}

TEST(NcDriverMends, StepWithoutADialectRefuses) {
  TempFolder folder;
  NC nc;
  // Start succeeds without SelectDialect. The first Step opens the program and the second refuses
  // to go on.
  ASSERT_EQ(nc.Start(folder.Write("main.nc", {"M30"}), -1), 0);
  EXPECT_EQ(nc.Step(), kStepOpened);
  EXPECT_EQ(nc.Step(), kStepRefused);
}

}  // namespace
