#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_support.h"

namespace {

// Each line runs after #1 (the case's value), #2=2 and #5=12 are set.
void ExpectLines(Dialect dialect, const std::vector<LineCase>& cases) {
  for (const LineCase& c : cases) {
    SCOPED_TRACE(std::string(DialectName(dialect)) + ": " + c.Line);
    auto macro = MakeMacro(dialect);
    SetVariable(*macro, "#1", c.Variable1);
    SetVariable(*macro, "#2", 2);
    SetVariable(*macro, "#5", 12);
    ExpectLineRun(*macro, c);
  }
}

const std::vector<LineCase> kWordCases = {
    {"N10G01X#1", 5, 0, "N10G01X5.000", 0, 0, {}},
    {"G01X#1Y[#2*2]F100", 12.5, 0, "G01X12.500Y4.000000F100", 0, 0, {}},
    {"X-#1", 12.5, 0, "X-12.500", 0, 0, {}},
    {"X-#1", -5, 0, "X5.000", 0, 0, {}},
    {"X-[#1*2]", -2, 0, "X4.000000", 0, 0, {}},
    {"X#1", -0.25, 0, "X-0.250", 0, 0, {}},
    {"X[-#1]", 3, 0, "X-3.000000", 0, 0, {}},
    {"X##5", 0, 0, "X0.000", 0, 0, {}},
    {"G01 X10", 0, 0, "G01X10", 0, 0, {}},
    {"X-10Y100", 0, 0, "X-10Y100", 0, 0, {}},
    {"%", 0, 0, "%", 0, 0, {}},
    {"(COMMENT)", 0, 0, "(COMMENT)", 0, 0, {}},
    {"", 0, 0, "", 0, 0, {}},
    {"N10#1=5", 0, 1, "N10#1=5", 0, 0, {}},
    {"O1000", 0, 1, "O1000", 0, 0, {}},
    {"L9010", 0, 1, "L9010", 0, 0, {}},
    {"%O1000", 0, 0, "%O1000", 0, 0, {}},
    {"G10L2P1X0", 0, 0, "G10L2P1X0", 0, 0, {}},
    {"N5O1000", 0, 0, "N5O1000", 0, 0, {}},
    {"M030", 0, 0, "M030", 0, 0, {}},
    {"100", 0, -1, "100", 0, 0, {}},
    {"X 10", 0, -1, "X 10", 0, 0, {"not find operator X ", "let error X 10"}},
    {"X#100", 0, -1, "X#100", 0, 0, {"variable not available #100"}},
    {"X#1",
     1e70,
     -1,
     "X#1",
     0,
     0,
     {"value too long " +
      std::string("10000000000000000725314363815292351261583744096465219555182101554790400.000")}},
};

TEST(ExecLine, WordsAreWrittenWithTheirValues) {
  ExpectLines(Dialect::Meldas, kWordCases);
  ExpectLines(Dialect::Fanac, kWordCases);
}

TEST(ExecLine, JumpsAndConditions) {
  ExpectLines(
      Dialect::Meldas,
      {
          {"IF[#1GT0]GOTO20", 0, 1, "IF[#1GT0]GOTO20", 0, 0, {}},
          {"IF[#1GT0]GOTO20", 1, 1, "IF[#1GT0]GOTO20", 11, 20, {}},
          {"IF[#1GT0]", 1, 1, "IF[#1GT0]", 0, 0, {}},
          {"IF[#1EQ0]GOTO100", 0, 1, "IF[#1EQ0]GOTO100", 11, 100, {}},
          {"IF[#1NE#2]GOTO1", 2, 1, "IF[#1NE#2]GOTO1", 0, 0, {}},
          {"IF[#1GE2]GOTO1", 2, 1, "IF[#1GE2]GOTO1", 11, 1, {}},
          {"IF[#1LE1.5]GOTO1", 2, 1, "IF[#1LE1.5]GOTO1", 0, 0, {}},
          {"IF[#1LT-1]GOTO1", -2, 1, "IF[#1LT-1]GOTO1", 11, 1, {}},
          {"IF[-#1LT0]GOTO1", 2, 1, "IF[-#1LT0]GOTO1", 11, 1, {}},
          {"N5IF[#1GT0]GOTO7", 1, 1, "N5IF[#1GT0]GOTO7", 11, 7, {}},
          {"GOTO100", 0, 1, "GOTO100", 11, 100, {}},
          {"GOTO#5", 0, 1, "GOTO12.000000", 11, 12, {}},
          {"IF[#1GT0]GOTO#5", 1, 1, "IF[#1GT0]GOTO12.000000", 11, 12, {}},
          {"GOTO", 0, 1, "GOTO", 11, 0, {}},
          {"IF[#1GT#2+1]GOTO5",
           0,
           -1,
           "IF[#1GT#2+1]GOTO5",
           0,
           0,
           {"operator missing +", "(if) error IF[#1GT#2+1]GOTO5"}},
          {"IF[#1GT]GOTO5",
           0,
           -1,
           "IF[#1GT]GOTO5",
           0,
           0,
           {"not find operand IF[#1GT]GOTO5", "(if) error IF[#1GT]GOTO5"}},
          {"IF[#1#2]GOTO5",
           0,
           -1,
           "IF[#1#2]GOTO5",
           0,
           0,
           {"not find operand IF[#1#2]GOTO5", "(if) error IF[#1#2]GOTO5"}},
          {"IF[#1SIN2]GOTO5",
           0,
           -1,
           "IF[#1SIN2]GOTO5",
           0,
           0,
           {"operater format err IF[#1SIN2]GOTO5", "(if) error IF[#1SIN2]GOTO5"}},
          {"IF[#1GT-]GOTO5",
           0,
           -1,
           "IF[#1GT-]GOTO5",
           0,
           0,
           {"operator missing -", "(if) error IF[#1GT-]GOTO5"}},
          {"IF]GOTO5", 0, -1, "IF]GOTO5", 0, 0, {"notfind [ IF]GOTO5", "(if) error IF]GOTO5"}},
          {"IF[#1GT2GOTO5",
           0,
           -1,
           "IF[#1GT2GOTO5",
           0,
           0,
           {"notfind ] IF[#1GT2GOTO5", "(if) error IF[#1GT2GOTO5"}},
          {"IF[#50GT2]GOTO5",
           0,
           -1,
           "IF[#50GT2]GOTO5",
           0,
           0,
           {"variable not available #50", "(if) error IF[#50GT2]GOTO5"}},
          {"IF[1GT0]GOTO#50",
           0,
           -1,
           "IF[1GT0]GOTO#50",
           0,
           0,
           {"variable not available #50", "(if) error IF[1GT0]GOTO#50"}},
          {"GOTO99999999999",
           0,
           -1,
           "GOTO99999999999",
           0,
           0,
           {"number too large GOTO99999999999", "goto error GOTO99999999999"}},
      });
}

TEST(ExecLine, ConditionsTakeAtMostTenOperands) {
  auto macro = MakeMacro(Dialect::Meldas);
  EXPECT_EQ(RunLine(*macro, "IF[1GT0#1#1#1#1#1#1#1#1]GOTO1").Result, kLineMacro);
  EXPECT_EQ(macro->Target, 1);
  LogCapture log;
  EXPECT_EQ(RunLine(*macro, "IF[1GT0#1#1#1#1#1#1#1#1#1]GOTO1").Result, kLineError);
  EXPECT_EQ(log.Lines, std::vector<std::string>{"(if) error IF[1GT0#1#1#1#1#1#1#1#1#1]GOTO1"});
}

TEST(ExecLine, LoopStatementsSetTheirActions) {
  ExpectLines(
      Dialect::Meldas,
      {
          {"WHILE[#1LT3]DO1", 0, 1, "WHILE[#1LT3]DO1", 5, 0, {}},
          {"WHILE[#1LT3]DO1", 5, 1, "WHILE[#1LT3]DO1", 40, 0, {}},
          {"DO2", 0, 1, "DO2", 5, 0, {}},
          {"WHILE[#1LT3]",
           0,
           -1,
           "WHILE[#1LT3]",
           0,
           0,
           {"(while) in format error can't find (DO)WHILE[#1LT3]"}},
          {"WHILE[#1LT]DO1",
           0,
           -1,
           "WHILE[#1LT]DO1",
           0,
           0,
           {"not find operand WHILE[#1LT]DO1", "while error WHILE[#1LT]DO1"}},
          {"END1", 0, -1, "END1", 0, 0, {"da not same whilecount 1 != 0 :0", "end error END1"}},
      });
}

TEST(ExecLine, LoopsOpenAndCloseInReverseOrder) {
  auto macro = MakeMacro(Dialect::Meldas);
  EXPECT_EQ(RunLine(*macro, "DO1").Result, kLineMacro);
  EXPECT_EQ(RunLine(*macro, "WHILE[1LT2]DO2").Result, kLineMacro);
  EXPECT_EQ(macro->LoopTop, 2);
  {
    LogCapture log;
    EXPECT_EQ(RunLine(*macro, "END1").Result, kLineError);
    EXPECT_EQ(log.Lines,
              (std::vector<std::string>{"da not same whilecount 1 != 2 :2", "end error END1"}));
  }
  EXPECT_EQ(RunLine(*macro, "END2").Result, kLineMacro);
  EXPECT_EQ(macro->Action, kActionLoopBack);
  EXPECT_EQ(RunLine(*macro, "END1").Result, kLineMacro);
  EXPECT_EQ(macro->LoopTop, 0);

  SetVariable(*macro, "#1", 5);
  EXPECT_EQ(RunLine(*macro, "WHILE[#1LT3]DO#1").Result, kLineMacro);
  EXPECT_EQ(macro->Action, kActionSkipLoop);
  EXPECT_STREQ(macro->ProgramName, "END5");
}

TEST(ExecLine, TwentySevenLoopsNestAndTheTwentyEighthFails) {
  auto macro = MakeMacro(Dialect::Meldas);
  for (int i = 1; i <= 27; ++i) {
    ASSERT_EQ(RunLine(*macro, "DO" + std::to_string(i)).Result, kLineMacro) << i;
  }
  LogCapture log;
  EXPECT_EQ(RunLine(*macro, "DO28").Result, kLineError);
  EXPECT_EQ(RunLine(*macro, "WHILE[1GT2]DO28").Result, kLineError);
  EXPECT_EQ(log.Lines,
            (std::vector<std::string>{"while nest over DO28", "do error DO28",
                                      "while nest over DO28", "goend error WHILE[1GT2]DO28"}));
  EXPECT_EQ(macro->LoopTop, 27);
}

TEST(ExecLine, ActionAndTargetStartAfreshOnEveryLine) {
  auto macro = MakeMacro(Dialect::Meldas);
  RunLine(*macro, "GOTO5");
  EXPECT_EQ(macro->Action, kActionJump);
  RunLine(*macro, "G01X1");
  EXPECT_EQ(macro->Action, kActionNone);
  EXPECT_EQ(macro->Target, 0);
}

}  // namespace
