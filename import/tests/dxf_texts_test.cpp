// Texts as their authors typed them: the header's code page, and "\U+XXXX" characters in every
// kind of text.
#include <gtest/gtest.h>

#include <string>

#include "document/document.h"
#include "dxf_test_util.h"
#include "platform/encoding.h"
#include "platform/fixed_field.h"

namespace {

// Builds a HEADER section with $ACADVER set to the release code. $DWGCODEPAGE is written only when
// codePage is non-empty.
std::string Header(const std::string& release, const std::string& codePage) {
  std::string pairs = DxfPairs({{0, "SECTION"}, {2, "HEADER"}, {9, "$ACADVER"}, {1, release}});
  if (!codePage.empty()) {
    pairs += DxfPairs({{9, "$DWGCODEPAGE"}, {3, codePage}});
  }
  return pairs + DxfPairs({{0, "ENDSEC"}});
}

// A TEXT at the origin with height 2.5 on layer "0".
std::string Text(const std::string& text) {
  return DxfPairs({{0, "TEXT"}, {8, "0"}, {10, "0"}, {20, "0"}, {40, "2.5"}, {1, text}});
}

// Each case reads one text under a given release and code page and compares the stored CP932
// bytes. Under 1252 a byte with no CP932 character becomes "?", while \xB1 becomes ±. The code
// page name also matches in lower case. Under 936, with no code page, or under release AC1014, the
// bytes are kept unchanged. AC1024 is read as UTF-8 whatever the code page says.
TEST(DxfTexts, TheHeadersCodePageDecidesHowBytesAreRead) {
  const std::string sjis = Utf8ToCp932("穴");
  struct Case {
    const char* what;
    std::string header;
    std::string text;
    std::string stored;
  } cases[] = {
      {"release 2000, Western", Header("AC1015", "ANSI_1252"), "caf\xE9! \xB1",
       "caf?! " + Utf8ToCp932("±")},
      {"release 2004, the code page in lower case", Header("AC1018", "ansi_1252"), "\xE9\xE9",
       "??"},
      {"release 2000, Cyrillic", Header("AC1015", "ANSI_1251"), "\xC0", Utf8ToCp932("А")},
      {"release 2000, Japanese", Header("AC1015", "ANSI_932"), sjis, sjis},
      {"release 2000, Chinese: taken as it stands", Header("AC1015", "ANSI_936"), sjis, sjis},
      {"release 2000 without a code page", Header("AC1015", ""), sjis, sjis},
      {"release 14: taken as it stands", Header("AC1014", "ANSI_1252"), sjis, sjis},
      {"release 2010: UTF-8 whatever the code page", Header("AC1024", "ANSI_1252"), "穴", sjis},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TCal doc;
    ASSERT_EQ(ReadDxfString(doc, c.header + DxfEntities(Text(c.text))), 1);
    ASSERT_EQ(doc.Texts.Count, 1);
    EXPECT_EQ(FieldText(doc.Texts.Data[0].Text), c.stored);
  }
}

// \U+XXXX codes are decoded in layer names, block names, the INSERT's layer and both kinds of
// text. The group's layer 0 is therefore the decoded 穴 layer named by the INSERT. The MTEXT's
// {\fArial;…} formatting is dropped and its characters are kept. In the TEXT, × becomes x, ∅
// becomes Φ and é becomes "?".
TEST(DxfTexts, UnicodeCodesInTextsLayersAndBlockNames) {
  std::string layers = DxfPairs({{0, "SECTION"},
                                 {2, "TABLES"},
                                 {0, "TABLE"},
                                 {2, "LAYER"},
                                 {0, "LAYER"},
                                 {2, "\\U+7a74"},
                                 {62, "1"},
                                 {0, "ENDTAB"},
                                 {0, "ENDSEC"}});
  std::string blocks = DxfPairs({{0, "BLOCK"}, {2, "\\U+90e8\\U+54c1"}, {10, "0"}, {20, "0"}}) +
                       DxfLine("0", "0", "1", "0") + DxfPairs({{0, "ENDBLK"}});
  std::string entities =
      DxfPairs({{0, "INSERT"}, {8, "\\U+7a74"}, {2, "\\U+90e8\\U+54c1"}, {10, "5"}, {20, "5"}}) +
      Text("\\U+00D7\\U+2205 \\U+00e9") +
      DxfPairs({{0, "MTEXT"}, {8, "\\U+7a74"}, {1, "{\\fArial;\\U+592a}\\U+5b57"}});
  TCal doc;
  ASSERT_EQ(
      ReadDxfString(doc, Header("AC1015", "ANSI_1252") + layers + DxfDrawing(blocks, entities)), 1);
  ASSERT_EQ(doc.Layers.Count, 2);  // and "0" of the block's line
  EXPECT_EQ(doc.Layers.Data[0].Name, Utf8ToCp932("穴"));
  ASSERT_EQ(doc.Groups.Count, 1);
  EXPECT_EQ(FieldText(doc.Groups.Data[0].Name), Utf8ToCp932("部品"));
  EXPECT_EQ(doc.Groups.Data[0].Layer, 0);
  EXPECT_EQ(doc.Groups.Data[0].Lines.Count, 1);
  ASSERT_EQ(doc.Texts.Count, 2);
  EXPECT_EQ(FieldText(doc.Texts.Data[0].Text), Utf8ToCp932("xΦ ?"));
  EXPECT_EQ(FieldText(doc.Texts.Data[1].Text), Utf8ToCp932("太字"));
  EXPECT_EQ(doc.Texts.Data[1].Layer, 0);
}

// A backslash, braces and paragraph breaks typed into an MTEXT of a Western file.
TEST(DxfTexts, MultiLineTextOfAWesternFile) {
  TCal doc;
  std::string mtext = DxfPairs(
      {{0, "MTEXT"}, {40, "4"}, {1, "\xB1 0.1 \\\\ \\{a\\} \\U+00B0\\P{\\H0.5x;\\C1;\xE9}"}});
  ASSERT_EQ(ReadDxfString(doc, Header("AC1015", "ANSI_1252") + DxfEntities(mtext)), 1);
  ASSERT_EQ(doc.Texts.Count, 1);
  EXPECT_EQ(FieldText(doc.Texts.Data[0].Text), Utf8ToCp932("± 0.1 \\ {a} °\\P"));
  EXPECT_EQ(FieldText(doc.Texts.Data[0].AltText), "?");
  EXPECT_DOUBLE_EQ(doc.Texts.Data[0].CharWidth, 2.0);
}

}  // namespace
