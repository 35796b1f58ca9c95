// Japanese labels and texts: Shift_JIS records shown in an installed Japanese font when the
// face they name is missing.
#include <gtest/gtest.h>

#include <QFontDatabase>

#include "platform/encoding.h"
#include "platform/fixed_field.h"
#include "platform_ui/font_fallback.h"
#include "platform_ui/text_convert.h"
#include "view_test_support.h"

namespace {

class JapaneseText : public testing::Test {
 protected:
  // Members are built in declaration order (Saved, Ready, F), so this body runs last and sets the
  // pen on the fixture's own box after the frame exists.
  JapaneseText() { F.Box()->DrawCanvas->Pen.Color = clBlack; }

  // Resets the global setting to a fresh Setting with display scale 1; it returns a bool only so
  // it can initialise the Ready member.
  static bool UseDefaults() {
    SysSetting = Setting();
    SysSetting.DisplayScall = 1;
    return true;
  }
  // The installed family that stands in for the default face, as CP932 bytes.
  static std::string FallbackFace() {
    return FromUnicode(ResolveFontFamily(ToUnicode(kDefaultDrawingFont)));
  }

  ScopedSetting Saved;
  // Declared after Saved and before F, so the reset happens before the frame fixture is built and
  // reads the setting.
  bool Ready = UseDefaults();
  FrameFixture F;
};

TEST_F(JapaneseText, MissingFaceFallsBackToAnInstalledJapaneseFont) {
  const QString family = ToUnicode(FallbackFace());
  // The resolved family must be listed for the Japanese writing system; if it is not, its name is
  // printed.
  EXPECT_TRUE(QFontDatabase::families(QFontDatabase::Japanese).contains(family))
      << family.toStdString();
  // The default face must be absent, or the fallback would not be exercised.
  EXPECT_FALSE(QFontDatabase::hasFamily(ToUnicode(kDefaultDrawingFont)));
}

TEST_F(JapaneseText, PointLabelShowsItsShiftJisText) {
  const std::string label = Utf8ToCp932("原点一");
  const QImage shown = Rendered(F, [&] { F.Frame.DrawPointLabel(LPoint(-50, 20), label.c_str()); });
  EXPECT_GT(CountPixels(shown, shown.rect(), clRed), 20);
  // Naming the resolved family directly must give an identical picture, showing the missing face
  // was drawn with exactly that family.
  SysSetting.font = FallbackFace();
  const QImage byName =
      Rendered(F, [&] { F.Frame.DrawPointLabel(LPoint(-50, 20), label.c_str()); });
  EXPECT_TRUE(shown == byName);
  // Question marks must draw differently, so the label was not drawn as replacement marks.
  const QImage replaced = Rendered(F, [&] { F.Frame.DrawPointLabel(LPoint(-50, 20), "???"); });
  EXPECT_FALSE(shown == replaced);
}

TEST_F(JapaneseText, DrawingTextInAMissingFaceRendersLikeTheInstalledFont) {
  MText text;
  text.x = -100;
  text.y = -20;
  text.Angle = 30;
  text.Height = 15;
  CopyField(text.Text, Utf8ToCp932("穴位置"));
  // A full-width face name in CP932; the final check expects it to render exactly like the
  // fallback family.
  CopyField(text.Font, Utf8ToCp932("ＭＳ ゴシック"));
  const QImage shown = Rendered(F, [&] { F.Frame.DrawMText(&text); });
  EXPECT_GT(CountOtherPixels(shown, shown.rect(), clWhite), 100);
  CopyField(text.Font, FallbackFace());
  EXPECT_TRUE(Rendered(F, [&] { F.Frame.DrawMText(&text); }) == shown);
}

TEST_F(JapaneseText, AxisSignLettersMayBeJapanese) {
  SysSetting.xstring = Utf8ToCp932("横");
  SysSetting.ystring = Utf8ToCp932("縦");
  const QImage sign = Rendered(F, [&] { F.Frame.DrawBackground(4); });
  SysSetting.xstring = "?";
  SysSetting.ystring = "?";
  EXPECT_FALSE(Rendered(F, [&] { F.Frame.DrawBackground(4); }) == sign);
  // Needs more than ten non-white pixels in the 20 by 16 area at (30, 46), taken from the picture
  // drawn with the Japanese letters.
  EXPECT_GT(CountOtherPixels(sign, QRect(30, 46, 20, 16), clWhite), 10);
}

}  // namespace
