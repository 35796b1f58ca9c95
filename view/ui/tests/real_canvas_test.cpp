// The off-screen world canvas.
#include "view/real_canvas.h"

#include <gtest/gtest.h>

#include <cmath>

#include "view_test_support.h"

namespace {

TEST(RealCanvas, StartsAsAThousandPixelSquareNotYetDrawn) {
  TRealCanvas canvas;
  EXPECT_EQ(canvas.SurfaceWidth, 1000);
  EXPECT_EQ(canvas.SurfaceHeight, 1000);
  EXPECT_EQ(canvas.Bitmap->Width(), 1000);
  // DrawCanvas starts as the bitmap's own canvas; SetCanvas can replace it later.
  EXPECT_EQ(canvas.DrawCanvas, canvas.Bitmap->Canvas());
  EXPECT_FALSE(canvas.Drawn);
  EXPECT_EQ(canvas.DrawCanvas->Pen.Color, clBlack);
  EXPECT_EQ(canvas.DrawCanvas->Brush.Color, clWhite);
}

TEST(RealCanvas, DrawingOrClearingMarksItDrawnForGood) {
  TRealCanvas cleared;
  cleared.Cls(clWhite);
  EXPECT_TRUE(cleared.Drawn);
  TRealCanvas drawn;
  TPoint pixel;
  // Mapping a world point to a pixel is enough to set Drawn, and the later Resize and
  // SetOriginCenter do not clear it.
  drawn.PointL2T(LPoint(1, 1), &pixel);
  EXPECT_TRUE(drawn.Drawn);
  drawn.Resize(20, 20);
  drawn.SetOriginCenter();
  EXPECT_TRUE(drawn.Drawn);
  TRealCanvas untouched;
  untouched.SetScall(2);
  untouched.Resize(50, 50);
  untouched.SetOriginCenter();
  LPoint world;
  // Scale, size and origin changes and mapping a pixel back to the world leave the flag false.
  untouched.GetNowPoint(TPoint(3, 3), &world);
  EXPECT_FALSE(untouched.Drawn);
}

TEST(RealCanvas, ResizedCanvasCentresItsOriginAndClipsToItsOwnSize) {
  TRealCanvas canvas;
  canvas.Resize(3000, 2500);
  canvas.SetOriginCenter();
  // The centre is half of each side: 3000 / 2 = 1500 and 2500 / 2 = 1250.
  EXPECT_EQ(canvas.Origin, TPoint(1500, 1250));
  EXPECT_EQ(canvas.Bitmap->Height(), 2500);
  // World y is turned, so a line toward (1e5, -1e5) runs right and down from the origin, and its
  // ink must stop inside the 3000 by 2500 bitmap.
  canvas.Line(LPoint(0, 0), LPoint(1e5, -1e5));
  const QRect ink = InkBounds(canvas.DrawCanvas->Image(), clWhite);
  EXPECT_EQ(ink.topLeft(), QPoint(1500, 1250));
  EXPECT_LE(ink.right(), 2998);
  EXPECT_LE(ink.bottom(), 2498);
  EXPECT_GE(ink.bottom(), 2496);
  // The second argument picks the bound: with 1, values up to 2998 pass, and with 0, values up to
  // 2498 pass, two below the width and the height.
  EXPECT_TRUE(canvas.IsClip(2998, 1));
  EXPECT_FALSE(canvas.IsClip(2999, 1));
  EXPECT_TRUE(canvas.IsClip(2498, 0));
  EXPECT_FALSE(canvas.IsClip(2499, 0));
}

TEST(RealCanvas, MapsWithItsOriginAndNoOffset) {
  TRealCanvas canvas;
  canvas.Resize(200, 100);
  canvas.SetOrigin(TPoint(50, 60));
  canvas.SetScall(2);
  canvas.SetDispScall(1.5);
  TPoint pixel;
  EXPECT_EQ(canvas.GetDispPoint(LPoint(10, 10), &pixel), clWhite);
  // Scale 2 times display scale 1.5 gives 3 pixels per millimetre: x = 50 + 10 × 3 = 80 and y = 60
  // − 10 × 3 = 30.
  EXPECT_EQ(pixel, TPoint(80, 30));
  LPoint world;
  canvas.GetNowPoint(TPoint(80, 30), &world);
  EXPECT_DOUBLE_EQ(world.x, 10);
  EXPECT_DOUBLE_EQ(world.y, 10);
  canvas.DrawOrgLine(clRed);
  const QImage& image = canvas.DrawCanvas->Image();
  // The origin lines cross the whole bitmap: column 50 over all 100 rows and row 60 over all 200
  // columns.
  EXPECT_EQ(CountPixels(image, QRect(50, 0, 1, 100), clRed), 100);
  EXPECT_EQ(CountPixels(image, QRect(0, 60, 200, 1), clRed), 200);
}

TEST(RealCanvas, GetRectTakesWholeMillimetresWithoutTurningY) {
  TRealCanvas canvas;
  canvas.SetOrigin(TPoint(100, 100));
  canvas.SetScall(2);
  canvas.SetDispScall(2);
  // At 4 pixels per millimetre each value is the origin plus 4 times itself, y included: −5 gives
  // 80, 3 gives 112, 1 gives 104 and −2 gives 92.
  EXPECT_EQ(canvas.GetRect(TRect(0, 0, 10, 10)), TRect(100, 100, 140, 140));
  EXPECT_EQ(canvas.GetRect(TRect(-5, 3, 1, -2)), TRect(80, 112, 104, 92));
}

TEST(RealCanvas, TextWidthsAreTruncatedToWholeMillimetres) {
  auto box = ShownBox(100, 100);
  box->DispScall = 10;
  TRealCanvas canvas;
  canvas.SetDispScall(10);
  for (const char* text : {"Width", "i", "A much longer text"}) {
    const double exact = box->TextWidth(text, "");
    // The canvas must give the box's exact width at the same display scale, cut to an int toward
    // zero.
    EXPECT_EQ(canvas.TextWidth(text, ""), int(exact)) << text;
    const double rotated = box->AngleTextWidth(20, text, 3, "");
    EXPECT_EQ(canvas.AngleTextWidth(20, text, 3, ""), int(rotated)) << text;
  }
}

TEST(RealCanvas, SetCanvasIgnoresNull) {
  TRealCanvas canvas;
  TCanvas* own = canvas.DrawCanvas;
  // A null canvas keeps the current one; a real canvas replaces it and is still in use after
  // Resize.
  canvas.SetCanvas(nullptr);
  EXPECT_EQ(canvas.DrawCanvas, own);
  TBitmap other(10, 10);
  canvas.SetCanvas(other.Canvas());
  EXPECT_EQ(canvas.DrawCanvas, other.Canvas());
  canvas.Resize(30, 30);
  EXPECT_EQ(canvas.DrawCanvas, other.Canvas());
}

TEST(RealCanvas, ClsFillsTheWholeBitmap) {
  TRealCanvas canvas;
  canvas.Resize(300, 200);
  canvas.Cls(clNavy);
  // 300 × 200 = 60000, so every pixel must be navy.
  EXPECT_EQ(CountPixels(canvas.DrawCanvas->Image(), QRect(0, 0, 300, 200), clNavy), 60000);
}

}  // namespace
