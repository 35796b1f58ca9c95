/*
 * Tests the macro log. Each raw line starts with the time of day and a blank, and LogCapture's
 * Lines hold the messages without that prefix. The helpers append text, a real with six decimals,
 * a char or an int, and logging with no target set is dropped.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "expander/macro_log.h"
#include "test_support.h"

namespace {

TEST(MacroLog, LinesStartWithTheTimeOfDayAndABlank) {
  LogCapture log;
  Log("divijon by 0 error");
  ASSERT_EQ(log.RawLines.size(), 1u);
  EXPECT_TRUE(std::regex_match(log.RawLines[0],
                               std::regex("[0-2][0-9]:[0-5][0-9]:[0-6][0-9] divijon by 0 error")))
      << log.RawLines[0];
}

TEST(MacroLog, MessagesWithTheirValues) {
  LogCapture log;
  LogWithText("let error ", "#1=5/0");
  LogWithReal("asin into value larger than 1 :", 2);
  LogWithChar("not finnd operand ", '=');
  LogWithInt("count ", -12);
  EXPECT_EQ(log.Lines,
            (std::vector<std::string>{"let error #1=5/0", "asin into value larger than 1 :2.000000",
                                      "not finnd operand =", "count -12"}));
}

TEST(MacroLog, TextsAreCutTo199Characters) {
  LogCapture log;
  LogWithText("let error ", std::string(300, 'X'));
  ASSERT_EQ(log.Lines.size(), 1u);
  // The ten characters of "let error " plus 189 X make the 199-character limit.
  EXPECT_EQ(log.Lines[0], "let error " + std::string(189, 'X'));
}

TEST(MacroLog, NothingHappensWithoutATarget) {
  SetLogTarget(nullptr);
  Log("dropped");
  LogCapture log;
  EXPECT_TRUE(log.Lines.empty());
}

}  // namespace
