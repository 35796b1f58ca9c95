/*
 * Exercises TCanvas::FloodFill on a 20x20 bitmap holding a black square outline with a red pixel
 * inside. It checks both fill styles, seeds that should fill nothing, filling with the area's own
 * colour, and a clear brush, by counting pixels of each colour afterwards.
 */
#include <gtest/gtest.h>

#include "canvas_test_support.h"
#include "platform_ui/bitmap.h"

namespace {

// A black square outline (5..14) on white, with a red pixel inside it.
void DrawPen(TBitmap& bitmap) {
  TCanvas* canvas = bitmap.Canvas();
  // A clear brush makes Rectangle draw only the outline, leaving the inside white. The brush is
  // then made solid lime so FloodFill has a colour to paint.
  canvas->Brush.Style = bsClear;
  canvas->Rectangle(5, 5, 15, 15);
  canvas->SetPixel(8, 8, clRed);
  canvas->Brush.Style = bsSolid;
  canvas->Brush.Color = clLime;
}

TEST(FloodFill, SurfaceFillCoversTheConnectedAreaOfTheColourOnly) {
  TBitmap bitmap(20, 20);
  DrawPen(bitmap);
  bitmap.Canvas()->FloodFill(10, 10, clWhite, fsSurface);
  const QImage& image = bitmap.Image();
  // The inside is 8x8 = 64 pixels, and 63 turn lime because the red pixel at (8,8) is not of the
  // surface colour.
  EXPECT_EQ(CountPixels(image, QRect(6, 6, 8, 8), clLime), 63);
  EXPECT_EQ(FromRgb32(image.pixel(8, 8)), clRed);
  // 36 is the outline of the 10x10 square (4*10 - 4). The white count is what remains of 400 after
  // the outline and the 64 inner pixels.
  EXPECT_EQ(CountPixels(image, image.rect(), clBlack), 36);
  EXPECT_EQ(CountPixels(image, image.rect(), clWhite), 400 - 36 - 64);
}

TEST(FloodFill, BorderFillCoversEverythingUpToTheBorder) {
  TBitmap bitmap(20, 20);
  DrawPen(bitmap);
  bitmap.Canvas()->FloodFill(10, 10, clBlack, fsBorder);
  const QImage& image = bitmap.Image();
  // A border fill paints everything up to black from the seed, so the red pixel turns lime too and
  // nothing outside the outline does.
  EXPECT_EQ(CountPixels(image, QRect(6, 6, 8, 8), clLime), 64);
  EXPECT_EQ(CountPixels(image, image.rect(), clLime), 64);
}

TEST(FloodFill, SeedOutsideTheAreaOrTheSurfaceFillsNothing) {
  TBitmap bitmap(20, 20);
  DrawPen(bitmap);
  TCanvas* canvas = bitmap.Canvas();
  // Seeds on the red pixel, on the black border itself, and outside the bitmap on the left and
  // right (valid x is 0..19): none of them may paint.
  canvas->FloodFill(8, 8, clWhite, fsSurface);
  canvas->FloodFill(5, 5, clBlack, fsBorder);
  canvas->FloodFill(-1, 3, clWhite, fsSurface);
  canvas->FloodFill(20, 3, clWhite, fsSurface);
  EXPECT_EQ(CountPixels(bitmap.Image(), bitmap.Image().rect(), clLime), 0);
}

TEST(FloodFill, FillingWithTheAreasOwnColourEnds) {
  TBitmap bitmap(20, 20);
  DrawPen(bitmap);
  TCanvas* canvas = bitmap.Canvas();
  canvas->Brush.Color = clWhite;
  // The brush colour equals the area colour, so the fill meets its own paint. The calls must still
  // return, and the outline keeps its 36 black pixels.
  canvas->FloodFill(1, 1, clWhite, fsSurface);
  canvas->FloodFill(1, 1, clBlack, fsBorder);
  EXPECT_EQ(CountPixels(bitmap.Image(), bitmap.Image().rect(), clBlack), 36);
}

TEST(FloodFill, ClearBrushFillsNothing) {
  TBitmap bitmap(20, 20);
  DrawPen(bitmap);
  bitmap.Canvas()->Brush.Style = bsClear;
  bitmap.Canvas()->FloodFill(10, 10, clWhite, fsSurface);
  EXPECT_EQ(CountPixels(bitmap.Image(), bitmap.Image().rect(), clLime), 0);
}

}  // namespace
