#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontMetrics>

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
  EXPECT_GT(CountPixels(image, QRect(30, 20, width, 20), clBlack), 20);
  EXPECT_EQ(CountOtherPixels(image, QRect(0, 0, 120, 20), clWhite), 0);
  EXPECT_EQ(CountOtherPixels(image, QRect(0, 0, 30, 60), clWhite), 0);
  EXPECT_EQ(CountOtherPixels(image, QRect(0, 41, 120, 19), clWhite), 0);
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
  EXPECT_GT(CountPixels(image, QRect(10, 10, width, 10), clYellow), width * 3);
  EXPECT_EQ(CountPixels(image, QRect(0, 0, 10, 40), clYellow), 0);
}

TEST(CanvasText, EscapementTurnsTheTextCounterClockwise) {
  TBitmap bitmap(60, 140);
  TCanvas* canvas = bitmap.Canvas();
  canvas->Font.Height = 16;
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
  canvas->Font.Escapement = 450;
  const int turned = canvas->TextWidth(QStringLiteral("WWW"));
  canvas->Font.Escapement = 0;
  EXPECT_EQ(turned, canvas->TextWidth(QStringLiteral("WWW")));
}

TEST(CanvasText, PositiveHeightIsTheCellHeight) {
  for (int cell : {8, 13, 20, 47}) {
    const QFontMetrics metrics(FaceFontByCellHeight(QString(), cell));
    EXPECT_NEAR(metrics.ascent() + metrics.descent(), cell, 1.5) << cell;
  }
}

TEST(FontFallback, MissingJapaneseFacesFallBackToAnInstalledJapaneseFont) {
  for (const char* face : {"ＭＳゴジック", "ＭＳ ゴシック", "ＭＳ Ｐゴシック", ""}) {
    const QString family = ResolveFontFamily(QString::fromUtf8(face));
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
  EXPECT_GT(canvas->TextWidth(QString::fromUtf8("穴位置工具")), 80);
  EXPECT_GT(CountOtherPixels(image, image.rect(), clWhite), 150);
}

}  // namespace
