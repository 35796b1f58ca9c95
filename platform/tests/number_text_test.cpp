/*
 * Tests the number text helpers while the whole process uses a comma as decimal point, so any
 * reliance on the C locale shows up as a failure. FormatText and ScanText must write and read a
 * point, leave the caller's locale as it was, and do the same on other threads. ParseDouble and
 * ParseInt must accept exactly one number and otherwise leave their output untouched.
 * LeadingDouble and LeadingInt read a number at the start of a text and ignore the rest.
 * ShortDecimal must either match std::from_chars bit for bit or decline by returning length zero.
 */
#include "platform/number_text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <climits>
#include <cstring>
#include <random>
#include <string>
#include <thread>

#include "test_support/process_settings.h"

namespace {

// Every test runs with the process in a locale whose decimal point is a comma.
class NumberText : public testing::Test {
 protected:
  void SetUp() override {
    // Failing here when the locale is missing stops a test from passing under a point locale,
    // where it would prove nothing.
    ASSERT_TRUE(Comma.Active()) << "locale de_DE.UTF-8 is missing; run scripts/setup";
  }
  // Built with the fixture before SetUp runs; its destructor puts the previous locale back after
  // each test.
  CommaLocale Comma;
};

TEST_F(NumberText, FormatsWithAPoint) {
  // The array's initialisers call FormatText when the array is built, so every call runs under the
  // comma locale.
  const struct {
    std::string formatted;
    const char* expected;
  } cases[] = {
      {FormatText("%d", -12), "-12"},
      {FormatText("%lf", 1.5), "1.500000"},
      {FormatText("%.3lf", 2.0 / 3.0), "0.667"},
      {FormatText("%.14lf", 0.1), "0.10000000000000"},
      {FormatText("%g", 1e-5), "1e-05"},
      {FormatText("%g", 1234.5), "1234.5"},
      {FormatText("%.17g", 0.1), "0.10000000000000001"},
      {FormatText("%08.3f", -1.5), "-001.500"},
      {FormatText("X%.3lfY%.3lfF%d", 1.0, -2.5, 100), "X1.000Y-2.500F100"},
      {FormatText("%s=%d", "\x90\xDD\x92\xE8", 1), "\x90\xDD\x92\xE8=1"},
      {FormatText("%s", ""), ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.formatted, c.expected);
  }
}

TEST_F(NumberText, FormatsTextLongerThanTheFirstBuffer) {
  std::string long_text(1000, 'a');
  // The result is far longer than a short fixed buffer would hold, so it must come back whole and
  // not cut off.
  EXPECT_EQ(FormatText("%s%.1f", long_text.c_str(), 2.5), long_text + "2.5");
  // Width 300 with zero padding gives 299 zeros and then the digit 7.
  EXPECT_EQ(FormatText("%0300d", 7), std::string(299, '0') + "7");
}

// Both calls must put back whatever locale the caller had; the snprintf afterwards still writing
// "1,5" proves the comma locale is in force again.
TEST_F(NumberText, LeavesTheCallersLocaleInPlace) {
  FormatText("%f", 1.0);
  double scanned = 0;
  ScanText("1.0", "%lf", &scanned);

  char text[16];
  snprintf(text, sizeof text, "%.1f", 1.5);
  EXPECT_STREQ(text, "1,5");
}

TEST_F(NumberText, FormatsWithAPointOnOtherThreads) {
  std::string formatted;
  // The worker thread does nothing but call FormatText, so a point must come out there too.
  std::thread worker([&formatted] { formatted = FormatText("%.2f", 0.5); });
  worker.join();
  EXPECT_EQ(formatted, "0.50");
}

TEST_F(NumberText, ScansWithAPoint) {
  double x = 0, y = 0;
  int n = 0;
  EXPECT_EQ(ScanText("X1.25Y-3.5", "X%lfY%lf", &x, &y), 2);
  EXPECT_EQ(x, 1.25);
  EXPECT_EQ(y, -3.5);
  EXPECT_EQ(ScanText(" 7 0.125", "%d %lf", &n, &x), 2);
  EXPECT_EQ(n, 7);
  EXPECT_EQ(x, 0.125);

  // %lf stops at the comma, so one value is converted and it is 1.0.
  EXPECT_EQ(ScanText("1,5", "%lf", &x), 1);
  EXPECT_EQ(x, 1.0);  // the comma is not a decimal point
  EXPECT_EQ(ScanText("abc", "%lf", &x), 0);
  // Empty input fails before any conversion, and the result is EOF, as sscanf gives.
  EXPECT_EQ(ScanText("", "%lf", &x), EOF);
}

// True only when the whole text, apart from surrounding whitespace, is one finite decimal number:
// ".5" and "5." pass, while "1e999" overflows to infinity and fails, as do "inf", "nan" and hex.
TEST_F(NumberText, ParseDoubleTakesExactlyOneDecimalNumber) {
  const struct {
    const char* text;
    bool ok;
    double value;
  } cases[] = {
      {"1.5", true, 1.5},     {" -2.25\t", true, -2.25},
      {"+3", true, 3},        {"1e3", true, 1000},
      {"2.5E-1", true, 0.25}, {".5", true, 0.5},
      {"5.", true, 5},        {"0", true, 0},
      {"1,5", false, 0},      {"", false, 0},
      {"  ", false, 0},       {"abc", false, 0},
      {"1.5x", false, 0},     {"1 2", false, 0},
      {"inf", false, 0},      {"nan", false, 0},
      {"0x10", false, 0},     {"1e999", false, 0},
      {"-1e999", false, 0},   {"--1", false, 0},
      {"1e", false, 0},       {".", false, 0},
      {"-", false, 0},
  };
  for (const auto& c : cases) {
    // The -99 sentinel shows that a failed parse writes nothing to value.
    double value = -99;
    EXPECT_EQ(ParseDouble(c.text, value), c.ok) << c.text;
    EXPECT_EQ(value, c.ok ? c.value : -99) << c.text;
  }
}

// Range is INT_MIN to INT_MAX with an optional sign: "2147483648" is one past INT_MAX and fails,
// and points, exponents and hex fail too.
TEST_F(NumberText, ParseIntTakesExactlyOneInteger) {
  const struct {
    const char* text;
    bool ok;
    int value;
  } cases[] = {
      {"42", true, 42},
      {" -7 ", true, -7},
      {"+3", true, 3},
      {"2147483647", true, INT_MAX},
      {"-2147483648", true, INT_MIN},
      {"2147483648", false, 0},
      {"99999999999999999999", false, 0},
      {"1.0", false, 0},
      {"1e3", false, 0},
      {"", false, 0},
      {"12a", false, 0},
      {"0x1F", false, 0},
  };
  for (const auto& c : cases) {
    int value = -99;
    EXPECT_EQ(ParseInt(c.text, value), c.ok) << c.text;
    EXPECT_EQ(value, c.ok ? c.value : -99) << c.text;
  }
}

TEST_F(NumberText, ParseTakesTheViewNotTheTextBehindIt) {
  std::string text = "12.5;9";
  double d = 0;
  int i = 0;
  // The view is "12.5" cut from "12.5;9"; reading past its end into ";9" would make the parse
  // fail.
  EXPECT_TRUE(ParseDouble(std::string_view(text).substr(0, 4), d));
  EXPECT_EQ(d, 12.5);
  EXPECT_TRUE(ParseInt(std::string_view(text).substr(0, 2), i));
  EXPECT_EQ(i, 12);
}

TEST_F(NumberText, LeadingNumbersReadAsAtofAndAtoi) {
  const struct {
    const char* text;
    double value;
  } doubles[] = {
      {"1.5Y2", 1.5}, {"  -3.25abc", -3.25}, {"abc", 0}, {"1,5", 1},
      {"2e", 2},      {"1e2X", 100},         {"", 0},    {"inf", 0},
      {"1e999", 0},   {"0x10", 0},
  };
  // "2e" gives 2 because an exponent without digits is not part of the number, while "1e2X" gives
  // 100; no number, infinity, hex and overflow all read as 0.
  for (const auto& c : doubles) {
    EXPECT_EQ(LeadingDouble(c.text), c.value) << c.text;
  }
  const struct {
    const char* text;
    int value;
  } ints[] = {
      {"12;", 12},
      {" -5x", -5},
      {"x", 0},
      {"3.9", 3},
      {"", 0},
      {"99999999999", INT_MAX},
      {"-99999999999", INT_MIN},
  };
  for (const auto& c : ints) {
    // "3.9" stops at the point and gives 3, and an overflow clamps to INT_MAX or INT_MIN according
    // to its sign.
    EXPECT_EQ(LeadingInt(c.text), c.value) << c.text;
  }
}

TEST_F(NumberText, ShortDecimalsAreTheNearestDoubles) {
  // Decimals of every length and point position, as writers print coordinates, and the texts
  // at the edges of what one division converts exactly.
  std::mt19937_64 random(29);
  std::vector<std::string> texts = {"0",
                                    "-0.0",
                                    ".5",
                                    "5.",
                                    "0.1",
                                    "0.3",
                                    "-1.1",
                                    "9007199254740992",  // 2^53
                                    "9007199254740993",
                                    "123.45678901234567",
                                    "1234.50000000000000",
                                    "0.0000000000000000000001"};
  // Each random text takes a number below 10^19, keeps a random prefix of its digits, inserts a
  // point anywhere including either end, and adds an optional minus and 0 to 7 trailing zeros; for
  // example "4817" with the point at 1 and two zeros gives "4.81700".
  for (int i = 0; i < 20000; ++i) {
    std::string digits = std::to_string(random() % 10000000000000000000u);
    digits = digits.substr(0, 1 + random() % digits.size());
    digits.insert(random() % (digits.size() + 1), ".");
    texts.push_back((random() % 2 ? "-" : "") + digits + std::string(random() % 8, '0'));
  }
  int converted = 0;
  for (const std::string& text : texts) {
    double value = -99;
    // The return value is the number of characters taken, and 0 means the text is left to a full
    // conversion, with value unchanged.
    size_t length = ShortDecimal(text, value);
    if (length == 0) {
      EXPECT_EQ(value, -99) << text;
      continue;
    }
    ++converted;
    double expected = 0;
    // from_chars gives the correctly rounded double, which serves as the reference.
    std::from_chars(text.data(), text.data() + text.size(), expected);
    EXPECT_EQ(length, text.size()) << text;
    // Comparing bytes tells -0.0 from 0.0, which == would treat as equal.
    EXPECT_EQ(std::memcmp(&value, &expected, sizeof value), 0) << text;
  }
  // More than 15000 of the 20012 texts must take this path, so a ShortDecimal that declines almost
  // everything fails.
  EXPECT_GT(converted, 15000);
}

// Conversion stops at the first byte that cannot continue the number ("7..5" gives 2). Exponents,
// a plus sign, leading space, a lone sign or point, and long digit strings such as the 20-digit
// and 17-digit cases are declined.
TEST_F(NumberText, ShortDecimalLeavesOtherNumbersToTheFullConversion) {
  const struct {
    const char* text;
    size_t length;
  } cases[] = {
      {"12.5;9", 4},
      {"-3", 2},
      {"7..5", 2},
      {"1e5", 0},
      {"1.5E2", 0},
      {"+1", 0},
      {"-", 0},
      {".", 0},
      {"", 0},
      {"abc", 0},
      {" 1", 0},
      {"12345678901234567890", 0},
      {"1.7976931348623157e308", 0},
      {"90071992547409930", 0},
  };
  for (const auto& c : cases) {
    double value = 0;
    EXPECT_EQ(ShortDecimal(c.text, value), c.length) << c.text;
  }
}

}  // namespace
