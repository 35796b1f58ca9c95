#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_support.h"

namespace {

TEST(Tosnac, Lines) {
  // Each line runs after V1 (the case's value) and V2=7 are set.
  const std::vector<LineCase> cases = {
      {"[IF,V1.GT.10,GO 100]", 11, 1, "[IF,V1.GT.10,GO 100]", 11, 100, {}},
      {"[IF,V1.GT.10,GO 100]", 10, 1, "[IF,V1.GT.10,GO 100]", 0, 0, {}},
      {"[IF,V1.GT.1.5,GO 100]", 2, 1, "[IF,V1.GT.1.5,GO 100]", 11, 100, {}},
      {"[IF,V1.GT.1.5,GO 100]", 1, 1, "[IF,V1.GT.1.5,GO 100]", 0, 0, {}},
      {"[IF,1.5.LT.V1,GON100]", 2, 1, "[IF,1.5.LT.V1,GON100]", 11, 100, {}},
      {"[IF,-1.EQ.V1,GO100]", -1, 1, "[IF,-1.EQ.V1,GO100]", 11, 100, {}},
      {"[IF,V1.NE.0,GO V2]", 1, 1, "[IF,V1.NE.0,GO V2]", 11, 7, {}},
      {"N5[GO 20]", 0, 1, "N5[GO 20]", 11, 20, {}},
      {"[WHILE,V1.LT.3,DO1]", 0, 1, "[WHILE,V1.LT.3,DO1]", 5, 0, {}},
      {"[WHILE,V1.LT.3,DO1]", 5, 1, "[WHILE,V1.LT.3,DO1]", 40, 0, {}},
      {"[DO2]", 0, 1, "[DO2]", 5, 0, {}},
      {"[V3=V1+V2*2]", 1, 1, "[V3=V1+V2*2]", 0, 0, {}},
      {"G01X[V1]Y[-V2]F100", 5, 0, "G01X5.000000Y-7.000000F100", 0, 0, {}},
      {"G01X-[V1]", -5, 0, "G01X5.000000", 0, 0, {}},
      {"G01X-10.", 0, 0, "G01X-10.", 0, 0, {}},
      {"XV1", 0, -1, "XV1", 0, 0, {"type miss error XV1"}},
      {"X-V1", 0, -1, "X-V1", 0, 0, {"type miss error X-V1"}},
      {"X=1", 0, -1, "X=1", 0, 0, {"type miss error X=1"}},
      {"#1=5", 0, -1, "#1=5", 0, 0, {"type miss error #1=5"}},
      {"[V1=ASIN[2]]",
       0,
       -1,
       "[V1=ASIN[2]]",
       0,
       0,
       {"asin into value larger 1 :2.000000", "let error [V1=ASIN[2]]"}},
      {"[V1=ACOS[0]]",
       0,
       -1,
       "[V1=ACOS[0]]",
       0,
       0,
       {"not find operator ACOS", "let error [V1=ACOS[0]]"}},
      {"[V50=1]", 0, -1, "[V50=1]", 0, 0, {"variable not available V50", "let error [V50=1]"}},
      {"[IF,V1.GT.10 GO 100]",
       0,
       -1,
       "[IF,V1.GT.10 GO 100]",
       0,
       0,
       {"notfind , IF,V1.GT.10 GO 100]", "if error [IF,V1.GT.10 GO 100]"}},
      {"[IF,V1.GT.10,GO 100",
       11,
       -1,
       "[IF,V1.GT.10,GO 100",
       0,
       0,
       {"notfind , IF,V1.GT.10,GO 100", "if error [IF,V1.GT.10,GO 100"}},
      {"[IF,V1.GT.V2+1,GO 5]",
       0,
       -1,
       "[IF,V1.GT.V2+1,GO 5]",
       0,
       0,
       {"operator missing +", "if error [IF,V1.GT.V2+1,GO 5]"}},
      {"[WHILE,V1.LT.3]",
       0,
       -1,
       "[WHILE,V1.LT.3]",
       0,
       0,
       {"notfind , WHILE,V1.LT.3]", "while in format error [WHILE,V1.LT.3]"}},
      {"[END1]", 0, -1, "[END1]", 0, 0, {"da not same whilecount 1!=0:0", "end error [END1]"}},
  };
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
  ASSERT_EQ(RunLine(*macro, "[V3=V1+V2*2]").Result, kLineMacro);
  EXPECT_DOUBLE_EQ(Variable(*macro, "V3"), 15);
  ASSERT_EQ(RunLine(*macro, "[V101=1V102=2]").Result, kLineMacro);
  EXPECT_DOUBLE_EQ(Variable(*macro, "V102"), 2);

  ASSERT_EQ(RunLine(*macro, "[WHILE,V1.LT.3,DO1]").Result, kLineMacro);
  LogCapture log;
  EXPECT_EQ(RunLine(*macro, "[END2]").Result, kLineError);
  EXPECT_EQ(log.Lines,
            (std::vector<std::string>{"da not same whilecount 2!=1:1", "end error [END2]"}));
  EXPECT_EQ(RunLine(*macro, "[END1]").Result, kLineMacro);
  EXPECT_EQ(macro->Action, kActionLoopBack);

  SetVariable(*macro, "V1", 5);
  ASSERT_EQ(RunLine(*macro, "[WHILE,V1.LT.3,DOV2]").Result, kLineMacro);
  EXPECT_STREQ(macro->ProgramName, "END7");
}

TEST(Tosnac, ArgumentsArePlainNumbersOrBracketExpressions) {
  auto macro = MakeMacro(Dialect::Tosnac);
  SetVariable(*macro, "V1", 3);
  ASSERT_EQ(RunLine(*macro, "G65O10A1.5B[V1*2]C-[V1]").Result, kLineMacro);
  EXPECT_DOUBLE_EQ(macro->Locals[1][1], 1.5);
  EXPECT_DOUBLE_EQ(macro->Locals[1][2], 6);
  EXPECT_DOUBLE_EQ(macro->Locals[1][3], -3);

  auto second = MakeMacro(Dialect::Tosnac);
  LogCapture log;
  EXPECT_EQ(RunLine(*second, "G65O10AV1").Result, kLineError);
  EXPECT_EQ(log.Lines, std::vector<std::string>{"type miss error V1"});
  EXPECT_EQ(second->LocalLevel, 0);
}

}  // namespace
