/*
 * Tests the macro expressions of the Meldas and Fanac dialects: assignments with operators and
 * functions, rounding, unary minus, logged failures, the kept variable ranges, token and postfix
 * order, and indirect references. Most cases run one line on a fresh macro with four preset
 * variables, then compare the line result, one variable and the log lines. A few cases call
 * ToPostfix, ScanToken, EvalPostfix or ExecLet directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "expander/macro_log.h"
#include "test_support.h"

namespace {

// One statement line run after "#1=3 #2=2 #3=2 #5=12" are set.
struct AssignmentCase {
  // The statement is given to RunLine exactly as a program line would be.
  const char* Line;
  int Result;
  const char* Variable;  // checked when the line succeeds
  double Value;
  // These are the expected log lines in order, compared whole, so a passing case must log nothing.
  std::vector<std::string> Messages;
};

// Each case builds its own macro and log capture, so no variable or message carries over from the
// case before.
void ExpectAssignments(Dialect dialect, const std::vector<AssignmentCase>& cases) {
  for (const AssignmentCase& c : cases) {
    SCOPED_TRACE(std::string(DialectName(dialect)) + ": " + c.Line);
    auto macro = MakeMacro(dialect);
    // The preset references use the dialect's own mark: V for TOSNAC and # otherwise.
    const char mark = dialect == Dialect::Tosnac ? 'V' : '#';
    for (auto [number, value] : {std::pair{1, 3.0}, {2, 2.0}, {3, 2.0}, {5, 12.0}}) {
      SetVariable(*macro, std::string(1, mark) + std::to_string(number), value);
    }
    LogCapture log;
    EXPECT_EQ(RunLine(*macro, c.Line).Result, c.Result);
    // Failing cases leave Variable empty, so only succeeding lines have a variable read back.
    if (c.Result == kLineMacro) {
      EXPECT_DOUBLE_EQ(Variable(*macro, c.Variable), c.Value);
    }
    EXPECT_EQ(log.Lines, c.Messages);
  }
}

// Functions work in degrees (SIN[30] is 0.5, ATAN[1] is 45). Bracketed AND and OR give 0 or 1, so
// 1+[2AND3] is 1+1=2, while XOR works bit by bit (5 XOR 3 is 6). MOD keeps the dividend's sign (-7
// MOD 3 is -1), and FIX[-2.5] is expected as -3.
TEST(Expressions, AssignmentsOperatorsAndFunctions) {
  // #5 holds 12, so ##5 is #12: ##5=3 writes #12, and ##5+1 reads the unset #12 as 0 to give 1.
  // #10=1#11=2 holds two assignments, #101 starts at 0, #200 is the last kept common, and
  // unbracketed 7MOD3 stores 7.
  const std::vector<AssignmentCase> cases = {
      {"#10=2*[3+4]", 1, "#10", 14, {}},
      {"#10=1/3", 1, "#10", 0.333333, {}},
      {"#10=-5", 1, "#10", -5, {}},
      {"#10=1+2*3-4/2", 1, "#10", 5, {}},
      {"#10=1-2-3", 1, "#10", -4, {}},
      {"#10=#1*[#2+3]", 1, "#10", 15, {}},
      {"#10=SIN[30]", 1, "#10", 0.5, {}},
      {"#10=COS[60]+TAN[45]", 1, "#10", 1.5, {}},
      {"#10=ATAN[1]", 1, "#10", 45, {}},
      {"#10=ASIN[1]+ACOS[1]", 1, "#10", 90, {}},
      {"#10=SQRT[16]+ABS[-2]", 1, "#10", 6, {}},
      {"#10=FIX[2.7]+FUP[2.2]", 1, "#10", 5, {}},
      {"#10=FIX[-2.5]", 1, "#10", -3, {}},
      {"#10=EXP[0]", 1, "#10", 1, {}},
      {"#10=1+[2AND3]", 1, "#10", 2, {}},
      {"#10=[0OR0]+[0OR2]", 1, "#10", 1, {}},
      {"#10=[7MOD3]", 1, "#10", 1, {}},
      {"#10=[-7MOD3]", 1, "#10", -1, {}},
      {"#10=[5XOR3]", 1, "#10", 6, {}},
      {"#10=LN[5]+BIN[1]", 1, "#10", 6, {}},
      {"#10=7MOD3", 1, "#10", 7, {}},
      {"##5=3", 1, "#12", 3, {}},
      {"#10=##5+1", 1, "#10", 1, {}},
      {"#10=1#11=2", 1, "#11", 2, {}},
      {"#10=#101", 1, "#10", 0, {}},
      {"#200=4", 1, "#200", 4, {}},
  };
  ExpectAssignments(Dialect::Meldas, cases);
  // The Fanac run reuses the same table, so every case must hold in both dialects.
  ExpectAssignments(Dialect::Fanac, cases);
}

TEST(Expressions, RoundGoesHalfAwayFromZero) {
  // Halves round away from zero on both sides, so 2.5 gives 3 and -2.5 gives -3, while 2.4 and
  // -2.3 go to the nearer whole number.
  ExpectAssignments(Dialect::Meldas, {
                                         {"#10=ROUND[2.5]", 1, "#10", 3, {}},
                                         {"#10=ROUND[2.4]", 1, "#10", 2, {}},
                                         {"#10=ROUND[-2.3]", 1, "#10", -2, {}},
                                         {"#10=ROUND[-2.5]", 1, "#10", -3, {}},
                                         {"#10=ROUND[-2.7]", 1, "#10", -3, {}},
                                     });
}

TEST(Expressions, MinusWorksAnywhere) {
  // A minus may follow an operator or open an operand: 2*-3 is -6, --#1 cancels to 3 with #1 at 3,
  // and #1/-2 is -1.5. A plus after an operator is accepted too.
  ExpectAssignments(Dialect::Meldas, {
                                         {"#10=2*-3", 1, "#10", -6, {}},
                                         {"#10=3-[-2]", 1, "#10", 5, {}},
                                         {"#10=#1*[-2]", 1, "#10", -6, {}},
                                         {"#1=#1-1", 1, "#1", 2, {}},
                                         {"#10=5-3", 1, "#10", 2, {}},
                                         {"#10=-#1+1", 1, "#10", -2, {}},
                                         {"#10=--#1", 1, "#10", 3, {}},
                                         {"#10=-SIN[30]", 1, "#10", -0.5, {}},
                                         {"#10=-2*3", 1, "#10", -6, {}},
                                         {"#10=ABS[-#1]", 1, "#10", 3, {}},
                                         {"#10=2*+3", 1, "#10", 6, {}},
                                         {"#10=#1/-2", 1, "#10", -1.5, {}},
                                     });
}

TEST(Expressions, FailuresAreLogged) {
  // Each failure logs its own reason first, then "let error" with the whole line. Blanks inside an
  // expression are refused, an unknown function name is reported as a missing operator, and
  // #10=#2=5 logs only the let error.
  ExpectAssignments(
      Dialect::Meldas,
      {
          {"#10=5/0", -1, "", 0, {"divijon by 0 error 5.000000 / 0.000000", "let error #10=5/0"}},
          {"#10= 5", -1, "", 0, {"not find operator  5", "let error #10= 5"}},
          {"#10=[2 AND 3]", -1, "", 0, {"not find operator  AND ", "let error #10=[2 AND 3]"}},
          {"#10=ASIN[2]",
           -1,
           "",
           0,
           {"asin into value larger than 1 :2.000000", "let error #10=ASIN[2]"}},
          {"#10=ACOS[-1.5]",
           -1,
           "",
           0,
           {"acos into value larger than 1 :-1.500000", "let error #10=ACOS[-1.5]"}},
          {"#10=#2=5", -1, "", 0, {"let error #10=#2=5"}},
          {"#10=FOO[1]", -1, "", 0, {"not find operator FOO", "let error #10=FOO[1]"}},
          {"#10=1+.", -1, "", 0, {"not finnd operand .", "let error #10=1+."}},
          {"#10=1+=", -1, "", 0, {"let error #10=1+="}},
          {"#10=*", -1, "", 0, {"not find value for *", "let error #10=*"}},
          {"#10=SIN", -1, "", 0, {"not find value for SIN", "let error #10=SIN"}},
          {"#10=12345678901234567890",
           -1,
           "",
           0,
           {"item too long 12345678901234567890", "let error #10=12345678901234567890"}},
      });
}

TEST(Expressions, ResultsThatAreNoFiniteNumberFail) {
  // Results that would not be finite are refused before they are stored. TAN fails at 90 and also
  // at -270 degrees, EXP[1000] overflows, and XOR refuses an operand too large for it. In 1E300
  // the E is not read as part of the number but reported as no operand.
  ExpectAssignments(
      Dialect::Meldas,
      {
          {"#10=SQRT[-1]",
           -1,
           "",
           0,
           {"sqrt into negative value :-1.000000", "let error #10=SQRT[-1]"}},
          {"#10=[5MOD0]",
           -1,
           "",
           0,
           {"mod by 0 error 5.000000 MOD 0.000000", "let error #10=[5MOD0]"}},
          {"#10=TAN[90]", -1, "", 0, {"tan into 90 degrees :90.000000", "let error #10=TAN[90]"}},
          {"#10=TAN[-270]",
           -1,
           "",
           0,
           {"tan into 90 degrees :-270.000000", "let error #10=TAN[-270]"}},
          {"#10=EXP[1000]", -1, "", 0, {"not a finite number EXP", "let error #10=EXP[1000]"}},
          {"#10=[1E300]", -1, "", 0, {"not finnd operand E", "let error #10=[1E300]"}},
          {"#10=[1XOR99999999999999999]",
           -1,
           "",
           0,
           {"value too large for XOR", "let error #10=[1XOR99999999999999999]"}},
      });
}

TEST(Expressions, VariablesOutsideTheKeptRangesFail) {
  // Only locals up to a last number below 35 and the commons #101 to #200 can be set or read; #100
  // and #201 lie just outside the common range. A reference without its mark (X=5, =5), with a
  // letter, or with too many digits also fails as unavailable.
  ExpectAssignments(Dialect::Meldas,
                    {
                        {"#50=7", -1, "", 0, {"variable not available #50", "let error #50=7"}},
                        {"#100=1", -1, "", 0, {"variable not available #100", "let error #100=1"}},
                        {"#35=1", -1, "", 0, {"variable not available #35", "let error #35=1"}},
                        {"#500=1", -1, "", 0, {"variable not available #500", "let error #500=1"}},
                        {"#201=1", -1, "", 0, {"variable not available #201", "let error #201=1"}},
                        {"#10=#50", -1, "", 0, {"variable not available #50", "let error #10=#50"}},
                        {"#10=#A", -1, "", 0, {"variable not available #A", "let error #10=#A"}},
                        {"#99999999999=1",
                         -1,
                         "",
                         0,
                         {"variable not available #99999999999", "let error #99999999999=1"}},
                        {"X=5", -1, "", 0, {"variable not available X", "let error X=5"}},
                        {"=5", -1, "", 0, {"variable not available ", "let error =5"}},
                    });
}

// The stored quotient is cut to six decimals, so 2/3 reads back as 0.666667 and not as the full
// double.
TEST(Expressions, StoredResultsKeepSixDecimals) {
  auto macro = MakeMacro(Dialect::Meldas);
  EXPECT_EQ(RunLine(*macro, "#1=2/3").Result, kLineMacro);
  EXPECT_DOUBLE_EQ(Variable(*macro, "#1"), 0.666667);
}

TEST(Expressions, TooManyTokensOrAssignmentsFail) {
  auto macro = MakeMacro(Dialect::Meldas);
  LogCapture log;
  // Eighteen 1s joined by seventeen pluses make 35 tokens, which EvalPostfix refuses as too many,
  // logging the whole expression.
  char expression[256] = "1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1";
  EXPECT_FALSE(macro->EvalPostfix(expression));
  EXPECT_EQ(log.Lines, std::vector<std::string>{std::string("too many expression tokens ") +
                                                "1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1"});

  // "#1=" followed by twenty more "=" signs is more assignments than ExecLet takes, and the whole
  // text appears in its message.
  const std::string assignments = "#1=" + std::string(20, '=');
  char statement[256] = {};
  assignments.copy(statement, assignments.size());
  log.Lines.clear();
  EXPECT_FALSE(macro->ExecLet(statement));
  EXPECT_EQ(log.Lines, std::vector<std::string>{"too many = " + assignments});
}

TEST(Expressions, PostfixOrderOfOperandsAndOperators) {
  auto macro = MakeMacro(Dialect::Meldas);
  // ToPostfix numbers its items from 1 and returns the count. A unary minus is an item of its own,
  // marked Negate and shown here as "-", so in 2*-3 it comes after 3 and before *. The stray "]"
  // in 1]+2 adds no item.
  const std::vector<std::pair<const char*, std::vector<std::string>>> cases = {
      {"1+2", {"1", "2", "+"}},
      {"#1*[#2+3]", {"#1", "#2", "3", "+", "*"}},
      {"SIN[30]*2", {"30", "SIN", "2", "*"}},
      {"2*-3", {"2", "3", "-", "*"}},
      {"1]+2", {"1", "2", "+"}},
  };
  for (const auto& [expression, expected] : cases) {
    SCOPED_TRACE(expression);
    PostfixItems items;
    const int count = macro->ToPostfix(expression, items);
    std::vector<std::string> texts;
    // Items start at index 1, so the loop runs up to and including count.
    for (int i = 1; i <= count; ++i) {
      texts.push_back(items[i].Negate ? "-" : items[i].Text);
    }
    EXPECT_EQ(texts, expected);
  }
}

TEST(Expressions, TokensOfAnExpression) {
  auto macro = MakeMacro(Dialect::Meldas);
  // ScanToken keeps a blank with the token it touches (" 5", "X "). It takes a number with its
  // decimal point, a relation word such as GT, and ##5 each as one token.
  const std::vector<std::pair<const char*, std::vector<std::string>>> cases = {
      {"#12GT1.5", {"#12", "GT", "1.5"}},
      {"[#1+ 5]", {"[", "#1", "+", " 5", "]"}},
      {"##5*2", {"##5", "*", "2"}},
      {"X 10", {"X ", "10"}},
  };
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE(text);
    std::vector<std::string> tokens;
    std::string_view rest(text);
    char token[kTokenSize];
    // ScanToken returns the length it consumed, and the loop ends when it returns 0 with rest used
    // up.
    while (const int length = macro->ScanToken(rest, token)) {
      tokens.emplace_back(token);
      rest.remove_prefix(length);
    }
    EXPECT_EQ(tokens, expected);
  }
}

TEST(Expressions, IndirectReferencesNest) {
  // ###5 resolves from the inside out: #5 holds 12 and #12 holds 101, so the line writes #101 and
  // then reads it back.
  auto macro = MakeMacro(Dialect::Meldas);
  SetVariable(*macro, "#5", 12);
  SetVariable(*macro, "#12", 101);
  EXPECT_EQ(RunLine(*macro, "###5=7").Result, kLineMacro);
  EXPECT_DOUBLE_EQ(Variable(*macro, "#101"), 7);
  EXPECT_EQ(RunLine(*macro, "#1=###5").Result, kLineMacro);
  EXPECT_DOUBLE_EQ(Variable(*macro, "#1"), 7);
}

TEST(Expressions, DeepIndirectReferencesFailWithAMessage) {
  auto macro = MakeMacro(Dialect::Meldas);
  // With 61 marks before the 1, the inner reference after the first mark is too long for one
  // token, and the outer reference then fails as unavailable.
  const std::string reference = std::string(61, '#') + "1";
  LogCapture log;
  // The reference after the X address cannot be resolved, so the whole line ends as kLineError.
  EXPECT_EQ(RunLine(*macro, "X" + reference).Result, kLineError);
  ASSERT_FALSE(log.Lines.empty());
  EXPECT_EQ(log.Lines.front(), "item too long " + reference.substr(1));
  EXPECT_EQ(log.Lines.back(), "variable not available " + reference);
}

}  // namespace
