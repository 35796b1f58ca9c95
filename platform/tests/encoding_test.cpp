#include "platform/encoding.h"

#include <gtest/gtest.h>

namespace {

TEST(Encoding, ConvertsBothWays) {
  const struct {
    std::string cp932;
    std::string utf8;
  } cases[] = {
      {"", ""},
      {"ABC 123\r\n", "ABC 123\r\n"},
      {"\x93\xFA\x96\x7B\x8C\xEA", "日本語"},
      {"\x90\xDD\x92\xE8", "設定"},
      {"\x95\x5C\x8E\xA6", "表示"},  // trail byte 0x5C
      {"\x82\x6C\x82\x72\x83\x53\x83\x56\x83\x62\x83\x4E", "ＭＳゴシック"},
      {"\xB1\xB2", "ｱｲ"},
      {"\x81\x60", "～"},
      {"\x87\x40", "①"},
      {"\\", "\\"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Cp932ToUtf8(c.cp932), c.utf8) << c.utf8;
    EXPECT_EQ(Utf8ToCp932(c.utf8), c.cp932) << c.utf8;
  }
}

TEST(Encoding, UnconvertibleCp932BecomesQuestionMarks) {
  const struct {
    std::string cp932;
    std::string utf8;
  } cases[] = {
      {"A\x85\x40"
       "B",
       "A?B"},  // unassigned double-byte code
      {"A\xFD"
       "B",
       "A?B"},
      {"\x80\xA0", "??"},
      {"A\x81", "A?"},      // cut after a lead byte
      {"\x81\nX", "?\nX"},  // a bad trail byte is not swallowed
      {"\x93\xFA\x81", "日?"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Cp932ToUtf8(c.cp932), c.utf8) << testing::PrintToString(c.cp932);
  }
}

TEST(Encoding, UnconvertibleUtf8BecomesQuestionMarks) {
  const struct {
    std::string utf8;
    std::string cp932;
  } cases[] = {
      {"A😀B", "A?B"},  // no such character in CP932
      {"é", "?"},
      {"A\xC3", "A?"},  // cut inside a character
      {"A\xE6\x97", "A?"},
      {"\xFF"
       "B",
       "?B"},  // not UTF-8 at all
      {"\x80\x80"
       "B",
       "??B"},
      {"\xE6\x97"
       "B",
       "?B"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Utf8ToCp932(c.utf8), c.cp932) << testing::PrintToString(c.utf8);
  }
}

TEST(Encoding, SingleByteCodePagesConvertWhereCp932HasTheCharacter) {
  const struct {
    const char* charset;
    std::string text;
    std::string utf8;
  } cases[] = {
      {"CP1252",
       "50\xB1"
       "0.1 \xB0",
       "50±0.1 °"},
      {"CP1252", "caf\xE9!", "caf?!"},  // no é in CP932: no lead byte swallows the "!"
      {"CP1251", "\xC0\xE1", "Аб"},
      {"CP874", "\xA1", "?"},
      // A character set that holds a character back to see whether a mark follows ends with it.
      {"CP1258", "5\xB1", "5±"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SingleByteToCp932(c.text, c.charset), Utf8ToCp932(c.utf8)) << c.utf8;
  }
}

TEST(Encoding, CodePointsInCp932) {
  const struct {
    char32_t codePoint;
    const char* utf8;
  } cases[] = {
      {U'A', "A"},    {0x7A74, "穴"}, {0xFF7A, "ｺ"}, {0x03C6, "φ"},   {0x00E9, "?"},
      {0x1F600, "?"}, {0, "?"},       {0xD800, "?"}, {0x110000, "?"}, {0x00B1, "±"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CodePointToCp932(c.codePoint), Utf8ToCp932(c.utf8)) << c.utf8;
  }
}

TEST(Encoding, LongTextRoundTrips) {
  std::string cp932;
  std::string utf8;
  for (int i = 0; i < 5000; ++i) {
    cp932 +=
        "\x93\xFA\x96\x7B\xB1"
        "a";
    utf8 += "日本ｱa";
  }
  EXPECT_EQ(Cp932ToUtf8(cp932), utf8);
  EXPECT_EQ(Utf8ToCp932(utf8), cp932);
}

// Characters that do not convert, mixed with ones that do at every distance from each other:
// the whole text converts as its characters one by one.
TEST(Encoding, MixedTextConvertsAsItsCharacters) {
  const std::string utf8Pieces[] = {"é", "A", "日", "😀", "ｱ", "\xFF", "①", "\xE6\x97", "±"};
  const std::string cp932Pieces[] = {"\x85\x40", "A",    "\x93\xFA", "\xFD",
                                     "\xB1",     "\x80", "\x87\x40"};
  std::string utf8;
  std::string utf8Expected;
  std::string cp932;
  std::string cp932Expected;
  for (int i = 0; i < 400; ++i) {
    const std::string& u = utf8Pieces[(i * i + i / 3) % std::size(utf8Pieces)];
    utf8 += u;
    utf8Expected += Utf8ToCp932(u);
    const std::string& c = cp932Pieces[(i * 7 + i / 5) % std::size(cp932Pieces)];
    cp932 += c;
    cp932Expected += Cp932ToUtf8(c);
  }
  EXPECT_EQ(Utf8ToCp932(utf8), utf8Expected);
  EXPECT_EQ(Cp932ToUtf8(cp932), cp932Expected);
}

}  // namespace
