/*
 * Checks how the MELDAS and FANAC dialects run single lines: NC words with variables and bracket
 * expressions, IF/GOTO jumps, and WHILE/DO/END loops, including the log lines each error writes.
 * The table tests build a fresh macro per case, set #1, #2 and #5, and pass each case to
 * ExpectLineRun. ExpectLineRun splits and runs the line, then compares the result code, the joined
 * tokens, Action, Target and the captured log. The other tests keep one macro across several lines
 * so they can watch state that outlives a line: the loop stack in LoopTop, the nesting limit, and
 * the reset of Action and Target.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_support.h"

namespace {

// Each line runs after #1 (the case's value), #2=2 and #5=12 are set.
void ExpectLines(Dialect dialect, const std::vector<LineCase>& cases) {
  // Each case gets its own macro, so variables and open loops from one case cannot reach the next.
  for (const LineCase& c : cases) {
    // The same table runs under two dialects, so the trace names the dialect as well as the line.
    SCOPED_TRACE(std::string(DialectName(dialect)) + ": " + c.Line);
    auto macro = MakeMacro(dialect);
    // #1 is set even when a case leaves Variable1 at its default, so such cases see #1 = 0; for
    // example "IF[#1GT0]GOTO20" then does not jump.
    SetVariable(*macro, "#1", c.Variable1);
    SetVariable(*macro, "#2", 2);
    SetVariable(*macro, "#5", 12);
    ExpectLineRun(*macro, c);
  }
}

// A variable right after an address letter prints with three decimals ("X#1" with 5 gives X5.000),
// and a bracket expression prints with six ("Y[#2*2]" gives Y4.000000). A minus before a variable
// negates its value, so -5 gives X5.000. Lines that start with #, O or L count as macro lines. A
// line that starts with a digit, has a blank between address and value, or has a value too long to
// print is an error.
const std::vector<LineCase> kWordCases = {
    {.Line = "N10G01X#1", .Variable1 = 5, .Output = "N10G01X5.000"},
    {.Line = "G01X#1Y[#2*2]F100", .Variable1 = 12.5, .Output = "G01X12.500Y4.000000F100"},
    {.Line = "X-#1", .Variable1 = 12.5, .Output = "X-12.500"},
    {.Line = "X-#1", .Variable1 = -5, .Output = "X5.000"},
    {.Line = "X-[#1*2]", .Variable1 = -2, .Output = "X4.000000"},
    {.Line = "X#1", .Variable1 = -0.25, .Output = "X-0.250"},
    {.Line = "X[-#1]", .Variable1 = 3, .Output = "X-3.000000"},
    {.Line = "X##5", .Output = "X0.000"},
    {.Line = "G01 X10", .Output = "G01X10"},
    {.Line = "X-10Y100"},
    {.Line = "%"},
    {.Line = "(COMMENT)"},
    {.Line = ""},
    {.Line = "N10#1=5", .Result = kLineMacro},
    {.Line = "O1000", .Result = kLineMacro},
    {.Line = "L9010", .Result = kLineMacro},
    {.Line = "%O1000"},
    {.Line = "G10L2P1X0"},
    {.Line = "N5O1000"},
    {.Line = "M030"},
    {.Line = "100", .Result = kLineError},
    {.Line = "X 10", .Result = kLineError, .Messages = {"not find operator X ", "let error X 10"}},
    {.Line = "X#100", .Result = kLineError, .Messages = {"variable not available #100"}},
    {.Line = "X#1",
     .Variable1 = 1e70,
     .Result = kLineError,
     .Messages =
         {"value too long " +
          std::string(
              "10000000000000000725314363815292351261583744096465219555182101554790400.000")}},
};

// One table serves both dialects, so every word form here must behave the same in MELDAS and
// FANAC.
TEST(ExecLine, WordsAreWrittenWithTheirValues) {
  ExpectLines(Dialect::Meldas, kWordCases);
  ExpectLines(Dialect::Fanac, kWordCases);
}

// An IF without GOTO is a macro line with no action even when its condition holds. GOTO#5 rewrites
// its token to GOTO12.000000 and jumps to 12, and a bare GOTO jumps with target 0. Each error logs
// its specific message first and then the statement's own error line.
TEST(ExecLine, JumpsAndConditions) {
  ExpectLines(
      Dialect::Meldas,
      {
          {.Line = "IF[#1GT0]GOTO20", .Result = kLineMacro},
          {.Line = "IF[#1GT0]GOTO20",
           .Variable1 = 1,
           .Result = kLineMacro,
           .Action = kActionJump,
           .Target = 20},
          {.Line = "IF[#1GT0]", .Variable1 = 1, .Result = kLineMacro},
          {.Line = "IF[#1EQ0]GOTO100", .Result = kLineMacro, .Action = kActionJump, .Target = 100},
          {.Line = "IF[#1NE#2]GOTO1", .Variable1 = 2, .Result = kLineMacro},
          {.Line = "IF[#1GE2]GOTO1",
           .Variable1 = 2,
           .Result = kLineMacro,
           .Action = kActionJump,
           .Target = 1},
          {.Line = "IF[#1LE1.5]GOTO1", .Variable1 = 2, .Result = kLineMacro},
          {.Line = "IF[#1LT-1]GOTO1",
           .Variable1 = -2,
           .Result = kLineMacro,
           .Action = kActionJump,
           .Target = 1},
          {.Line = "IF[-#1LT0]GOTO1",
           .Variable1 = 2,
           .Result = kLineMacro,
           .Action = kActionJump,
           .Target = 1},
          {.Line = "N5IF[#1GT0]GOTO7",
           .Variable1 = 1,
           .Result = kLineMacro,
           .Action = kActionJump,
           .Target = 7},
          {.Line = "GOTO100", .Result = kLineMacro, .Action = kActionJump, .Target = 100},
          {.Line = "GOTO#5",
           .Result = kLineMacro,
           .Output = "GOTO12.000000",
           .Action = kActionJump,
           .Target = 12},
          {.Line = "IF[#1GT0]GOTO#5",
           .Variable1 = 1,
           .Result = kLineMacro,
           .Output = "IF[#1GT0]GOTO12.000000",
           .Action = kActionJump,
           .Target = 12},
          {.Line = "GOTO", .Result = kLineMacro, .Action = kActionJump},
          {.Line = "IF[#1GT#2+1]GOTO5",
           .Result = kLineError,
           .Messages = {"operator missing +", "(if) error IF[#1GT#2+1]GOTO5"}},
          {.Line = "IF[#1GT]GOTO5",
           .Result = kLineError,
           .Messages = {"not find operand IF[#1GT]GOTO5", "(if) error IF[#1GT]GOTO5"}},
          {.Line = "IF[#1#2]GOTO5",
           .Result = kLineError,
           .Messages = {"not find operand IF[#1#2]GOTO5", "(if) error IF[#1#2]GOTO5"}},
          {.Line = "IF[#1SIN2]GOTO5",
           .Result = kLineError,
           .Messages = {"operater format err IF[#1SIN2]GOTO5", "(if) error IF[#1SIN2]GOTO5"}},
          {.Line = "IF[#1GT-]GOTO5",
           .Result = kLineError,
           .Messages = {"operator missing -", "(if) error IF[#1GT-]GOTO5"}},
          {.Line = "IF]GOTO5",
           .Result = kLineError,
           .Messages = {"notfind [ IF]GOTO5", "(if) error IF]GOTO5"}},
          {.Line = "IF[#1GT2GOTO5",
           .Result = kLineError,
           .Messages = {"notfind ] IF[#1GT2GOTO5", "(if) error IF[#1GT2GOTO5"}},
          {.Line = "IF[#50GT2]GOTO5",
           .Result = kLineError,
           .Messages = {"variable not available #50", "(if) error IF[#50GT2]GOTO5"}},
          {.Line = "IF[1GT0]GOTO#50",
           .Result = kLineError,
           .Messages = {"variable not available #50", "(if) error IF[1GT0]GOTO#50"}},
          {.Line = "GOTO99999999999",
           .Result = kLineError,
           .Messages = {"number too large GOTO99999999999", "goto error GOTO99999999999"}},
      });
}

// The first condition has 10 operands (1, 0 and eight #1) and passes; the second has nine #1, so
// 11 operands, and fails. The capture starts after the first run, so it holds only the second
// line's single log line.
TEST(ExecLine, ConditionsTakeAtMostTenOperands) {
  auto macro = MakeMacro(Dialect::Meldas);
  EXPECT_EQ(RunLine(*macro, "IF[1GT0#1#1#1#1#1#1#1#1]GOTO1").Result, kLineMacro);
  EXPECT_EQ(macro->Target, 1);
  LogCapture log;
  EXPECT_EQ(RunLine(*macro, "IF[1GT0#1#1#1#1#1#1#1#1#1]GOTO1").Result, kLineError);
  EXPECT_EQ(log.Lines, std::vector<std::string>{"(if) error IF[1GT0#1#1#1#1#1#1#1#1#1]GOTO1"});
}

// With #1 = 0 the WHILE holds and starts the loop; with #1 = 5 it fails and sets kActionSkipLoop.
// An END with no open loop fails, comparing its number 1 with the depth 0.
TEST(ExecLine, LoopStatementsSetTheirActions) {
  ExpectLines(Dialect::Meldas,
              {
                  {.Line = "WHILE[#1LT3]DO1", .Result = kLineMacro, .Action = kActionLoopStart},
                  {.Line = "WHILE[#1LT3]DO1",
                   .Variable1 = 5,
                   .Result = kLineMacro,
                   .Action = kActionSkipLoop},
                  {.Line = "DO2", .Result = kLineMacro, .Action = kActionLoopStart},
                  {.Line = "WHILE[#1LT3]",
                   .Result = kLineError,
                   .Messages = {"(while) in format error can't find (DO)WHILE[#1LT3]"}},
                  {.Line = "WHILE[#1LT]DO1",
                   .Result = kLineError,
                   .Messages = {"not find operand WHILE[#1LT]DO1", "while error WHILE[#1LT]DO1"}},
                  {.Line = "END1",
                   .Result = kLineError,
                   .Messages = {"da not same whilecount 1 != 0 :0", "end error END1"}},
              });
}

// With DO2 innermost, END1 fails; END2 then still succeeds, so the failed END left the stack
// unchanged.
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

  // The loop number can come from a variable. With #1 = 5 the false WHILE leaves ProgramName
  // holding "END5".
  SetVariable(*macro, "#1", 5);
  EXPECT_EQ(RunLine(*macro, "WHILE[#1LT3]DO#1").Result, kLineMacro);
  EXPECT_EQ(macro->Action, kActionSkipLoop);
  EXPECT_STREQ(macro->ProgramName, "END5");
}

// ASSERT stops at the first depth that fails and streams i so the report names it.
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
  // Neither failed open pushed anything, so the depth stays at 27.
  EXPECT_EQ(macro->LoopTop, 27);
}

// A jump set by one line must not carry over: a plain word line leaves Action at kActionNone and
// Target at 0.
TEST(ExecLine, ActionAndTargetStartAfreshOnEveryLine) {
  auto macro = MakeMacro(Dialect::Meldas);
  RunLine(*macro, "GOTO5");
  EXPECT_EQ(macro->Action, kActionJump);
  RunLine(*macro, "G01X1");
  EXPECT_EQ(macro->Action, kActionNone);
  EXPECT_EQ(macro->Target, 0);
}

}  // namespace
