/*
 * Checks that ToUnicode and FromUnicode convert between code page 932 bytes and QString in both
 * directions, for std::string and C-string input. Also checks that null, empty and default inputs
 * give empty results.
 */
#include "platform_ui/text_convert.h"

#include <gtest/gtest.h>

namespace {

TEST(TextConvert, ShiftJisToUnicodeAndBack) {
  const std::string cp932 = "\x8c\x76\x8e\x5a\x82\xc5\x82\xab\x82\xcb\x81\x5b\x82\xe6";
  const QString text = QString::fromUtf8("計算できねーよ");
  EXPECT_EQ(ToUnicode(cp932), text);
  EXPECT_EQ(ToUnicode(cp932.c_str()), text);
  EXPECT_EQ(FromUnicode(text), cp932);
}

TEST(TextConvert, AsciiDegreeSignsAndEmptyText) {
  EXPECT_EQ(ToUnicode("X"), QStringLiteral("X"));
  // Each of the three signs becomes a two-byte sequence, and the digits pass through as single
  // bytes.
  EXPECT_EQ(FromUnicode(QString::fromUtf8("1°30′0″")), std::string("1\x81\x8b"
                                                                   "30\x81\x8c"
                                                                   "0\x81\x8d"));
  // A null pointer is accepted and gives empty text.
  EXPECT_TRUE(ToUnicode(static_cast<const char*>(nullptr)).isEmpty());
  EXPECT_TRUE(ToUnicode(std::string_view()).isEmpty());
  EXPECT_TRUE(FromUnicode(QString()).empty());
}

}  // namespace
