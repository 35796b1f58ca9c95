#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <string>

#include "platform/number_text.h"
#include "test_support.h"

namespace {

// Values printed into expressions and NC words read as printf's "%lf" and "%.3lf" print them,
// in any locale.
TEST(ValuePrint, MatchesPrintfInEveryLocale) {
  const struct {
    const char* Expression;
    double Value;
  } cases[] = {
      {"1/3", 1.0 / 3},         {"-2/3", -2.0 / 3},   {"0.0000005", 0.0000005},
      {"0.0000015", 0.0000015}, {"0-0", 0.0},         {"1000000*1000000*1000000*1000000", 1e24},
      {"2.0005", 2.0005},       {"-0.0005", -0.0005}, {"123456789.123456789", 123456789.123456789},
  };
  const char* previous = std::setlocale(LC_ALL, nullptr);
  const std::string restore = previous == nullptr ? "C" : previous;
  for (const char* locale : {"C", "de_DE.UTF-8"}) {
    std::setlocale(LC_ALL, locale);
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
  }
  std::setlocale(LC_ALL, restore.c_str());
}

}  // namespace
