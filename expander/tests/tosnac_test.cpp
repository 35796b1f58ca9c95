/*
 * Tests the TOSNAC dialect. Its macro statements sit in square brackets with comma-separated
 * parts, such as [IF,cond,GO n] and [WHILE,cond,DOn], its variables are Vn, and it compares with
 * .GT.-style operators. Plain NC words take only numbers or bracket expressions. A table test runs
 * one fresh macro per case through ExpectLineRun. Separate tests check assignment arithmetic, loop
 * matching and G65 arguments on a macro kept across lines.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_support.h"

namespace {

// "GON100" jumps like "GO 100", and "1.5.LT.V1" reads 1.5 before the operator. A bracket
// expression in a word prints with six decimals, so "X-[V1]" with -5 gives X5.000000. A bare V
// variable in a word, =, and # variables are all type errors. ASIN is known but range-checked,
// ACOS is not found, and a missing comma or closing bracket logs "notfind ,".
TEST(Tosnac, Lines) {
  // Each line runs after V1 (the case's value) and V2=7 are set.
  const std::vector<LineCase> cases = {
      {.Line = "[IF,V1.GT.10,GO 100]",
       .Variable1 = 11,
       .Result = kLineMacro,
       .Action = kActionJump,
       .Target = 100},
      {.Line = "[IF,V1.GT.10,GO 100]", .Variable1 = 10, .Result = kLineMacro},
      {.Line = "[IF,V1.GT.1.5,GO 100]",
       .Variable1 = 2,
       .Result = kLineMacro,
       .Action = kActionJump,
       .Target = 100},
      {.Line = "[IF,V1.GT.1.5,GO 100]", .Variable1 = 1, .Result = kLineMacro},
      {.Line = "[IF,1.5.LT.V1,GON100]",
       .Variable1 = 2,
       .Result = kLineMacro,
       .Action = kActionJump,
       .Target = 100},
      {.Line = "[IF,-1.EQ.V1,GO100]",
       .Variable1 = -1,
       .Result = kLineMacro,
       .Action = kActionJump,
       .Target = 100},
      {.Line = "[IF,V1.NE.0,GO V2]",
       .Variable1 = 1,
       .Result = kLineMacro,
       .Action = kActionJump,
       .Target = 7},
      {.Line = "N5[GO 20]", .Result = kLineMacro, .Action = kActionJump, .Target = 20},
      {.Line = "[WHILE,V1.LT.3,DO1]", .Result = kLineMacro, .Action = kActionLoopStart},
      {.Line = "[WHILE,V1.LT.3,DO1]",
       .Variable1 = 5,
       .Result = kLineMacro,
       .Action = kActionSkipLoop},
      {.Line = "[DO2]", .Result = kLineMacro, .Action = kActionLoopStart},
      {.Line = "[V3=V1+V2*2]", .Variable1 = 1, .Result = kLineMacro},
      {.Line = "G01X[V1]Y[-V2]F100", .Variable1 = 5, .Output = "G01X5.000000Y-7.000000F100"},
      {.Line = "G01X-[V1]", .Variable1 = -5, .Output = "G01X5.000000"},
      {.Line = "G01X-10."},
      {.Line = "XV1", .Result = kLineError, .Messages = {"type miss error XV1"}},
      {.Line = "X-V1", .Result = kLineError, .Messages = {"type miss error X-V1"}},
      {.Line = "X=1", .Result = kLineError, .Messages = {"type miss error X=1"}},
      {.Line = "#1=5", .Result = kLineError, .Messages = {"type miss error #1=5"}},
      {.Line = "[V1=ASIN[2]]",
       .Result = kLineError,
       .Messages = {"asin into value larger 1 :2.000000", "let error [V1=ASIN[2]]"}},
      {.Line = "[V1=ACOS[0]]",
       .Result = kLineError,
       .Messages = {"not find operator ACOS", "let error [V1=ACOS[0]]"}},
      {.Line = "[V50=1]",
       .Result = kLineError,
       .Messages = {"variable not available V50", "let error [V50=1]"}},
      {.Line = "[IF,V1.GT.10 GO 100]",
       .Result = kLineError,
       .Messages = {"notfind , IF,V1.GT.10 GO 100]", "if error [IF,V1.GT.10 GO 100]"}},
      {.Line = "[IF,V1.GT.10,GO 100",
       .Variable1 = 11,
       .Result = kLineError,
       .Messages = {"notfind , IF,V1.GT.10,GO 100", "if error [IF,V1.GT.10,GO 100"}},
      {.Line = "[IF,V1.GT.V2+1,GO 5]",
       .Result = kLineError,
       .Messages = {"operator missing +", "if error [IF,V1.GT.V2+1,GO 5]"}},
      {.Line = "[WHILE,V1.LT.3]",
       .Result = kLineError,
       .Messages = {"notfind , WHILE,V1.LT.3]", "while in format error [WHILE,V1.LT.3]"}},
      {.Line = "[END1]",
       .Result = kLineError,
       .Messages = {"da not same whilecount 1!=0:0", "end error [END1]"}},
  };
  // A fresh macro per case keeps loops and variables from leaking; V2 = 7 gives the GO V2 case its
  // target 7.
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.Line);
    auto macro = MakeMacro(Dialect::Tosnac);
    SetVariable(*macro, "V1", c.Variable1);
    SetVariable(*macro, "V2", 7);
    ExpectLineRun(*macro, c);
  }
}

TEST(Tosnac, AssignmentsAndLoopsUseVVariables) {
  auto macro = MakeMacro(Dialect::Tosnac);
  SetVariable(*macro, "V1", 1);
  SetVariable(*macro, "V2", 7);
  // V1 + V2 * 2 with 1 and 7 gives 15, which shows that * binds before +.
  ASSERT_EQ(RunLine(*macro, "[V3=V1+V2*2]").Result, kLineMacro);
  EXPECT_DOUBLE_EQ(Variable(*macro, "V3"), 15);
  // One bracket can hold two assignments one after the other.
  ASSERT_EQ(RunLine(*macro, "[V101=1V102=2]").Result, kLineMacro);
  EXPECT_DOUBLE_EQ(Variable(*macro, "V102"), 2);

  ASSERT_EQ(RunLine(*macro, "[WHILE,V1.LT.3,DO1]").Result, kLineMacro);
  LogCapture log;
  // Loop 1 is open, so END2 fails; END1 still closes it afterwards.
  EXPECT_EQ(RunLine(*macro, "[END2]").Result, kLineError);
  EXPECT_EQ(log.Lines,
            (std::vector<std::string>{"da not same whilecount 2!=1:1", "end error [END2]"}));
  EXPECT_EQ(RunLine(*macro, "[END1]").Result, kLineMacro);
  EXPECT_EQ(macro->Action, kActionLoopBack);

  SetVariable(*macro, "V1", 5);
  // The loop number comes from V2 = 7, so the skipped WHILE leaves ProgramName holding "END7".
  ASSERT_EQ(RunLine(*macro, "[WHILE,V1.LT.3,DOV2]").Result, kLineMacro);
  EXPECT_STREQ(macro->ProgramName, "END7");
}

TEST(Tosnac, ArgumentsArePlainNumbersOrBracketExpressions) {
  auto macro = MakeMacro(Dialect::Tosnac);
  SetVariable(*macro, "V1", 3);
  // A, B and C land in Locals[1][1], [1][2] and [1][3]: 1.5, then 3 * 2 = 6, then the negated 3.
  ASSERT_EQ(RunLine(*macro, "G65O10A1.5B[V1*2]C-[V1]").Result, kLineMacro);
  EXPECT_DOUBLE_EQ(macro->Locals[1][1], 1.5);
  EXPECT_DOUBLE_EQ(macro->Locals[1][2], 6);
  EXPECT_DOUBLE_EQ(macro->Locals[1][3], -3);

  auto second = MakeMacro(Dialect::Tosnac);
  LogCapture log;
  // An argument given as a bare V variable fails with only the type message, and LocalLevel stays
  // 0.
  EXPECT_EQ(RunLine(*second, "G65O10AV1").Result, kLineError);
  EXPECT_EQ(log.Lines, std::vector<std::string>{"type miss error V1"});
  EXPECT_EQ(second->LocalLevel, 0);
}

}  // namespace
