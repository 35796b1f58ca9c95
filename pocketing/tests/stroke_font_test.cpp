/*
 * Tests the stroke-font lookup and loader. A StrokeFont is built from the fixture's lines and
 * searched by a key of one or two bytes, and the glyph word found is copied into a 256-byte
 * buffer. LoadStrokeFont hands back the same font pointer for a path until the file's write time
 * changes. It returns null for a missing file or a folder.
 */
#include "pocketing/stroke_font.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/paths.h"
#include "stroke_font_fixture.h"
#include "test_support/temp_folder.h"

namespace {

// Each line ends in CRLF, so the font text is parsed across Windows line breaks.
std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    text += line + "\r\n";
  }
  return text;
}

// A failed lookup is shown as "(none)", so it can be compared like any glyph string.
std::string GlyphOf(const StrokeFont& font, unsigned char first, unsigned char second) {
  char glyph[256];
  std::memset(glyph, '?', sizeof glyph);
  if (!FindStrokeGlyph(font, first, second, glyph)) {
    return "(none)";
  }
  return glyph;
}

TEST(FindStrokeGlyph, KeysOfOneAndTwoBytes) {
  const StrokeFont font(Joined(kTestFontLines));
  struct Case {
    unsigned char First, Second;
    std::string Glyph;
  } cases[] = {
      {'A', 0, "#\xAAT"},  // the first of two equal keys wins
      {'I', 0, "$\xA1\xD4"},
      {0x24, 0x22, "!\xA1g\xC2"},  // "2422"
      {0xB1, 0, "#\xA3\xC6"},      // "00B1"
      {'0', 0, "(none)"},          // the key is the file's last word
      {'Z', 0, "(none)"},
      {0x10, 0x22, "(none)"},  // below 0x21 the first byte alone makes the key: "0010"
      {0x24, 0x23, "(none)"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GlyphOf(font, c.First, c.Second), c.Glyph) << int(c.First) << " " << int(c.Second);
  }
}

TEST(FindStrokeGlyph, KeysAreCaseSensitiveAndWholeWords) {
  // Only the final word matches. "00b1" differs in case, "00B10" is longer, and "0B1" is short a
  // zero.
  const StrokeFont font("00b1 x 00B10 y 0\r\n0B1 z 1 00B1 w");
  EXPECT_EQ(GlyphOf(font, 0xB1, 0), "w");
}

TEST(FindStrokeGlyph, AWordOfAnyLengthIsCutToTheBuffer) {
  const StrokeFont font(Joined(kTestFontLines));
  const std::string glyph = GlyphOf(font, 'X', 0);
  // The X word is 300 bytes long; 255 of them plus the terminating NUL fill the 256-byte buffer.
  EXPECT_EQ(glyph.size(), 255u);
  EXPECT_EQ(glyph, ("!\xA1" + std::string(298, 'A')).substr(0, 255));
}

TEST(LoadStrokeFont, ReadOnceAndAgainWhenTheFileChanges) {
  const TempFolder folder("stroke font ");
  const std::string path = folder.Write("KST32B.TXT", kTestFontLines);
  const auto first = LoadStrokeFont(path);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(GlyphOf(*first, 'I', 0), "$\xA1\xD4");
  EXPECT_EQ(LoadStrokeFont(path), first);

  folder.Write("KST32B.TXT", {"0049 changed"});
  // Pushing the write time 2 s ahead makes sure it differs from the time the first load saw.
  std::filesystem::last_write_time(
      path, std::filesystem::last_write_time(path) + std::chrono::seconds(2));
  const auto second = LoadStrokeFont(path);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  EXPECT_EQ(GlyphOf(*second, 'I', 0), "changed");
  // The font read before stays whole for whoever still holds it.
  EXPECT_EQ(GlyphOf(*first, 'I', 0), "$\xA1\xD4");

  EXPECT_EQ(LoadStrokeFont(folder.File("missing.txt")), nullptr);
  // A folder path, not a file, also gives null.
  EXPECT_EQ(LoadStrokeFont(folder.Path()), nullptr);
}

TEST(LoadStrokeFont, TheShippedFontHoldsThePrintableCharacters) {
  const auto font = LoadStrokeFont(ProgramFolder() + "/KST32B.TXT");
  ASSERT_NE(font, nullptr);
  // Every code from space to tilde must have a glyph keyed by its single byte.
  for (int c = 0x20; c <= 0x7E; ++c) {
    EXPECT_NE(GlyphOf(*font, static_cast<unsigned char>(c), 0), "(none)") << c;
  }
}

}  // namespace
