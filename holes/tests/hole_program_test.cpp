/*
 * Tests the hole program writer end to end. Each case builds a WORK with AddMachining and writes
 * it through WriteProgramLines or WriteHoleProgram. It then checks the lines, the output file, the
 * sequence counter and the Done flags left on the steps. The cases cover tool blocks, same-tool
 * packing, deferred steps, template slot fills and failures that must leave the previous file in
 * place.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "holes/hole_program.h"
#include "holes/nc_template.h"
#include "platform/encoding.h"
#include "program_fixtures.h"
#include "test_support/file_bytes.h"
#include "test_support/golden_files.h"
#include "test_support/temp_folder.h"

namespace {

using Lines = std::vector<std::string>;

// The fixture gives each test a temporary folder, an output path inside it and a default WORK.
class HoleProgram : public ::testing::Test {
 protected:
  // Writes the program and returns its lines; the write must succeed.
  Lines Write() {
    Lines lines;
    std::string error;
    // EXPECT rather than ASSERT, so a failed write still returns to the test with the lines
    // collected.
    EXPECT_TRUE(WriteProgramLines(Work, Path, lines, &error)) << error;
    return lines;
  }

  TempFolder Folder;
  std::string Path = Folder.File("out.nc");
  WORK Work;
};

// The one block leaves the sequence counter at 20, and writing marks the machining as having
// points and its step as done.
TEST_F(HoleProgram, WorkedExampleMatchesByteForByte) {
  AddMachining(Work, "DRILLING", 100, {TTOOLAT()}, {{10, 20}, {30.5, -5}});
  Work.Post.FileName = Path;
  ASSERT_TRUE(WriteHoleProgram(Work));
  EXPECT_TRUE(MatchesGolden(Path, "worked_example.nc"));
  EXPECT_EQ(Work.CurrentN, 20);
  EXPECT_TRUE(Work.Holes.Items.Data[0].HasPoints);
  EXPECT_TRUE(Work.Holes.Items.Data[0].Drilling.Steps.Data[0].Done);
}

// With no machining holding positions, the write fails with a reason. It neither overwrites the
// existing file nor creates a new one.
TEST_F(HoleProgram, WithoutPositionsNoFileIsTouched) {
  AddMachining(Work, "EMPTY", 100, {TTOOLAT()}, {});
  WriteBytes(Path, "previous");
  Work.Post.FileName = Path;
  std::string error;
  EXPECT_FALSE(WriteHoleProgram(Work, &error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(ReadBytes(Path), "previous");

  Work.Post.FileName = Folder.File("new.nc");
  EXPECT_FALSE(WriteHoleProgram(Work));
  EXPECT_FALSE(Exists(Folder.File("new.nc")));
}

// The positionless machining gets no block, call or sub-program, so the first tool change is T1
// instead of T5.
TEST_F(HoleProgram, MachiningWithoutPositionsIsSkipped) {
  AddMachining(Work, "EMPTY", 300, {MakeStep(5, "Skip", "G81Z?R?F?")}, {});
  AddMachining(Work, "HOLES", 100, {MakeStep(1, "Drill", "G81Z?R?F?")}, {{1, 2}});
  Lines lines = Write();
  EXPECT_EQ(lines[3], "T1M6");
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "G22H300"), 0);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "N300(EMPTY)"), 0);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "N100(HOLES)"), 1);
}

// With packing, the T3 steps of A, B and C share one block. B's line carries only the words that
// changed (Z-12.0F0.5), and C's line brings Z and F back. The N10 line announces T4, the tool of
// the following block.
TEST_F(HoleProgram, SameToolPackingWritesOneBlockWithModalLines) {
  TTOOLAT first = MakeStep(3, "Drill", "G83Z?R?Q?F?");
  first.Z = -10;
  TTOOLAT changed = first;
  changed.Z = -12;
  changed.F = 0.5;
  AddMachining(Work, "A", 100, {first, MakeStep(4, "Tap", "G84Z?R?F?S?")}, {{1, 1}});
  AddMachining(Work, "B", 200, {changed}, {{2, 2}});
  AddMachining(Work, "C", 300, {first}, {{3, 3}});
  Work.Post.Par = false;
  Lines expected = {
      "L0001(DEFAULT.NCD)",
      "G90G80G40G00",
      "T3M6",
      "N10G90G00X0Y0T4",
      "G43Z100.0H3M1(Drill)",
      "S1000M3",
      "G83Z-10.0R1.0Q2.0F40.0L0",
      "G22H100",
      "Z-12.0F0.5L0",
      "G22H200",
      "Z-10.0F40.0L0",
      "G22H300",
      "G80G0Z100.0M9",
      "M6",
      "N20G90G00X0Y0",
      "G43Z100.0H4M1(Tap)",
      "G84Z0R1.0F40.0S1000L0",
      "G22H100",
      "G80G0Z100.0M9",
      "G91G28Y0Z0M5",
      "M30",
      "N100(A)",
      "X1.0Y1.0",
      "G23",
      "N200(B)",
      "X2.0Y2.0",
      "G23",
      "N300(C)",
      "X3.0Y3.0",
      "G23",
  };
  EXPECT_EQ(Write(), expected);
}

// A second identical step repeats no modal words, so an empty line separates the two calls.
TEST_F(HoleProgram, UnchangedModalLineIsWrittenEmpty) {
  AddMachining(Work, "A", 100, {MakeStep(3, "Drill", "G81Z?R?F?")}, {{1, 1}});
  AddMachining(Work, "B", 200, {MakeStep(3, "Drill", "G81Z?R?F?")}, {{2, 2}});
  Lines lines = Write();
  auto call = std::find(lines.begin(), lines.end(), "G22H100");
  ASSERT_NE(call, lines.end());
  EXPECT_EQ(*(call + 1), "");
  EXPECT_EQ(*(call + 2), "G22H200");
}

// A's T7 step has Merge 2 and a later T7 step follows in B, so it is deferred. The blocks then run
// T1, T2, T7, with A's T7 holes written before B's.
TEST_F(HoleProgram, DeferredStepIsWrittenInTheLaterBlockOfItsTool) {
  TTOOLAT chamfer = MakeStep(7, "MENTORI", "G81Z?R?F?");
  chamfer.Merge = 2;
  AddMachining(Work, "A", 100, {MakeStep(1, "Drill", "G81Z?R?F?"), chamfer}, {{1, 1}});
  AddMachining(Work, "B", 200,
               {MakeStep(2, "Drill2", "G81Z?R?F?"), MakeStep(7, "MENTORI", "G82Z?R?F?")}, {{2, 2}});
  Lines lines = Write();
  Lines blockHeads;
  for (const std::string& line : lines) {
    if (line.rfind("G43", 0) == 0) {
      blockHeads.push_back(line);
    }
  }
  EXPECT_EQ(blockHeads,
            (Lines{"G43Z100.0H1M1(Drill)", "G43Z100.0H2M1(Drill2)", "G43Z100.0H7M1(MENTORI)"}));
  // The T7 block holds both steps, the deferred one first.
  auto head = std::find(lines.begin(), lines.end(), "G43Z100.0H7M1(MENTORI)");
  EXPECT_EQ(*(head + 2), "G81Z0R1.0F40.0L0");
  EXPECT_EQ(*(head + 3), "G22H100");
  EXPECT_EQ(*(head + 4), "G82Z0R1.0F40.0L0");
  EXPECT_EQ(*(head + 5), "G22H200");
  // The block before announces T7 as the next tool.
  EXPECT_NE(std::find(lines.begin(), lines.end(), "N30G90G00X0Y0"), lines.end());
  // N20 opens the T2 block and announces T7; N30 in the T7 block has no next tool to announce.
  EXPECT_NE(std::find(lines.begin(), lines.end(), "N20G90G00X0Y0T7"), lines.end());
}

// The same deferred step without packing gets its own T7 block after A's T1 block. B's T7 step
// then gets a second block, and every step ends done.
TEST_F(HoleProgram, DeferredStepWithoutPackingIsWrittenAtItsOwnPlace) {
  TTOOLAT chamfer = MakeStep(7, "MENTORI", "G81Z?R?F?");
  chamfer.Merge = 2;
  AddMachining(Work, "A", 100, {MakeStep(1, "Drill", "G81Z?R?F?"), chamfer}, {{1, 1}});
  AddMachining(Work, "B", 200, {MakeStep(7, "MENTORI", "G82Z?R?F?")}, {{2, 2}});
  Work.Post.sametoolpacking = false;
  Lines lines = Write();
  Lines calls;
  for (const std::string& line : lines) {
    if (line.rfind("G22H", 0) == 0 || line.rfind("G43", 0) == 0) {
      calls.push_back(line);
    }
  }
  EXPECT_EQ(calls, (Lines{"G43Z100.0H1M1(Drill)", "G22H100", "G43Z100.0H7M1(MENTORI)", "G22H100",
                          "G43Z100.0H7M1(MENTORI)", "G22H200"}));
  EXPECT_NE(std::find(lines.begin(), lines.end(), "N10G90G00X0Y0T7"), lines.end());
  for (int i = 0; i < 2; ++i) {
    for (int j = 0; j < Work.Holes.Items.Data[i].Drilling.Steps.Count; ++j) {
      EXPECT_TRUE(Work.Holes.Items.Data[i].Drilling.Steps.Data[j].Done) << i << "," << j;
    }
  }
}

// TOOL is filled before "H?", so the "H?" inside the name "T-H?" becomes H5. The template's own
// "H?" is left over and loses its 'H' to RemoveUnusedSlots.
TEST_F(HoleProgram, ToolNameHoldingSlotsIsFilledByTheLaterFills) {
  AddMachining(Work, "A", 100, {MakeStep(5, "T-H?", "G81Z?R?F?")}, {{1, 1}});
  Work.Post.CStart = "M6;N?(TOOL)G43ZINIH?;";
  Lines lines = Write();
  EXPECT_EQ(lines[4], "N10(T-H5)G43Z100.0");
}

// Here the template's "H?" comes before the name and takes the 5. The name's "H?" is then removed
// as unused, giving "(X-)". Slots in the other templates are dropped the same way.
TEST_F(HoleProgram, NoTemplateLineKeepsAnUnusedSlot) {
  AddMachining(Work, "A", 100, {MakeStep(5, "X-H?", "G81Z?R?F?")}, {{1, 1}});
  Work.Post.PStart = "G90S?;T?";
  Work.Post.CEnd = "G0ZINIM9Q?;";
  Work.Post.PEnd = "M30P?;";
  Lines lines = Write();
  EXPECT_EQ(lines[2], "G90");
  EXPECT_EQ(lines[5], "G43Z100.0H5M1(X-)");
  EXPECT_EQ(lines[9], "G80G0Z100.0M9");
  EXPECT_EQ(lines[10], "M30");
  for (const std::string& line : lines) {
    EXPECT_EQ(line.find('?'), std::string::npos) << line;
  }
}

// The speed S300 goes into the tapping cycle line, and no separate spindle line is written.
TEST_F(HoleProgram, TappingWritesNoSpindleLine) {
  TTOOLAT tap = MakeStep(2, "Tap", "G84Z?R?F?S?");
  tap.S = 300;
  AddMachining(Work, "A", 100, {tap}, {{1, 1}});
  Lines lines = Write();
  EXPECT_EQ(lines[6], "G84Z0R1.0F40.0S300L0");
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.rfind("S", 0) == 0; }),
            0);
}

// M8 and ",R1" are appended to the cycle line. "X?" and "P?" with P at -1 leave nothing.
TEST_F(HoleProgram, CycleLineTakesMCodeR1AndDropsUnusedSlots) {
  TTOOLAT step = MakeStep(2, "Drill", "G81X?Z?R?P?F?");
  step.M = 8;
  step.AddR1 = true;
  step.P = -1;
  AddMachining(Work, "A", 100, {step}, {{1, 1}});
  Lines lines = Write();
  EXPECT_EQ(lines[7], "G81Z0R1.0F40.0L0M8,R1");
}

// Diameter 6 is written as D3.0, the unused "K?" disappears, and the positions are appended after
// the template text.
TEST_F(HoleProgram, ExplicitLinesKeepDecimalsAndLeaveNoSlots) {
  TTOOLAT step = MakeStep(4, "Mill", "G1Z?F?D?K?(NOTE)");
  step.F = 0.5;
  step.Z = -2.25;
  step.Diameter = 6;
  THOLE& hole = AddMachining(Work, "A", 100, {step}, {{1.5, 0}, {-2, 3.00004}});
  hole.Points.Data[0].y = 5e-9;  // snapped in the move line, written as stored in the sub-program
  Lines lines = Write();
  EXPECT_EQ(lines[6], "S1000M3");
  EXPECT_EQ(lines[7], "G1Z-2.25F0.5D3.0(NOTE)X1.5Y0");
  EXPECT_NE(std::find(lines.begin(), lines.end(), "X1.5Y0.0"), lines.end());
  EXPECT_EQ(lines[8], "G1Z-2.25F0.5D3.0(NOTE)X-2.0Y3.0");
  EXPECT_EQ(lines[9], "G0Z100.0M9");
  for (const std::string& line : lines) {
    EXPECT_EQ(line.find('?'), std::string::npos) << line;
  }
}

// Three steps on one tool write the spindle line once. It is written again only when C's speed 0
// differs, between B's and C's moves.
TEST_F(HoleProgram, LaterStepsRepeatTheSpindleLineOnlyWhenTheSpeedChanges) {
  TTOOLAT a = MakeStep(4, "Mill", "G1X?Y?");
  TTOOLAT b = a;
  TTOOLAT c = a;
  c.S = 0;
  AddMachining(Work, "A", 100, {a}, {{1, 1}});
  AddMachining(Work, "B", 200, {b}, {{2, 2}});
  AddMachining(Work, "C", 300, {c}, {{3, 3}});
  Lines lines = Write();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "S1000M3"), 1);
  auto zero = std::find(lines.begin(), lines.end(), "S0M3");
  ASSERT_NE(zero, lines.end());
  EXPECT_EQ(*(zero - 1), "G1X2.0Y2.0Z0");
  EXPECT_EQ(*(zero + 1), "G1X3.0Y3.0Z0");
}

// Templates, names and numbers far beyond the 255-byte list limit are written uncut.
TEST_F(HoleProgram, LongTemplatesAndNamesAreWrittenInFull) {
  std::string comment(600, 'C');
  std::string name(500, 'N');
  AddMachining(Work, name.c_str(), 100,
               {MakeStep(1, name.c_str(), ("G1X?Y?(" + comment + ")").c_str())}, {{1e200, -1e200}});
  Work.Post.ProgNO = std::string(1000, 'P');
  Lines lines = Write();
  EXPECT_EQ(lines[1], Work.Post.ProgNO);
  EXPECT_EQ(lines[5], "G43Z100.0H1M1(" + name + ")");
  std::string x = FormatNumber(1e200, 4);
  EXPECT_EQ(lines[7], "G1X" + x + "Y-" + x + "(" + comment + ")Z0");
  EXPECT_EQ(lines[11], "N100(" + name + ")");
}

// With Par off, the program starts at the program number line and ends with the last sub-program's
// G23.
TEST_F(HoleProgram, ParOffWritesNoPercentLines) {
  AddMachining(Work, "A", 100, {TTOOLAT()}, {{1, 1}});
  Work.Post.Par = false;
  Lines lines = Write();
  EXPECT_EQ(lines.front(), "L0001(DEFAULT.NCD)");
  EXPECT_EQ(lines.back(), "G23");
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "%"), 0);
}

// Without "N?" in CStart, FillSlot finds no slot, so WriteBlockStart never adds NCount to the
// counter.
TEST_F(HoleProgram, TemplateWithoutSequenceSlotLeavesTheCounterAlone) {
  AddMachining(Work, "A", 100, {TTOOLAT()}, {{1, 1}});
  Work.Post.CStart = "M6;T?;";
  Work.Post.NCount = 5;
  Write();
  EXPECT_EQ(Work.CurrentN, 5);
}

// The reason names the path of the file that could not be created.
TEST_F(HoleProgram, FileThatCannotBeCreatedIsReported) {
  AddMachining(Work, "A", 100, {TTOOLAT()}, {{1, 1}});
  Work.Post.FileName = Folder.File("missing/out.nc");
  std::string error;
  EXPECT_FALSE(WriteHoleProgram(Work, &error));
  EXPECT_NE(error.find("missing/out.nc"), std::string::npos) << error;
}

// Machinings with hole positions that share a sub-program number would call one sub-program
// for the holes of both: no file is written, and the reason names them and the number. A
// machining without positions writes no sub-program and shares nothing.
TEST_F(HoleProgram, SharedSubProgramNumbersWriteNothing) {
  // Describes one machining of a case: its name, sub-program number and whether it gets a hole
  // position.
  struct Machining {
    const char* Name;
    int CallNo;
    bool HasHoles;
  };
  const struct {
    const char* Case;
    std::vector<Machining> Machinings;
    const char* Reason;  // empty: written; UTF-8 here, CP932 as given
  } cases[] = {
      {"both left at 100",
       {{"D10", 100, true}, {"D6", 100, true}},
       "加工\"D10\"と\"D6\"のサブプログラム番号100が重複しています"},
      {"three on one number, two on another",
       {{"A", 300, true}, {"B", 200, true}, {"C", 300, true}, {"D", 200, true}, {"E", 300, true}},
       "加工\"B\"と\"D\"のサブプログラム番号200が重複しています\n"
       "加工\"A\"、\"C\"と\"E\"のサブプログラム番号300が重複しています"},
      {"the other has no holes", {{"D10", 100, true}, {"EMPTY", 100, false}}, ""},
      {"own numbers", {{"D10", 100, true}, {"D6", 101, true}}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Case);
    WORK work;
    double x = 0;
    for (const Machining& m : c.Machinings) {
      THOLE& hole = AddMachining(work, m.Name, m.CallNo, {TTOOLAT()}, {});
      if (m.HasHoles) {
        // ++x gives every machining that has holes its own position.
        hole.Points.Add(LPoint(++x, 0));
      }
    }
    WriteBytes(Path, "previous");
    work.Post.FileName = Path;
    std::string error;
    // An empty reason means the case must write, so success is expected exactly when Reason is
    // empty.
    EXPECT_EQ(WriteHoleProgram(work, &error), *c.Reason == 0);
    // The expected reason is converted from UTF-8 to CP932 before comparing, as the writer reports
    // it in CP932.
    EXPECT_EQ(error, Utf8ToCp932(c.Reason));
    if (*c.Reason != 0) {
      EXPECT_EQ(ReadBytes(Path), "previous");
    } else {
      // Successful cases must have replaced the placeholder bytes.
      EXPECT_NE(ReadBytes(Path), "previous");
    }
    // The numbers stay as they were set.
    for (int i = 0; i < work.Holes.Items.Count; ++i) {
      EXPECT_EQ(work.Holes.Items.Data[i].Drilling.CallNo, c.Machinings[i].CallNo);
    }
  }
}

// With macro decoding, the "ccw1" generator reads "I+5". ParseLetterValue stops at '+', leaving
// empty number text for I, and the failure keeps the previous file.
TEST_F(HoleProgram, StoppedGeneratorLeavesThePreviousFile) {
  AddMachining(Work, "A", 100, {MakeStep(1, "Mill", "ccw1X?Y?Z?R?I+5D?")}, {{1, 1}});
  Work.Post.macrodecode = true;
  Work.Post.FileName = Path;
  WriteBytes(Path, "previous");
  std::string error;
  EXPECT_FALSE(WriteHoleProgram(Work, &error));
  EXPECT_NE(error.find("is not a valid floating point value"), std::string::npos) << error;
  EXPECT_EQ(ReadBytes(Path), "previous");
}

// Without macrodecode, the keyword line is written as the filled template and is not expanded into
// circle moves.
TEST_F(HoleProgram, KeywordLinesAreWrittenAsTheyAreWithoutMacroDecoding) {
  AddMachining(Work, "A", 100, {MakeStep(1, "Mill", "ccw1X?Y?I5.0R?")}, {{1, 1}});
  Lines lines = Write();
  EXPECT_EQ(lines[7], "ccw1X1.0Y1.0I5.0R1.0Z0");
}

// "G0G810" counts as canned because G81 occurs in it, while "X1G7" and "G89" fall outside G70 to
// G88.
TEST(CycleKinds, CannedCyclesAreG70ToG88) {
  const std::pair<const char*, bool> cases[] = {
      {"G81Z?R?F?M8", true}, {"G70", true}, {"G88", true},   {"G69X1", false}, {"G89", false},
      {"G1X?Y?", false},     {"", false},   {"MILL", false}, {"X1G7", false},  {"G0G810", true},
  };
  for (const auto& [code, canned] : cases) {
    EXPECT_EQ(IsCannedCycle(code), canned) << code;
  }
  EXPECT_TRUE(IsTapping("G84Z?"));
  EXPECT_TRUE(IsTapping("G74Z?"));
  EXPECT_FALSE(IsTapping("G81Z?"));
}

}  // namespace
