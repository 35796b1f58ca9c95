// MTEXT: its codes, its braced group, its whole text and its placement.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "document/document.h"
#include "dxf_test_util.h"
#include "import/dxf_file.h"
#include "platform/encoding.h"
#include "platform/fixed_field.h"

namespace {

// in is raw MTEXT content. out is written in UTF-8 for readability and converted with Utf8ToCp932
// before comparing, because the translated text is in that encoding.
struct Translation {
  const char* in;
  const char* out;  // UTF-8
};

void ExpectTranslations(std::initializer_list<Translation> cases) {
  for (const Translation& c : cases) {
    std::string text = c.in;
    TranslateMTextCodes(text);
    EXPECT_EQ(text, Utf8ToCp932(c.out)) << c.in;
  }
}

TEST(DxfMText, TranslatesItsCodes) {
  // \U+ codes become their character, or "?" when it cannot be shown; a cut or non-hex code also
  // gives "?". \A codes are dropped, and only uppercase %%P turns into ±, so %%p and %%C stay as
  // they are.
  ExpectTranslations({
      {"\\A1;50\\U+00B1", "50±"},
      {"\\U+2205 10", "Φ 10"},
      {"\\U+00D7\\U+00B0\\U+2261\\U+2260", "x°≒≠"},
      {"\\U+7a74\\U+4F4D\\U+ff7a", "穴位ｺ"},
      {"caf\\U+00e9", "caf?"},
      {"\\U+0000\\U+000A", "??"},
      {"%%P0.1 %%P%%P", "±0.1 ±±"},
      {"\\A1;a\\A1;b", "ab"},
      {"cut \\U+00", "cut ?"},
      {"\\U+12g4", "?g4"},
      {"\\A", ""},
      {"%%p %%C", "%%p %%C"},
  });
}

// Formatting goes with its argument; what stays reads as the author typed it.
TEST(DxfMText, RemovesItsFormatting) {
  // Codes with arguments run up to their ";", while toggles such as \L or \o stand alone. Stacks
  // built with /, ^ or # all become "/". \P, escaped backslashes and braces, and unknown codes
  // stay in place for later steps. A code cut off without its ";" takes the rest of the text with
  // it.
  ExpectTranslations({
      {"\\C1;red\\C256; \\c255;blue", "red blue"},
      {"\\H2x;big\\H0.5x; \\H3.5;abs", "big abs"},
      {"\\W0.8;\\Q15;\\T1.1;wide", "wide"},
      {"\\fArial|b1|i0;\\FTimes;face", "face"},
      {"\\pxqc;\\pi-3,l3;para", "para"},
      {"\\Lunder\\l \\Oover\\o \\Kstrike\\k", "under over strike"},
      {"\\S1/2; \\S1^2; \\S+0.1#-0.2;", "1/2 1/2 +0.1/-0.2"},
      {"H7\\~h6", "H7 h6"},
      {"{\\C1;red} {\\fArial;{\\L\\U+592a}}", "red 太"},
      {"line\\Pnext", "line\\Pnext"},
      {"keeps \\\\ \\{ \\} for the split", "keeps \\\\ \\{ \\} for the split"},
      {"unknown \\X code, \\Ux", "unknown \\X code, \\Ux"},
      {"\\S\\U+00B10.1^\\C1;-0.2;mm", "±0.1/-0.2mm"},
      {"\\S1#2", "1/2"},
      {"cut \\C1", "cut "},
      {"stray } brace", "stray  brace"},
      {"{never closed", "never closed"},
  });
}

// The first group that sets a relative height stays for the split; other braces go.
TEST(DxfMText, KeepsTheFirstGroupThatSetsAHeight) {
  // Only a top-level group with a relative \H…x; keeps its braces, and any other codes inside it
  // are dropped. Colour-only groups, absolute heights, nested groups and any later height group
  // lose their braces.
  ExpectTranslations({
      {"AB{\\H0.7x;CD}EF", "AB{\\H0.7x;CD}EF"},
      {"{\\C1;A}B{\\C2;\\H0.5x;\\LC\\l}{\\H2x;D}", "AB{\\H0.5x;C}D"},
      {"{A{\\H0.5x;B}}C", "ABC"},
      {"{\\H2;A}B", "AB"},
  });
}

// Shift_JIS characters whose second byte is "\" (ソ, 表) or "}" (±) are no codes or braces.
TEST(DxfMText, CodesAreFoundOnlyAtCharacterStarts) {
  // Here the backslash bytes are the second bytes of 表 and ソ, so nothing is taken for a code and
  // the text stays unchanged.
  std::string text = Utf8ToCp932("表A1;ソU+00D7");
  TranslateMTextCodes(text);
  EXPECT_EQ(text, Utf8ToCp932("表A1;ソU+00D7"));
  // A backslash before a character is no code.
  text = Utf8ToCp932("{\\±\\H0.5x;A}");
  TranslateMTextCodes(text);
  // The escaped ± is kept, and the group is rebuilt with its height code first.
  EXPECT_EQ(text, Utf8ToCp932("{\\H0.5x;\\±A}"));

  std::string s1 = Utf8ToCp932("±{\\H0.5x;ソ}");
  std::string s2;
  // The } that is the second byte of ± does not close anything; the group's factor 0.5 is returned
  // and its text ends up in s2.
  EXPECT_DOUBLE_EQ(SplitMTextBraces(s1, s2), 0.5);
  EXPECT_EQ(s1, Utf8ToCp932("±"));
  EXPECT_EQ(s2, Utf8ToCp932("ソ"));
}

// The return value is the group's relative height. It is −1 where no group is found, and 1 where
// the group has no readable \H…x;. Escaped braces and backslashes come out unescaped in both s1
// and s2.
TEST(DxfMText, SplitsOffItsFirstBracedGroup) {
  struct Case {
    const char* in;
    double factor;
    const char* s1;
    const char* s2;
  } cases[] = {
      {"AB{\\H0.7x;CD}EF", 0.7, "ABEF", "CD"},
      {"AB{CD}EF{GH}", 1.0, "ABEF{GH}", "CD"},
      {"no braces", -1, "no braces", ""},
      {"open { only", -1, "open { only", ""},
      {"A}B{C", 1.0, "A}B{C", ""},
      {"{\\Hbig x;CD}", 1.0, "", "CD"},
      {"{\\H2;x;CD}", 1.0, "", "CD"},
      {"{x;\\H0.5CD}", 1.0, "", "x;\\H0.5CD"},
      {"a\\{b\\}{\\H0.5x;c\\}}", 0.5, "a{b}", "c}"},
      {"\\\\{x}", 1.0, "\\", "x"},
      {"no \\{ group \\}", -1, "no { group }", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    std::string s1 = c.in;
    std::string s2;
    EXPECT_DOUBLE_EQ(SplitMTextBraces(s1, s2), c.factor);
    EXPECT_EQ(s1, c.s1);
    EXPECT_EQ(s2, c.s2);
  }
}

// Wraps the pairs in one MTEXT entity and reads them. When no text results, it returns a default
// MText so the caller never indexes an empty list.
MText ReadMText(const std::string& pairs) {
  TCal doc;
  EXPECT_EQ(ReadDxfString(doc, DxfEntities(DxfPairs({{0, "MTEXT"}}) + pairs)), 1);
  EXPECT_EQ(doc.Texts.Count, 1);
  return doc.Texts.Count > 0 ? doc.Texts.Data[0] : MText();
}

// Width is code 41, or else the character count times height times 0.5. Middle centre (attachment
// 5) shifts x by 20/2 and y by 4/2, giving (90, 48). Top centre with "ABCD" gives width 4 × 2.5 ×
// 0.5 = 5, so x is 97.5 and y drops by the height to 47.5. Attachment 12 means no shift.
TEST(DxfMText, ShiftsItsInsertionPointByTheAttachment) {
  struct Case {
    const char* name;
    std::string pairs;
    double x, y;
  } cases[] = {
      {"middle centre",
       DxfPairs({{10, "100"}, {20, "50"}, {40, "4"}, {41, "20"}, {71, "5"}, {1, "x"}}), 90, 48},
      {"top centre, width from the text",
       DxfPairs({{10, "100"}, {20, "50"}, {40, "2.5"}, {41, "0"}, {71, "2"}, {1, "ABCD"}}), 97.5,
       47.5},
      {"top left without height", DxfPairs({{10, "100"}, {20, "50"}, {71, "1"}, {1, "A"}}), 100,
       50},
      {"bottom right", DxfPairs({{10, "100"}, {20, "50"}, {40, "4"}, {41, "20"}, {71, "9"}}), 80,
       50},
      {"no attachment", DxfPairs({{10, "100"}, {20, "50"}, {40, "4"}, {41, "20"}, {71, "12"}}), 100,
       50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MText text = ReadMText(c.pairs);
    EXPECT_DOUBLE_EQ(text.x, c.x);
    EXPECT_DOUBLE_EQ(text.y, c.y);
  }
}

// The direction from 11/21 gives atan2 in degrees, so (−1, −1) is −135. A zero vector gives 0.
// Whichever of direction and rotation (50) comes later decides the angle.
TEST(DxfMText, TakesItsAngleFromTheLastOfDirectionAndRotation) {
  struct Case {
    const char* name;
    std::string pairs;
    double angle;
  } cases[] = {
      {"up", DxfPairs({{11, "0"}, {21, "1"}}), 90},
      {"down", DxfPairs({{11, "0"}, {21, "-2"}}), -90},
      {"left", DxfPairs({{11, "-1"}, {21, "0"}}), 180},
      {"left and down", DxfPairs({{11, "-1"}, {21, "-1"}}), -135},
      {"no direction", DxfPairs({{11, "0"}, {21, "0"}}), 0},
      {"rotation after direction", DxfPairs({{11, "0"}, {21, "1"}, {50, "30"}}), 30},
      {"direction after rotation", DxfPairs({{50, "30"}, {11, "1"}, {21, "1"}}), 45},
      {"neither", "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(ReadMText(c.pairs).Angle, c.angle, 1e-12);
  }
}

TEST(DxfMText, KeepsItsWholeText) {
  // Code 3 pieces come first in order, with code 1 last. A second code 1 replaces the first rather
  // than being added to it.
  MText text = ReadMText(DxfPairs({{3, "first "}, {3, "second "}, {1, "last"}}));
  EXPECT_EQ(FieldText(text.Text), "first second last");
  text = ReadMText(DxfPairs({{3, "only chunks"}}));
  EXPECT_EQ(FieldText(text.Text), "only chunks");
  text = ReadMText(DxfPairs({{1, "replaced"}, {1, "kept"}}));
  EXPECT_EQ(FieldText(text.Text), "kept");
}

// Past a megabyte the pieces take room for the rest of the file at once; the text stays whole:
// its length places it, and the braced group at its end is split off.
TEST(DxfMText, KeepsAWholeTextPastAMegabyte) {
  // 5000 pieces of 250 bytes plus the 12-byte tail make 1,250,012 characters, so the width is
  // 1,250,012 × 2 × 0.5. Attachment 2 moves x left by half of that.
  constexpr int kPieces = 5000;
  constexpr size_t kPieceBytes = 250;
  std::string pairs = DxfPairs({{10, "100"}, {20, "50"}, {40, "2"}, {71, "2"}});
  for (int i = 0; i < kPieces; ++i) {
    std::string piece = std::to_string(i) + ":";
    pairs += DxfPairs({{3, piece + std::string(kPieceBytes - piece.size(), 'a')}});
  }
  const std::string last = "{\\H0.5x;end}";
  pairs += DxfPairs({{1, last}});
  MText text = ReadMText(pairs);
  const double width = static_cast<double>(kPieces * kPieceBytes + last.size()) * 2 * 0.5;
  EXPECT_DOUBLE_EQ(text.x, 100 - width / 2);
  EXPECT_EQ(FieldText(text.Text).substr(0, 6), "0:aaaa");
  EXPECT_EQ(FieldText(text.AltText), "end");
  // CharWidth is the height 2 times the group's factor 0.5.
  EXPECT_DOUBLE_EQ(text.CharWidth, 1.0);
}

// With AC1027 in the header, the pieces are joined before being converted from UTF-8, so a
// character split between a code 3 piece and the code 1 piece still converts whole.
TEST(DxfMText, PiecesOfUtf8TextsMayEndInsideACharacter) {
  std::string hole = "穴";  // three bytes in UTF-8
  TCal doc;
  std::string text =
      DxfPairs({{0, "SECTION"}, {2, "HEADER"}, {9, "$ACADVER"}, {1, "AC1027"}, {0, "ENDSEC"}}) +
      DxfEntities(
          DxfPairs({{0, "MTEXT"}, {3, "A" + hole.substr(0, 2)}, {1, hole.substr(2) + "B"}}));
  ASSERT_EQ(ReadDxfString(doc, text), 1);
  ASSERT_EQ(doc.Texts.Count, 1);
  EXPECT_EQ(FieldText(doc.Texts.Data[0].Text), Utf8ToCp932("A穴B"));
}

// Writers of release 2018 append the text's columns as an embedded object.
TEST(DxfMText, EmbeddedObjectsAreNoPartOfTheText) {
  // The pairs after 101 belong to the embedded object and do not overwrite the text's own values.
  // Position, height 2.5 and the direction (0, 1) stay in force: angle 90, and top-left attachment
  // lowers y by the height.
  MText text = ReadMText(DxfPairs({{10, "5"},
                                   {20, "6"},
                                   {40, "2.5"},
                                   {41, "30"},
                                   {71, "1"},
                                   {1, "text"},
                                   {11, "0"},
                                   {21, "1"},
                                   {101, "Embedded Object"},
                                   {70, "1"},
                                   {10, "1.0"},
                                   {20, "0.0"},
                                   {11, "5"},
                                   {21, "6"},
                                   {40, "30"},
                                   {41, "0"},
                                   {46, "0"}}));
  EXPECT_DOUBLE_EQ(text.x, 5.0);
  EXPECT_DOUBLE_EQ(text.y, 6.0 - 2.5);
  EXPECT_DOUBLE_EQ(text.Height, 2.5);
  EXPECT_DOUBLE_EQ(text.Angle, 90.0);
}

TEST(DxfMText, LongTextsAreCutToTheirField) {
  std::string chunk(250, 'a');
  MText text = ReadMText(
      DxfPairs({{10, "100"}, {40, "2"}, {71, "3"}, {3, chunk}, {3, chunk}, {1, "{\\H0.5x;tail}"}}));
  // The 500 a's are cut to the 255-byte field, while the group still splits off and gives
  // CharWidth 2 × 0.5.
  EXPECT_EQ(FieldText(text.Text), std::string(255, 'a'));
  EXPECT_EQ(FieldText(text.AltText), "tail");
  EXPECT_DOUBLE_EQ(text.CharWidth, 1.0);
  // The width counts the whole text, braces and codes included.
  EXPECT_DOUBLE_EQ(text.x, 100 - (500 + 13) * 2 * 0.5);
}

TEST(DxfMText, BracedGroupBecomesTheSecondString) {
  MText text = ReadMText(DxfPairs({{40, "4"}, {1, "AB{\\H0.7x;CD}EF"}}));
  EXPECT_EQ(FieldText(text.Text), "ABEF");
  EXPECT_EQ(FieldText(text.AltText), "CD");
  // With a split-off group, CharWidth is the height times the group's factor: 4 × 0.7.
  EXPECT_DOUBLE_EQ(text.CharWidth, 4 * 0.7);

  // Braces that only group formatting are no second string.
  text = ReadMText(DxfPairs({{40, "4"}, {1, "AB{\\C1;CD}"}}));
  EXPECT_EQ(FieldText(text.Text), "ABCD");
  EXPECT_EQ(FieldText(text.AltText), "");
  // Without a split-off group, CharWidth is 10 here for height 4, not height times a factor.
  EXPECT_DOUBLE_EQ(text.CharWidth, 10.0);

  text = ReadMText(DxfPairs({{40, "4"}, {1, "plain"}}));
  EXPECT_EQ(FieldText(text.AltText), "");
  EXPECT_DOUBLE_EQ(text.CharWidth, 10.0);
}

// A factor of "big" counts as 1, giving CharWidth 3 × 1, and the LINE after the text is still
// read.
TEST(DxfMText, AHeightFactorThatIsNoNumberCountsAsOne) {
  TCal doc;
  std::string text = DxfEntities(DxfPairs({{0, "MTEXT"}, {40, "3"}, {1, "A{\\Hbig x;B}"}}) +
                                 DxfPairs({{0, "LINE"}, {11, "1"}}));
  ASSERT_EQ(ReadDxfString(doc, text), 1);
  ASSERT_EQ(doc.Texts.Count, 1);
  EXPECT_DOUBLE_EQ(doc.Texts.Data[0].CharWidth, 3.0);
  EXPECT_EQ(doc.Lines.Count, 1);
}

}  // namespace
