/*
 * Checks that TColor keeps red in its low byte, and that its conversions to QColor and opaque
 * RGB32 round-trip.
 */
#include "platform_ui/color.h"

#include <gtest/gtest.h>

TEST(Color, RedLivesInTheLowByte) {
  const QColor red = ToQColor(clRed);
  EXPECT_EQ(red.red(), 255);
  EXPECT_EQ(red.green(), 0);
  EXPECT_EQ(red.blue(), 0);
  EXPECT_EQ(ToQColor(clBlue).blue(), 255);
  EXPECT_EQ(ToQColor(clBlue).red(), 0);
}

TEST(Color, ConversionsRoundTrip) {
  for (TColor c :
       {clBlack, clWhite, clRed, clLime, clBlue, clSilver, RGBToColor(1, 2, 3), TColor(0xFF00FF)}) {
    EXPECT_EQ(FromQColor(ToQColor(c)), c);
    EXPECT_EQ(FromRgb32(ToRgb32(c)), c);
  }
  // RGB(0x12, 0x34, 0x56) packs as 0x563412, and as RGB32 it becomes 0xFF123456 with full alpha.
  EXPECT_EQ(RGBToColor(0x12, 0x34, 0x56), 0x563412);
  EXPECT_EQ(ToRgb32(RGBToColor(0x12, 0x34, 0x56)), 0xFF123456u);
}

TEST(Color, HighByteIsIgnoredByQtConversion) {
  // The high byte 0x02 is dropped, leaving blue 255.
  EXPECT_EQ(ToQColor(TColor(0x02FF0000)), QColor(0, 0, 255));
}
