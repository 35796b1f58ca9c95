/*
 * Checks how the canvas places, fills, turns and measures text, and how missing font faces resolve
 * to installed ones. TextOut puts the text cell's top-left corner at its point and advances PenPos
 * by TextWidth. A positive Font.Height is a cell height, and Escapement turns the text in tenths
 * of a degree counter-clockwise. The pixel-exact test compares TextOut with QtPlainText, Qt's own
 * drawing of the same case, over two passes on one canvas.
 */
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>
#include <QTransform>

#include "canvas_test_support.h"
#include "platform_ui/bitmap.h"
#include "platform_ui/font_fallback.h"

namespace {

TEST(CanvasText, TextOutPutsTheCellsTopLeftCornerAtThePoint) {
  TBitmap bitmap(120, 60);
  TCanvas* canvas = bitmap.Canvas();
  canvas->Font.Height = 20;
  canvas->Brush.Style = bsClear;
  canvas->TextOut(30, 20, QStringLiteral("HHHH"));
  const int width = canvas->TextWidth(QStringLiteral("HHHH"));
  const QImage& image = bitmap.Image();
  // Height 20 gives a 20-pixel cell, so ink must lie from column 30 on and in rows 20 to 40; the
  // strips above, left and below stay white.
  EXPECT_GT(CountPixels(image, QRect(30, 20, width, 20), clBlack), 20);
  EXPECT_EQ(CountOtherPixels(image, QRect(0, 0, 120, 20), clWhite), 0);
  EXPECT_EQ(CountOtherPixels(image, QRect(0, 0, 30, 60), clWhite), 0);
  EXPECT_EQ(CountOtherPixels(image, QRect(0, 41, 120, 19), clWhite), 0);
  // The pen ends at the end of the text on the same row, x = 30 + width.
  EXPECT_EQ(canvas->PenPos, TPoint(30 + width, 20));
}

TEST(CanvasText, SolidBrushFillsTheCellFirst) {
  TBitmap bitmap(100, 40);
  TCanvas* canvas = bitmap.Canvas();
  canvas->Font.Height = -14;
  canvas->Brush.Color = clYellow;
  canvas->TextOut(10, 10, QStringLiteral("a b"));
  const int width = canvas->TextWidth(QStringLiteral("a b"));
  const QImage& image = bitmap.Image();
  // More than width × 3 of the width × 10 pixels in the cell's top rows must be yellow, so the
  // brush fills the cell behind the glyphs; nothing left of x = 10 is filled.
  EXPECT_GT(CountPixels(image, QRect(10, 10, width, 10), clYellow), width * 3);
  EXPECT_EQ(CountPixels(image, QRect(0, 0, 10, 40), clYellow), 0);
}

TEST(CanvasText, EscapementTurnsTheTextCounterClockwise) {
  TBitmap bitmap(60, 140);
  TCanvas* canvas = bitmap.Canvas();
  canvas->Font.Height = 16;
  // 900 tenths is 90 degrees, so the text reads upwards.
  canvas->Font.Escapement = 900;
  canvas->Brush.Style = bsClear;
  const int width = canvas->TextWidth(QStringLiteral("ROTATED"));
  canvas->TextOut(20, 120, QStringLiteral("ROTATED"));
  const QImage& image = bitmap.Image();
  // Reading upwards from (20, 120), the cell lies to the right of x = 20 and above y = 120.
  EXPECT_GT(CountPixels(image, QRect(20, 120 - width, 16, width), clBlack), 30);
  EXPECT_EQ(CountOtherPixels(image, QRect(0, 0, 19, 140), clWhite), 0);
  EXPECT_EQ(CountOtherPixels(image, QRect(0, 122, 60, 18), clWhite), 0);
  EXPECT_EQ(CountOtherPixels(image, QRect(38, 0, 22, 140), clWhite), 0);
}

TEST(CanvasText, WidthFollowsTextAndSize) {
  TBitmap bitmap(10, 10);
  TCanvas* canvas = bitmap.Canvas();
  EXPECT_EQ(canvas->TextWidth(QString()), 0);
  const int small = canvas->TextWidth(QStringLiteral("WWW"));
  EXPECT_GT(small, 0);
  EXPECT_GT(canvas->TextWidth(QStringLiteral("WWWWWW")), small);
  canvas->Font.Height = -40;
  EXPECT_GT(canvas->TextWidth(QStringLiteral("WWW")), small * 2);
  // A 45-degree turn leaves TextWidth unchanged, as it is measured along the text.
  canvas->Font.Escapement = 450;
  const int turned = canvas->TextWidth(QStringLiteral("WWW"));
  canvas->Font.Escapement = 0;
  EXPECT_EQ(turned, canvas->TextWidth(QStringLiteral("WWW")));
}

struct PlainTextCase {
  const char* Face;
  int Height;
  int Escapement;
  const char* Text;
};

// The picture of Qt's own plain text drawing of the case, placed as TextOut places its text.
QImage QtPlainText(const PlainTextCase& c, QPoint at) {
  QImage image(260, 260, QImage::Format_RGB32);
  image.fill(Qt::white);
  const QString face = QString::fromUtf8(c.Face);
  // A positive height picks the font by cell height; a negative one is negated and passed to
  // FaceFont.
  const QFont font =
      c.Height > 0 ? FaceFontByCellHeight(face, c.Height) : FaceFont(face, -c.Height);
  QPainter painter(&image);
  QTransform turn;
  turn.translate(at.x(), at.y());
  // Qt turns clockwise in its downward-growing coordinates, so the escapement is negated and
  // divided by ten: 900 becomes -90 degrees, reading upwards.
  turn.rotate(-c.Escapement / 10.0);
  painter.setTransform(turn);
  painter.setFont(font);
  painter.setPen(Qt::black);
  // Drawing at y = ascent puts the cell's top-left corner at the origin, and so at the point.
  painter.drawText(0, QFontMetrics(font).ascent(), QString::fromUtf8(c.Text));
  return image;
}

// Texts are shaped once and drawn from their kept glyphs: the pixels stay those of Qt's plain
// text drawing, the first time and every time after, in every size, turn and script.
TEST(CanvasText, TextsDrawnAgainKeepThePixelsOfPlainTextDrawing) {
  const PlainTextCase cases[] = {
      {"", -12, 0, "A-12"},
      {"", 9, 0, "R0.5 %"},
      {"", -20, 450, "Hole 12"},
      {"", 16, 900, "ROTATED"},
      {"", -14, 1800, "upside down"},
      {"", -30, 300, "Wave"},
      {"", -90, 0, "Ag"},
      {"", -70, 2700, "Big"},
      {"ＭＳゴジック", 24, 0, "穴位置 A-1 工具"},
      {"ＭＳ Ｐゴシック", -18, 600, "φ10 ±0.05 45°"},
      {"", -16, 0, "tab\tand\nbreak"},
      {"", -12, 0, ""},
  };
  const QPoint at(100, 120);
  for (const PlainTextCase& c : cases) {
    const QImage expected = QtPlainText(c, at);
    TBitmap bitmap(260, 260);
    TCanvas* canvas = bitmap.Canvas();
    canvas->Font.Name = QString::fromUtf8(c.Face);
    canvas->Font.Height = c.Height;
    canvas->Font.Escapement = c.Escapement;
    canvas->Brush.Style = bsClear;
    for (int pass = 0; pass < 2; ++pass) {
      canvas->Pen.Color = clWhite;
      canvas->Brush.Color = clWhite;
      canvas->Brush.Style = bsSolid;
      // The white-on-white rectangle covers the whole 260 × 260 surface, so each pass draws on the
      // same blank page.
      canvas->Rectangle(0, 0, 261, 261);
      canvas->Brush.Style = bsClear;
      canvas->TextOut(at.x(), at.y(), QString::fromUtf8(c.Text));
      EXPECT_EQ(bitmap.Image(), expected) << c.Text << " pass " << pass;
    }
  }
}

TEST(CanvasText, PositiveHeightIsTheCellHeight) {
  for (int cell : {8, 13, 20, 47}) {
    const QFontMetrics metrics(FaceFontByCellHeight(QString(), cell));
    // Ascent plus descent is the cell height, within 1.5 pixels for rounding.
    EXPECT_NEAR(metrics.ascent() + metrics.descent(), cell, 1.5) << cell;
  }
}

TEST(FontFallback, MissingJapaneseFacesFallBackToAnInstalledJapaneseFont) {
  for (const char* face : {"ＭＳゴジック", "ＭＳ ゴシック", "ＭＳ Ｐゴシック", ""}) {
    const QString family = ResolveFontFamily(QString::fromUtf8(face));
    // Each Japanese face name, the empty one included, must resolve to an installed family that
    // lists the Japanese writing system and holds a kanji glyph.
    EXPECT_TRUE(QFontDatabase::hasFamily(family)) << face;
    EXPECT_TRUE(QFontDatabase::writingSystems(family).contains(QFontDatabase::Japanese))
        << face << " -> " << family.toStdString();
    EXPECT_TRUE(QFontMetrics(FaceFont(QString::fromUtf8(face), 16)).inFontUcs4(U'漢'));
  }
}

TEST(FontFallback, InstalledFacesAreKept) {
  const QString installed = QFontDatabase::families().first();
  EXPECT_EQ(ResolveFontFamily(installed), installed);
}

TEST(CanvasText, JapaneseTextRendersInAMissingFace) {
  TBitmap bitmap(200, 40);
  TCanvas* canvas = bitmap.Canvas();
  canvas->Font.Name = QString::fromUtf8("ＭＳゴジック");
  canvas->Font.Height = 24;
  canvas->Brush.Style = bsClear;
  canvas->TextOut(4, 4, QString::fromUtf8("穴位置工具"));
  const QImage& image = bitmap.Image();
  // Five characters in a 24-pixel cell must measure over 80 pixels and leave over 150 inked
  // pixels, so the fallback drew real glyphs.
  EXPECT_GT(canvas->TextWidth(QString::fromUtf8("穴位置工具")), 80);
  EXPECT_GT(CountOtherPixels(image, image.rect(), clWhite), 150);
}

}  // namespace
