#include "pocketing/stroke_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "loop_fixtures.h"
#include "pass_checks.h"
#include "platform/paths.h"
#include "stroke_font_fixture.h"
#include "test_support/temp_folder.h"

namespace {

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    text += line + "\n";
  }
  return text;
}

// One element in a line of text: its code, label, depth move and end points.
std::string Describe(const TRIMLINE& e) {
  char text[512];
  std::snprintf(text, sizeof text, "G%d %s Z%d (%g,%g)-(%g,%g)", e.G, e.Label, e.ZMove, e.Start.x,
                e.Start.y, e.End.x, e.End.y);
  return text;
}

std::vector<std::string> Described(const TrimLines& path) {
  std::vector<std::string> lines;
  for (int i = 0; i < path.Lines.Count; ++i) {
    lines.push_back(Describe(path.Lines.Data[i]));
  }
  return lines;
}

class StrokeText : public ::testing::Test {
 protected:
  StrokeText() : Font(Joined(kTestFontLines)) {
    Text.Height = 32;  // one grid unit a millimetre
  }

  std::vector<std::string> Engrave(const std::string& text) {
    CopyField(Text.Text, text);
    TrimLines out;
    EXPECT_EQ(StrokeTextToPlot(out, Text, Font, Start), kStrokeTextDone) << text;
    EXPECT_EQ(ChainGap(out, false), "") << text;
    return Described(out);
  }

  const StrokeFont Font;
  MText Text;
  LPoint Start{-5, -5};
};

TEST_F(StrokeText, OneHorizontalStroke) {
  EXPECT_EQ(Engrave("A"), (std::vector<std::string>{"G0 StartToA0 Z1 (-5,-5)-(2,10)",
                                                    "G1 A0 Z1 (2,10)-(20,10)"}));
}

