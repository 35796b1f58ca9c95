/*
 * Checks how SplitLine breaks one line into tokens for each dialect. It also checks the count it
 * reports, which is the number of tokens minus one, or kSplitFailed with exactly one logged
 * message. Words start at each address letter, while macro statements, IF and WHILE lines, bracket
 * expressions and comments stay whole. Spaces and tabs between words are dropped. The limits are
 * tested at their edges: 34 tokens, 63 characters per token and a 255-character line.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_support.h"

namespace {

struct SplitCase {
  const char* Line;
  std::vector<std::string> Tokens;
};

void ExpectSplits(Dialect dialect, const std::vector<SplitCase>& cases) {
  // One macro serves every case, so state left behind by one split would show in the next. Because
  // the result must equal the size minus one, an empty or blank line reports -1.
  auto macro = MakeMacro(dialect);
  for (const SplitCase& c : cases) {
    SCOPED_TRACE(std::string(DialectName(dialect)) + ": " + c.Line);
    int result = 0;
    EXPECT_EQ(SplitLine(*macro, c.Line, &result), c.Tokens);
    EXPECT_EQ(result, static_cast<int>(c.Tokens.size()) - 1);
  }
}

TEST(SplitTokens, WordsStatementsAndCommentsOfFanucAndMeldas) {
  // 'X 10' stays whole with its space, while 'G01 X10' splits at X. MOD starts a new token, a line
  // feed ends the line, and a tab inside brackets becomes a space. Comments keep control and high
  // bytes that are refused outside them.
  const std::vector<SplitCase> cases = {
      {"G01X#1Y[#2*2]F100", {"G01", "X#1", "Y[#2*2]", "F100"}},
      {"#1=#2+3", {"#1=#2+3"}},
      {"IF[#1GT10]GOTO5", {"IF[#1GT10]GOTO5"}},
      {"WHILE[#1LT10]DO1", {"WHILE[#1LT10]DO1"}},
      {"N10IF[#1GT10]GOTO5", {"N10", "IF[#1GT10]GOTO5"}},
      {"X 10", {"X 10"}},
      {"G01 X10", {"G01", "X10"}},
      {"N10G01X-10.5Y2.", {"N10", "G01", "X-10.5", "Y2."}},
      {"#1=#1-1", {"#1=#1-1"}},
      {"#1=5-3", {"#1=5-3"}},
      {"#1=2*-3", {"#1=2*-3"}},
      {"#1=#2*[#3+1]-5", {"#1=#2*[#3+1]-5"}},
      {"#1=7MOD3", {"#1=7", "MOD3"}},
      {"X-[#1]Y2", {"X-[#1]", "Y2"}},
      {"X[#1]+1Y2", {"X[#1]+1", "Y2"}},
      {"G01(CUT)X10", {"G01", "(CUT)", "X10"}},
      {"(START)#1=5", {"(START)", "#1=5"}},
      {"(OPEN COMMENT", {"(OPEN COMMENT"}},
      {"%", {"%"}},
      {"", {}},
      {"   ", {}},
      {"G01X5\nY7", {"G01", "X5"}},
      {"G01\tX10.", {"G01", "X10."}},
      {"\tG01X[#1\t+1]", {"G01", "X[#1 +1]"}},
      {"G01(\x01\tOK)X5", {"G01", "(\x01\tOK)", "X5"}},
      {"G01(\x83\x65\x83\x58\x83\x67)X5", {"G01", "(\x83\x65\x83\x58\x83\x67)", "X5"}},
  };
  ExpectSplits(Dialect::Fanac, cases);
  ExpectSplits(Dialect::Meldas, cases);
}

// A byte outside a comment that is neither printable nor a tab stops the run with a message
// naming the line; nothing of the line is taken.
TEST(SplitTokens, RefusesAByteItDoesNotAccept) {
  for (Dialect dialect : {Dialect::Meldas, Dialect::Tosnac}) {
    for (const char* line : {"G01\x01X5", "G01X[#1\x7f]", "G01X5\x82\xa0"}) {
      SCOPED_TRACE(line);
      auto macro = MakeMacro(dialect);
      LogCapture log;
      int result = 0;
      SplitLine(*macro, std::string(line) + "\n", &result);
      EXPECT_EQ(result, kSplitFailed);
      ASSERT_EQ(log.Lines.size(), 1u);
      EXPECT_EQ(log.Lines[0].rfind("character 0x", 0), 0u) << log.Lines[0];
      // The message ends with the line as given, without the line feed appended to it.
      EXPECT_EQ(log.Lines[0].substr(log.Lines[0].size() - std::string(line).size()), line);
    }
  }
}

// In Tosnac an opening bracket after a finished word starts a new piece, so X1.5[V1] splits into
// two, while a bracket right after a letter stays with that letter.
TEST(SplitTokens, BracketGroupsEndPiecesInTosnac) {
  ExpectSplits(Dialect::Tosnac, {
                                    {"[IF,V1.GT.10,GO 100]", {"[IF,V1.GT.10,GO 100]"}},
                                    {"N10G01X[V1]Y[V2*2]", {"N10", "G01", "X[V1]", "Y[V2*2]"}},
                                    {"[V1=V2+3]", {"[V1=V2+3]"}},
                                    {"X1.5[V1]", {"X1.5", "[V1]"}},
                                    {"G01 X10", {"G01", "X10"}},
                                });
}

TEST(SplitTokens, ScansTheWholeLineNotOnlyItsFirst64Columns) {
  // Seventy spaces push X5Y6 past column 64, and they must still be found.
  const std::string line = "N1" + std::string(70, ' ') + "X5Y6";
  ExpectSplits(Dialect::Meldas, {{line.c_str(), {"N1", "X5", "Y6"}}});
}

TEST(SplitTokens, StopsAtTheLineLengthOf255) {
  // Two hundred fifty spaces plus X1234 fill 255 characters. Y5 lies beyond that and is dropped
  // without any failure.
  const std::string line = std::string(250, ' ') + "X1234Y5";
  ExpectSplits(Dialect::Meldas, {{line.c_str(), {"X1234"}}});
}

TEST(SplitTokens, Takes34TokensAndRefusesMore) {
  auto macro = MakeMacro(Dialect::Meldas);
  std::string line;
  // Thirty-four X1 words give 34 tokens and result 33. One more word fails, and the message quotes
  // the whole line.
  for (int i = 0; i < 34; ++i) {
    line += "X1";
  }
  int result = 0;
  EXPECT_EQ(SplitLine(*macro, line, &result).size(), 34u);
  EXPECT_EQ(result, 33);

  LogCapture log;
  SplitLine(*macro, line + "Y2", &result);
  EXPECT_EQ(result, kSplitFailed);
  ASSERT_EQ(log.Lines.size(), 1u);
  EXPECT_EQ(log.Lines[0], "too many tokens " + line + "Y2");
}

TEST(SplitTokens, RefusesTokensLongerThan63Characters) {
  const std::string comment = "(" + std::string(62, 'C') + ")";
  const std::string bracket = "X[" + std::string(30, '[') + "1" + std::string(30, ']') + "]";
  const std::string statement = "#1=1" + std::string(30, '+') + std::string(30, '2');
  // Every line holds a token of at least 64 characters: the comment, the bracket word and the
  // statement are 64 each, the open bracket run is 104 and the N word 71. The 63-character comment
  // that follows is still accepted.
  for (const std::string& line : {comment, bracket, statement, "#1=" + std::string(100, '[') + "1",
                                  "N" + std::string(70, '1')}) {
    SCOPED_TRACE(line);
    for (Dialect dialect : {Dialect::Meldas, Dialect::Tosnac}) {
      auto macro = MakeMacro(dialect);
      LogCapture log;
      int result = 0;
      SplitLine(*macro, line, &result);
      EXPECT_EQ(result, kSplitFailed);
      ASSERT_EQ(log.Lines.size(), 1u);
      EXPECT_EQ(log.Lines[0].rfind("token too long ", 0), 0u) << log.Lines[0];
    }
  }
  const std::string longest = "(" + std::string(61, 'C') + ")";
  ExpectSplits(Dialect::Meldas, {{longest.c_str(), {longest}}});
}

}  // namespace
