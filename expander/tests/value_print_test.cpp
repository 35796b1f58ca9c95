#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/number_text.h"
#include "test_support.h"
#include "test_support/process_settings.h"

namespace {

// Values printed into expressions and NC words read as printf's "%lf" and "%.3lf" print them,
// in any locale.
TEST(ValuePrint, MatchesPrintfInEveryLocale) {
  const struct {
    const char* Expression;
    double Value;
  } cases[] = {
      {"1/3", 1.0 / 3},
      {"-2/3", -2.0 / 3},
      {"0.0000005", 0.0000005},
      {"0.0000015", 0.0000015},
      {"0-0", 0.0},
      {"1000000*1000000*1000000*1000000", 1e24},
      {"2.0005", 2.0005},
      {"-0.0005", -0.0005},
      {"123456789.123456789", 123456789.123456789},
      // Values exact in the printed decimals, and whole numbers near the end of exact doubles.
      {"7", 7.0},
      {"0-7", -7.0},
      {"2.5", 2.5},
      {"0-0.125", -0.125},
      {"1/64", 0.015625},
      {"1000000*1000000", 1e12},
      {"4503599627370497", 4503599627370497.0},
      {"9007199254740993", 9007199254740992.0},
  };
  const auto check = [&](const char* locale) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(locale) + " " + c.Expression);
      auto macro = MakeMacro(Dialect::Meldas);
      char expression[256];
      std::strcpy(expression, c.Expression);
      ASSERT_TRUE(macro->EvalPostfix(expression));
      EXPECT_EQ(std::string(expression), FormatText("%lf", c.Value));

      SetVariable(*macro, "#1", c.Value);
      EXPECT_EQ(RunLine(*macro, "X#1").Output, "X" + FormatText("%.3lf", c.Value));
    }
  };
  check("C");
  CommaLocale comma;
  check("de_DE.UTF-8");
}

}  // namespace