TEST_F(StrokeText, TheCodesOfAStrokeWord) {
  struct Case {
    const char* Text;
    std::vector<std::string> Path;
  } cases[] = {
      // Drawing codes in a row draw on; a slanted piece through an x without drawing.
      {"L",
       {"G0 StartToL0 Z1 (-5,-5)-(0,20)", "G1 L0 Z0 (0,20)-(0,0)", "G1 L1 Z0 (0,0)-(10,0)",
        "G1 L2 Z1 (10,0)-(14,10)"}},
      // Ignored codes; a pen-up code lifts after the piece before it, and the move carries the
      // number of the piece after it.
      {"T",
       {"G0 StartToT0 Z1 (-5,-5)-(0,30)", "G1 T0 Z1 (0,30)-(29,30)", "G0 T1 Z1 (29,30)-(13,30)",
        "G1 T1 Z1 (13,30)-(13,0)"}},
      // 0x7E takes the previous x back to 0 and lifts.
      {"7", {"G0 StartTo70 Z1 (-5,-5)-(0,5)", "G1 70 Z1 (0,5)-(6,5)"}},
      // A glyph that draws before any pen-up code starts at its origin.
      {"D", {"G0 StartToD0 Z1 (-5,-5)-(0,0)", "G1 D0 Z1 (0,0)-(10,0)"}},
      {"", {}},
      {" ", {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Engrave(c.Text), c.Path) << c.Text;
  }
}

TEST_F(StrokeText, MonospaceAdvancesThirtyUnitsAndTheSpacing) {
  Text.Height = 10;
  Text.Flag = 1;
  Text.x = 100;
  Text.y = 50;
  const std::vector<std::string> path = Engrave("IA");
  // I at 100 + 3 units, A at 100 + (30 + 1) + 2 units; a unit is 0.3125.
  EXPECT_EQ(path, (std::vector<std::string>{"G0 StartToI0 Z1 (-5,-5)-(100.938,50.3125)",
                                            "G1 I0 Z1 (100.938,50.3125)-(100.938,56.25)",
                                            "G0 A0 Z1 (100.938,56.25)-(110.312,53.125)",
                                            "G1 A0 Z1 (110.312,53.125)-(115.938,53.125)"}));
}

TEST_F(StrokeText, ProportionalAdvanceIsTheWidestDrawingSoFar) {
  Text.Length = 2;
  // L reaches x 14, I only 3: I advances by 14 + 2 too.
  const std::vector<std::string> path = Engrave("LII");
  ASSERT_EQ(path.size(), 8u);
  EXPECT_EQ(path[5], "G1 I0 Z1 (19,1)-(19,20)");
  EXPECT_EQ(path[7], "G1 I0 Z1 (35,1)-(35,20)");
}

TEST_F(StrokeText, TheWholeTextTurnsAboutItsPosition) {
  Text.x = 10;
  Text.y = 20;
  Text.Angle = 90;
  Text.Flag = 1;
  Text.Length = 0;
  const std::vector<std::string> path = Engrave("AA");
  // Unturned the second A runs from (42,30) to (60,30).
  EXPECT_EQ(path[3], "G1 A0 Z1 (0,52)-(0,70)");
}

TEST_F(StrokeText, CharactersOfTwoBytesAndHalfWidthKatakana) {
  Text.Flag = 1;
  Text.Length = 0;
  // "あ" (Shift_JIS 82 A0, JIS 2422), then "ｱ" (B1), one byte.
  const std::string a = "\x82\xA0";
  const std::string ka = "\xB1";
  EXPECT_EQ(Engrave(a + ka),
            (std::vector<std::string>{
                "G0 StartTo" + a + "0 Z1 (-5,-5)-(0,1)", "G1 " + a + "0 Z1 (0,1)-(7,2)",
                "G0 " + ka + "0 Z1 (7,2)-(32,3)", "G1 " + ka + "0 Z1 (32,3)-(32,6)"}));
}

TEST_F(StrokeText, ALeadByteWithoutItsTrailByteEndsTheText) {
  EXPECT_EQ(Engrave("A\x82"), Engrave("A"));
  // A whole field without a terminating NUL is read to its end and no further.
  std::memset(Text.Text, 'A', sizeof Text.Text);
  TrimLines out;
  ASSERT_EQ(StrokeTextToPlot(out, Text, Font, Start), kStrokeTextDone);
  EXPECT_EQ(out.Lines.Count, 2 * 256);
  Text.Text[255] = '\x82';
  ASSERT_EQ(StrokeTextToPlot(out, Text, Font, Start), kStrokeTextDone);
  EXPECT_EQ(out.Lines.Count, 2 * 255);
}

TEST_F(StrokeText, AMissingGlyphLeavesTheOutputAsItWas) {
  for (const char* text : {"AZ", "A\x82\xA1", "A\x82\x20", "\x80"}) {
    CopyField(Text.Text, text);
    TrimLines out;
    TRIMLINE old = Straight(1, 2, 3, 4);
    CopyField(old.Label, "old");
    out.Lines.Add(old);
    out.Failed = 1;
    EXPECT_EQ(StrokeTextToPlot(out, Text, Font, Start), kStrokeGlyphMissing) << text;
    ASSERT_EQ(out.Lines.Count, 1) << text;
    EXPECT_EQ(LabelOf(out.Lines.Data[0]), "old");
    EXPECT_EQ(out.Failed, 1);
  }
}

TEST_F(StrokeText, TheFontFileIsReadOnceOrReportedUnreadable) {
  const TempFolder folder("stroke text ");
  const std::string path = folder.Write("KST32B.TXT", kTestFontLines);
  CopyField(Text.Text, "A");
  TrimLines out;
  out.Failed = 1;
  ASSERT_EQ(StrokeTextToPlot(out, Text, path, Start), kStrokeTextDone);
  EXPECT_EQ(out.Lines.Count, 2);
  EXPECT_EQ(out.Failed, 0);
  EXPECT_EQ(StrokeTextToPlot(out, Text, folder.File("none.txt"), Start), kStrokeFontUnreadable);
  EXPECT_EQ(out.Lines.Count, 2);
}

TEST(StrokeTextShippedFont, EngravesABC123) {
  MText text;
  text.x = 10;
  text.y = 20;
  text.Height = 32;
  text.Flag = 1;
  CopyField(text.Text, "ABC123");
  TrimLines out;
  ASSERT_EQ(StrokeTextToPlot(out, text, ProgramFolder() + "/KST32B.TXT", LPoint(0, 0)),
            kStrokeTextDone);
  EXPECT_EQ(ChainGap(out, false), "");
  // Every character has its strokes, in order, inside its cell of 31 x 32 units; moves are
  // rapid, strokes cut, and the pen is lifted by every move and at the end.
  const std::string characters = "ABC123";
  std::string drawn;
  for (int i = 0; i < out.Lines.Count; ++i) {
    const TRIMLINE& e = out.Lines.Data[i];
    std::string label = LabelOf(e);
    if (i == 0) {
      ASSERT_TRUE(label.starts_with("StartTo"));
      label = label.substr(7);
    }
    if (drawn.empty() || label[0] != drawn.back()) {
      drawn += label[0];
    }
    const double left = 10 + 31.0 * characters.find(label[0]);
    EXPECT_GE(e.End.x, left) << label;
    EXPECT_LE(e.End.x, left + 30) << label;
    EXPECT_GE(e.End.y, 20) << label;
    EXPECT_LE(e.End.y, 20 + 31) << label;
    const bool lifted = i + 1 == out.Lines.Count || out.Lines.Data[i + 1].G == kRapidMotion;
    EXPECT_TRUE(e.G == kRapidMotion || e.G == kFeedMotion) << label;
    EXPECT_EQ(e.ZMove, e.G == kRapidMotion || lifted ? kDepthToggle : kDepthNone) << label;
  }
  EXPECT_EQ(drawn, characters);
}

}  // namespace
