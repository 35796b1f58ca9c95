#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver_test_support.h"
#include "test_support/file_bytes.h"

namespace {

// Opens the lines as a file and reads up to and including line index current.
struct OpenProgram {
  OpenProgram(const std::vector<std::string>& lines, int current) {
    EXPECT_TRUE(Program.Open(Folder.Write("prog.nc", lines), -1));
    for (int i = 0; i <= current; ++i) {
      EXPECT_GE(Program.ReadLine(Line), 0);
    }
  }
  // The line the program reads next, without its line feed.
  std::string Next() {
    const int length = Program.ReadLine(Line);
    return length < 0 ? "<end>" : std::string(Line, length - 1);
  }
  TempFolder Folder;
  PROGRAM Program;
  char Line[kLineLength] = {};
};

TEST(ProgramSeekSequence, FindsTheNumberAnywhereAndWrapsOnce) {
  const std::vector<std::string> lines = {"N1G01X1.", "(N5 START)", "N100X2.",
                                          "N010Y3.",  "N5GOTO5",    "N7X4."};
  const struct {
    int Current;
    int Number;
    int Result;
    std::string Next;
  } cases[] = {
      {0, 10, 0, "N010Y3."},   // 'N010' names 10, 'N100' does not
      {0, 5, 0, "N5 START)"},  // inside a comment
      {5, 100, 0, "N100X2."},  // after the wrap to the file's start
      {4, 5, 0, "N5 START)"},  // the current line's own N5 comes after the wrap
      {3, 1, 0, "N1G01X1."},   // the sequence at offset 0
      {4, 7, 0, "N7X4."},     {4, 99, -1, "N5GOTO5"},  // not found: back at the current line
      {0, 0, -1, "N1G01X1."},                          // an "N" needs digits
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.Current) + " N" + std::to_string(c.Number));
    OpenProgram program(lines, c.Current);
    EXPECT_EQ(program.Program.SeekSequence(c.Number), c.Result);
    EXPECT_EQ(program.Next(), c.Next);
  }
}

TEST(ProgramSeekSequence, AJumpToTheCurrentLineFindsIt) {
  OpenProgram program({"G01X1.", "N5IF[#1LT3]GOTO5", "M30"}, 1);
  EXPECT_EQ(program.Program.SeekSequence(5), 0);
  EXPECT_EQ(program.Next(), "N5IF[#1LT3]GOTO5");
}

TEST(ProgramSeekText, FindsTheLineHoldingTheTextWithNoDigitAfter) {
  const std::vector<std::string> lines = {"END1",   "WHILE[#1LT3]DO1", "END10",
                                          "G01X1.", "N9END1(LAST)",    "M30"};
  const struct {
    int Current;
    std::string Text;
    int Result;
    std::string Next;
  } cases[] = {
      {1, "END1", 0, "N9END1(LAST)"},  // 'END10' is not 'END1'
      {5, "END1", 0, "END1"},          // after the wrap
      {0, "END1", 0, "N9END1(LAST)"},  // searched from the line after the current one
      {1, "END2", -1, "WHILE[#1LT3]DO1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.Current) + " " + c.Text);
    OpenProgram program(lines, c.Current);
    EXPECT_EQ(program.Program.SeekText(c.Text), c.Result);
    EXPECT_EQ(program.Next(), c.Next);
  }
}

TEST(ProgramSeekText, SearchesFromAWhileOnTheFirstLine) {
  OpenProgram program({"WHILE[#1GT0]DO1", "G01X1.", "END1", "G01X2."}, 0);
  EXPECT_EQ(program.Program.SeekText("END1"), 0);
  EXPECT_EQ(program.Next(), "END1");
  EXPECT_EQ(program.Next(), "G01X2.");
}

TEST(ProgramFindLineAfter, KeepsTheReadPosition) {
  OpenProgram program({"WHILE[#1LT3]DO1", "G01X1.", "END1", "M30"}, 1);
  EXPECT_EQ(program.Program.FindLineAfter(0, "END1"), 25);
  EXPECT_EQ(program.Program.FindLineAfter(0, "END2"), -1);
  EXPECT_EQ(program.Next(), "END1");
}

TEST(ProgramReadLine, KeepsTheLineFeedAndCutsLongLines) {
  TempFolder folder;
  const std::string longLine(300, 'X');
  WriteBytes(folder.File("prog.nc"),
             "G01\r\nX1\n" + longLine + "\nY2\n" + std::string(1, '\0') + "Z\nM30\x1A" + "G00\n");
  PROGRAM program;
  ASSERT_TRUE(program.Open(folder.File("prog.nc"), -1));
  char line[kLineLength];
  const struct {
    int Length;
    std::string Text;
    long Start;
  } expected[] = {
      {4, "G01\n", 0},   {3, "X1\n", 5}, {254, std::string(253, 'X') + "\n", 8},
      {3, "Y2\n", 309},  {0, "", 312},  // a line that begins with a zero byte
      {4, "M30\n", 315},
  };
  for (const auto& e : expected) {
    EXPECT_EQ(program.ReadLine(line), e.Length);
    EXPECT_EQ(std::string(line), e.Text);
    EXPECT_EQ(program.LineStart, e.Start);
  }
  EXPECT_EQ(program.ReadLine(line), -1);  // Ctrl-Z ends the file
  program.Close();
  EXPECT_FALSE(program.IsOpen);
  EXPECT_EQ(program.ReadLine(line), -1);
}

TEST(ProgramOpen, NeedsTheStartSequenceAndAPathThatFits) {
  TempFolder folder;
  const std::string path = folder.Write("prog.nc", {"N5G01X5.", "N6G01X6."});
  PROGRAM program;
  EXPECT_TRUE(program.Open(path, 5));
  EXPECT_TRUE(program.IsOpen);
  EXPECT_TRUE(program.Open(path, 6));
  char line[kLineLength];
  EXPECT_EQ(program.ReadLine(line), 9);
  EXPECT_STREQ(line, "N6G01X6.\n");

  EXPECT_FALSE(program.Open(path, 7));
  EXPECT_FALSE(program.IsOpen);
  EXPECT_EQ(program.ReadLine(line), -1);
  EXPECT_FALSE(program.Open(folder.File("missing.nc"), -1));
  EXPECT_FALSE(program.Open(std::string(kProgramPathSize, 'a'), -1));
}

}  // namespace
