#include <gtest/gtest.h>

#include <vector>

#include "canvas_test_support.h"
#include "platform_ui/bitmap.h"

namespace {

struct LineCase {
  TPoint From;
  TPoint To;
  std::vector<TPoint> Painted;
};

TEST(CanvasLine, PaintsFromTheStartUpToButNotTheEndPixel) {
  const LineCase cases[] = {
      {{2, 5}, {7, 5}, {{2, 5}, {3, 5}, {4, 5}, {5, 5}, {6, 5}}},
      {{7, 5}, {2, 5}, {{7, 5}, {6, 5}, {5, 5}, {4, 5}, {3, 5}}},
      {{4, 1}, {4, 5}, {{4, 1}, {4, 2}, {4, 3}, {4, 4}}},
      {{1, 1}, {5, 5}, {{1, 1}, {2, 2}, {3, 3}, {4, 4}}},
      {{5, 5}, {1, 1}, {{5, 5}, {4, 4}, {3, 3}, {2, 2}}},
      {{9, 2}, {1, 6}, {{9, 2}, {8, 3}, {7, 3}, {6, 4}, {5, 4}, {4, 5}, {3, 5}, {2, 6}}},
      {{3, 3}, {3, 3}, {}},
  };
  for (const LineCase& c : cases) {
    TBitmap bitmap(12, 12);
    TCanvas* canvas = bitmap.Canvas();
    canvas->MoveTo(c.From.x, c.From.y);
    canvas->LineTo(c.To.x, c.To.y);
    const QImage& image = bitmap.Image();
    for (const TPoint& p : c.Painted) {
      EXPECT_EQ(FromRgb32(image.pixel(p.x, p.y)), clBlack) << p.x << "," << p.y;
    }
    EXPECT_EQ(CountPixels(image, image.rect(), clBlack), int(c.Painted.size()))
        << Picture(image, image.rect(), clWhite);
    EXPECT_EQ(canvas->PenPos, c.To);
  }
}

TEST(CanvasLine, FarEndsKeepTheLineWhereItWouldBe) {
  TBitmap bitmap(40, 12);
  TCanvas* canvas = bitmap.Canvas();
  canvas->MoveTo(-1000000000, 5);
  canvas->LineTo(1000000000, 5);
  // Slope 1/2: at x the line lies at y = (x + 1000) / 2, rounded half up.
  canvas->MoveTo(-1000, -500);
  canvas->LineTo(1000, 500);
  const QImage& image = bitmap.Image();
  EXPECT_EQ(CountPixels(image, QRect(0, 5, 40, 1), clBlack), 40);
  int sloped = 0;
  for (int x = 0; x < 40; ++x) {
    const int y = (x + 1000 + 1) / 2 - 500;
    if (y >= 0 && y < 12 && y != 5) {
      EXPECT_EQ(FromRgb32(image.pixel(x, y)), clBlack) << x;
      ++sloped;
    }
  }
  EXPECT_EQ(sloped, 21);
  EXPECT_EQ(CountPixels(image, image.rect(), clBlack), 40 + sloped)
      << Picture(image, image.rect(), clWhite);
}

TEST(CanvasLine, StyledPensCountTheirPatternInPixels) {
  TBitmap bitmap(30, 4);
  TCanvas* canvas = bitmap.Canvas();
  canvas->Pen.Style = psDot;
  canvas->MoveTo(0, 1);
  canvas->LineTo(12, 1);
  const QImage& image = bitmap.Image();
  EXPECT_EQ(Picture(image, QRect(0, 1, 13, 1), clWhite), "###...###....\n");
}

TEST(CanvasLine, PolylineLeavesOutOnlyItsLastPixel) {
  TBitmap bitmap(12, 12);
  const TPoint corner[] = {{1, 1}, {6, 1}, {6, 6}};
  bitmap.Canvas()->Polyline(corner);
  const QImage& image = bitmap.Image();
  EXPECT_EQ(CountPixels(image, image.rect(), clBlack), 10) << Picture(image, image.rect(), clWhite);
  EXPECT_EQ(FromRgb32(image.pixel(6, 1)), clBlack);
  EXPECT_EQ(FromRgb32(image.pixel(6, 5)), clBlack);
  EXPECT_EQ(FromRgb32(image.pixel(6, 6)), clWhite);
}

TEST(CanvasLine, PolylineOfOnePointDrawsNothing) {
  TBitmap bitmap(8, 8);
  const TPoint one[] = {{3, 3}};
  bitmap.Canvas()->Polyline(one);
  EXPECT_EQ(CountPixels(bitmap.Image(), bitmap.Image().rect(), clBlack), 0);
}

TEST(CanvasLine, PenColourWidthAndStyle) {
  TBitmap bitmap(100, 20);
  TCanvas* canvas = bitmap.Canvas();
  canvas->Pen.Color = clRed;
  canvas->Pen.Width = 3;
  canvas->MoveTo(10, 10);
  canvas->LineTo(90, 10);
  const QImage& wide = bitmap.Image();
  for (int y : {9, 10, 11}) {
    EXPECT_EQ(FromRgb32(wide.pixel(50, y)), clRed) << y;
  }
  EXPECT_EQ(FromRgb32(wide.pixel(50, 7)), clWhite);
  EXPECT_EQ(FromRgb32(wide.pixel(50, 13)), clWhite);
}

TEST(CanvasLine, DashedPenLeavesGapsAndClearPenDrawsNothing) {
  TBitmap bitmap(100, 10);
  TCanvas* canvas = bitmap.Canvas();
  canvas->Pen.Style = psDash;
  canvas->MoveTo(0, 2);
  canvas->LineTo(96, 2);
  canvas->Pen.Style = psClear;
  canvas->MoveTo(0, 6);
  canvas->LineTo(96, 6);
  const QImage& image = bitmap.Image();
  const int dashed = CountPixels(image, QRect(0, 2, 96, 1), clBlack);
  EXPECT_GT(dashed, 48);
  EXPECT_LT(dashed, 96);
  EXPECT_EQ(CountPixels(image, QRect(0, 6, 96, 1), clBlack), 0);
}

TEST(CanvasLine, DrawingNotifiesTheOwner) {
  TBitmap bitmap(10, 10);
  int changes = 0;
  bitmap.Canvas()->OnChange = [&changes] { ++changes; };
  bitmap.Canvas()->MoveTo(1, 1);
  EXPECT_EQ(changes, 0);
  bitmap.Canvas()->LineTo(5, 5);
  EXPECT_EQ(changes, 1);
}

TEST(CanvasLine, NullPictureDrawsNothingAndReadsInvalid) {
  TBitmap bitmap;
  TCanvas* canvas = bitmap.Canvas();
  canvas->MoveTo(0, 0);
  canvas->LineTo(5, 5);
  canvas->Rectangle(0, 0, 5, 5);
  canvas->FloodFill(1, 1, clWhite, fsSurface);
  canvas->TextOut(0, 0, QStringLiteral("x"));
  EXPECT_EQ(canvas->GetPixel(0, 0), clInvalid);
}

}  // namespace
