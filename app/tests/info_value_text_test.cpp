/*
 * Tests the text of a number for display: fixed notation with six decimals while that stays short
 * enough, and otherwise exponent form with fourteen decimals.
 */
#include "app/info_value_text.h"

#include <gtest/gtest.h>

#include "tangrel/records.h"

namespace {

TEST(InfoValueText, FixedSixDecimalsUnlessTooLong) {
  struct Case {
    double Value;
    const char* Text;
  };
  // 1e24 still prints in fixed notation, showing the exact value of the double; 1e26 and
  // NoDistance switch to the exponent form.
  const Case cases[] = {{0, "0.000000"},
                        {-2.5, "-2.500000"},
                        {1e-9, "0.000000"},
                        {123456789012.5, "123456789012.500000"},
                        {1e24, "999999999999999983222784.000000"},
                        {1e26, "1.00000000000000e+26"},
                        {NoDistance, "1.79769313486232e+308"},
                        {-NoDistance, "-1.79769313486232e+308"}};
  for (const Case& c : cases) {
    EXPECT_EQ(InfoValueText(c.Value), c.Text) << c.Value;
  }
}

}  // namespace
