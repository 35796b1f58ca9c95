/*
 * Pins down FloatToStr, TryStrToFloat, FixedFloatText and InvalidFloatMessage with tables of
 * inputs and expected outputs. These cover signed zero, rounding to fifteen significant digits,
 * the switch to exponent form, infinities and NaN, and texts that must be refused without touching
 * the output value.
 */
#include "platform_ui/float_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(FloatText, GeneralFormWithFifteenDigits) {
  const struct {
    double Value;
    const char* Text;
  } cases[] = {
      {0.0, "0"},
      {-0.0, "0"},
      {15, "15"},
      {-10, "-10"},
      {12.5125, "12.5125"},
      {0.1 + 0.2, "0.3"},
      {3.141592653589793, "3.14159265358979"},
      {1.0 / 3, "0.333333333333333"},
      {59.99999999999999, "60"},
      {123456789012345.0, "123456789012345"},
      {1e15, "1E15"},
      {1.5e20, "1.5E20"},
      {-2.25e17, "-2.25E17"},
      {0.00001, "0.00001"},
      {0.0001234, "0.0001234"},
      {0.000001, "1E-6"},
      {-1.5e-7, "-1.5E-7"},
      {std::numeric_limits<double>::infinity(), "INF"},
      {-std::numeric_limits<double>::infinity(), "-INF"},
      {std::nan(""), "NAN"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FloatToStr(c.Value).toStdString(), c.Text) << c.Value;
  }
}

TEST(FloatText, ReadsWholeNumbersOnly) {
  const struct {
    const char* Text;
    double Value;
  } good[] = {{"15", 15},    {" -2.5 ", -2.5},  {"+3", 3}, {"5.", 5}, {".5", 0.5},
              {"1e3", 1000}, {"1.5E-2", 0.015}, {"0", 0},  {"-0", 0}, {"12.5125", 12.5125}};
  for (const auto& c : good) {
    double value = -99;
    EXPECT_TRUE(TryStrToFloat(QString::fromUtf8(c.Text), value)) << c.Text;
    EXPECT_DOUBLE_EQ(value, c.Value) << c.Text;
  }
  // Each refused text must leave the output at its marker -99. A value outside the double range,
  // such as 1e400, and the words inf and nan are refused too.
  for (const char* text : {"", " ", "-", ".", "abc", "1,5", "1.2.3", "1e", "e5", "3x", "0x10",
                           "inf", "nan", "1e400", "--1", "1°30′"}) {
    double value = -99;
    EXPECT_FALSE(TryStrToFloat(QString::fromUtf8(text), value)) << text;
    EXPECT_EQ(value, -99) << text;
  }
}

TEST(FloatText, TextRoundTripsThroughTheNumber) {
  for (double v : {1.0, -0.5, 12.5125, 3.14159265358979, 1e-7, 6.02e23}) {
    double back = 0;
    ASSERT_TRUE(TryStrToFloat(FloatToStr(v), back));
    // Compares texts rather than numbers, so any value that loses digits in FloatToStr must still
    // give the same text the second time.
    EXPECT_EQ(FloatToStr(back), FloatToStr(v));
  }
}

TEST(FloatText, FixedFormWithSixDecimals) {
  EXPECT_EQ(FixedFloatText(10), QStringLiteral("10.000000"));
  EXPECT_EQ(FixedFloatText(-0.1234567), QStringLiteral("-0.123457"));
}

TEST(FloatText, ConversionErrorNamesTheText) {
  EXPECT_EQ(InvalidFloatMessage(QStringLiteral("abc")),
            QStringLiteral("'abc' is not a valid floating point value"));
}

}  // namespace
