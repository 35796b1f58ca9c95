// The drawing box's coordinate model and view operations.
#include <gtest/gtest.h>

#include <cstring>

#include "view/draw_box.h"
#include "view_test_support.h"

namespace {

class DrawBoxView : public testing::Test {
 protected:
  // The 200 × 150 box starts with the view ShownBox gives it; the tests that need a fixed view set
  // Origin and the scales themselves.
  std::unique_ptr<TDrawBox> Box = ShownBox(200, 150);
};

TEST_F(DrawBoxView, PixelsRoundTripThroughTheWorldInEveryAxisMode) {
  Box->DispScall = 3.78;
  Box->Scall = 1.7;
  Box->Origin = TPoint(80, 60);
  Box->Offset = TPoint(7, -5);
  // With non-unit scales, an origin and an offset, a pixel mapped to the world and back must land
  // within one pixel in each of modes 0..9; the tolerance allows for rounding to whole pixels.
  for (int mode = 0; mode <= 9; ++mode) {
    Box->AxisMode = mode;
    for (const TPoint pixel : {TPoint(0, 0), TPoint(13, 140), TPoint(199, 3), TPoint(87, 55)}) {
      LPoint world;
      Box->GetNowPoint(pixel, &world);
      TPoint back;
      Box->GetDispPoint(world, &back);
      EXPECT_NEAR(back.x, pixel.x, 1) << "mode " << mode;
      EXPECT_NEAR(back.y, pixel.y, 1) << "mode " << mode;
    }
  }
}

TEST_F(DrawBoxView, AxisModesMapTheWorldAxes) {
  Box->DispScall = 1;
  Box->Origin = TPoint(100, 75);
  // Pixel of world (10, 20) per mode: x' to the right, y' up.
  const struct {
    int mode;
    TPoint pixel;
  } cases[] = {{1, {110, 55}}, {2, {120, 65}}, {3, {110, 95}}, {4, {120, 85}}, {5, {90, 55}},
               {6, {80, 65}},  {7, {90, 95}},  {8, {80, 85}},  {0, {110, 55}}, {9, {110, 55}}};
  // With Origin (100, 75) and DispScall 1, world (10, 20) lands on pixel (110, 55) in mode 1 (x
  // right, y up). It lands on (120, 65) in mode 2, where world x points up and world y points
  // right. Modes 0 and 9 map as mode 1 does.
  for (const auto& c : cases) {
    Box->AxisMode = c.mode;
    TPoint pixel;
    Box->GetDispPoint(LPoint(10, 20), &pixel);
    EXPECT_EQ(pixel, c.pixel) << "mode " << c.mode;
    LPoint world;
    Box->GetNowPoint(c.pixel, &world);
    EXPECT_DOUBLE_EQ(world.x, 10) << "mode " << c.mode;
    EXPECT_DOUBLE_EQ(world.y, 20) << "mode " << c.mode;
  }
}

TEST_F(DrawBoxView, AxisChangeGivesAFreshMappedPoint) {
  Box->AxisMode = 6;
  LPoint p(3, 4e-9, 7);
  std::strcpy(p.Name, "p1");
  p.No = 12;
  // Mode 6 sends world (10, 20) to screen (-20, 10), so (3, 4e-9) becomes (-4e-9, 3); the tiny x
  // comes back as exactly 0. The point's other fields are reset rather than kept.
  Box->AxisChange(&p);
  EXPECT_EQ(p.x, 0);
  EXPECT_EQ(p.y, 3);
  EXPECT_EQ(p.z, 0);
  EXPECT_STREQ(p.Name, "");
  EXPECT_EQ(p.No, -1);
  EXPECT_EQ(p.ObjType, 1000);
}

TEST_F(DrawBoxView, GetNowPointWritesOnlyXAndY) {
  LPoint out(0, 0, 42);
  std::strcpy(out.Name, "keep");
  out.No = 5;
  // Pixel (110, 70) on this box's starting view is world (10, 5), 10 right of the centre and 5
  // above it. z, Name and No are left as they were.
  Box->GetNowPoint(TPoint(110, 70), &out);
  EXPECT_EQ(out.x, 10);
  EXPECT_EQ(out.y, 5);
  EXPECT_EQ(out.z, 42);
  EXPECT_STREQ(out.Name, "keep");
  EXPECT_EQ(out.No, 5);
}

TEST_F(DrawBoxView, FormsAAndBDifferWhereTheScaledValueIsNegativeAndThePixelPositive) {
  Box->Origin = TPoint(100, 75);
  Box->DispScall = 1;
  TPoint a;
  // Form A adds the origin before cutting to whole pixels: -10.5 + 100 = 89.5 becomes 89.
  Box->PointL2T(LPoint(-10.5, 0), &a);
  EXPECT_EQ(a.x, 89);
  // Form B: T(-10.5) + 100.
  Box->Cls(clWhite);
  Box->DrawCanvas->Pen.Color = clBlack;
  // Form B cuts first: T(-10.5) = -10, plus 100 gives 90. The top edge y = 2 lands on row 75 - 2 =
  // 73.
  Box->Rectangle(LPoint(-10.5, 2), LPoint(5, -5));
  const QRect ink = InkBounds(Box->DrawCanvas->Image(), clWhite);
  EXPECT_EQ(ink.left(), 90);
  EXPECT_EQ(ink.top(), 73);
}

TEST(DrawBoxInit, CentresTheOriginAtZoomOneWithoutRepainting) {
  auto box = ShownBox(101, 60);
  box->Scall = 7;
  box->Offset = TPoint(3, 4);
  int paints = 0;
  box->OnPaint = [&](QObject*) { ++paints; };
  // The origin goes to the box's centre by integer halving, (101 / 2, 60 / 2) = (50, 30), and no
  // OnPaint runs even after pending events are processed.
  box->Init();
  QApplication::processEvents();
  EXPECT_EQ(box->Scall, 1.0);
  EXPECT_EQ(box->Origin, TPoint(50, 30));
  EXPECT_EQ(box->Offset, TPoint(0, 0));
  EXPECT_EQ(paints, 0);
}

TEST_F(DrawBoxView, ZoomStepsClampTheZoom) {
  const struct {
    double scall;
    double step;
    bool up;
    double expected;
  } cases[] = {
      {9000, 1.2, true, 10000},
      {10000, 1.2, true, 10000},
      {0.0001, 1.2, false, 0.0001},
      {2, 1.5, true, 3},
      {3, 1.5, false, 2},
      // A step of 1 or less never leaves the range, and a zero step gives no zoom of 0.
      {0.0001, 0.5, true, 0.0001},
      {0.0002, 0, true, 0.0001},
      {100000, 0.5, false, 100000},
      {50000, 0, false, 100000},
  };
  // 9000 × 1.2 = 10800 is held at 10000, and 3 / 1.5 = 2 passes unchanged. Zoomup with step 0.5
  // takes 0.0001 to 0.00005, which is held at 0.0001; with step 0, 0.0002 becomes 0, also held at
  // 0.0001.
  for (const auto& c : cases) {
    Box->Scall = c.scall;
    Box->ScallLenge = c.step;
    c.up ? Box->Zoomup() : Box->Zoomdown();
    EXPECT_DOUBLE_EQ(Box->Scall, c.expected) << c.scall << (c.up ? " up " : " down ") << c.step;
  }
}

TEST_F(DrawBoxView, ZoomKeepsTheCentrePointInEveryAxisMode) {
  for (int mode = 1; mode <= 8; ++mode) {
    // Init at the start of each mode returns zoom, origin and offset to their starting values, so
    // the modes do not affect each other.
    Box->Init();
    Box->AxisMode = mode;
    Box->DispScall = 3.78;
    Box->ScallLenge = 1.2;
    Box->Origin = TPoint(40, 120);
    Box->Offset = TPoint(9, -4);
    for (bool up : {true, true, false, true, false, false, false}) {
      LPoint before;
      Box->GetNowPoint(TPoint(100, 75), &before);
      up ? Box->Zoomup() : Box->Zoomdown();
      // A zoom step folds the offset away; the world point that was at the box centre (100, 75)
      // must still be there, within a pixel.
      EXPECT_EQ(Box->Offset, TPoint(0, 0));
      TPoint centre;
      Box->GetDispPoint(before, &centre);
      EXPECT_NEAR(centre.x, 100, 1) << "mode " << mode;
      EXPECT_NEAR(centre.y, 75, 1) << "mode " << mode;
    }
  }
}

TEST_F(DrawBoxView, ZoomStepRequestsARepaint) {
  int paints = 0;
  Box->OnPaint = [&](QObject*) { ++paints; };
  Box->Zoomup();
  // After the zoom, the forced repaint makes one OnPaint call in all, so Zoomup itself made no
  // synchronous paint.
  Box->repaint();
  EXPECT_EQ(paints, 1);
}

TEST_F(DrawBoxView, FarAwayPointsAreClampedToThePixelRange) {
  Box->Scall = 100000;
  Box->DispScall = 4;
  const LPoint far(1e300, -1e300);
  TPoint pixel;
  // Scall 100000 times DispScall 4 times 1e300 would overflow any int; the pixel is held at a
  // large finite value instead.
  Box->GetDispPoint(far, &pixel);
  EXPECT_GT(pixel.x, 100000000);
  EXPECT_GT(pixel.y, 100000000);
  // A line towards it still leaves the box along its own direction: (100, 75) to the right
  // edge of the clip rectangle, x = 198, whose pixel a line leaves out.
  Box->Origin = TPoint(100, 75);
  Box->Cls(clWhite);
  Box->Line(LPoint(0, 0), LPoint(1e300, 0));
  const QImage image = Box->DrawCanvas->Image();
  // The line inks columns 100..197 of row 75, 98 pixels, and nothing else.
  EXPECT_EQ(CountOtherPixels(image, QRect(100, 75, 98, 1), clWhite), 98);
  EXPECT_EQ(CountOtherPixels(image, image.rect(), clWhite), 98);
}

TEST_F(DrawBoxView, CacheBitmapTakesTheDrawingUntilBilt) {
  Box->SetCashDraw(true);
  ASSERT_NE(Box->DrawCanvas, Box->Canvas());
  Box->DrawCanvas->Pen.Color = clRed;
  // The line from -50 to 50 is 100 pixels on the cache bitmap, but the box's own image shows none
  // until Bilt copies the cache across.
  Box->Line(LPoint(-50, 0), LPoint(50, 0));
  const int line = CountPixels(Box->DrawCanvas->Image(), Box->DrawCanvas->Image().rect(), clRed);
  EXPECT_EQ(line, 100);
  EXPECT_EQ(CountPixels(Box->Image(), Box->Image().rect(), clRed), 0);
  Box->Bilt();
  EXPECT_EQ(CountPixels(Box->Image(), Box->Image().rect(), clRed), 100);
  // Kind 2 draws on the box's own canvas even with the cache on.
  Box->SetCanvas(2);
  EXPECT_EQ(Box->DrawCanvas, Box->Canvas());
  Box->SetCanvas(0);
  EXPECT_EQ(Box->DrawCanvas, Box->CashBitmap->Canvas());
  // Switching the cache off releases CashBitmap and sends drawing back to the box's canvas.
  Box->SetCashDraw(false);
  EXPECT_EQ(Box->DrawCanvas, Box->Canvas());
  EXPECT_EQ(Box->CashBitmap, nullptr);
}

TEST_F(DrawBoxView, ResizeKeepsTheCacheAndSurfaceAtTheBoxSize) {
  Box->SetCashDraw(true);
  Box->Origin = TPoint(5, 6);
  // The cache and the surface size follow the new box size, while Origin stays where it was rather
  // than being recentred.
  Box->resize(260, 90);
  QApplication::processEvents();
  EXPECT_EQ(Box->CashBitmap->Width(), 260);
  EXPECT_EQ(Box->CashBitmap->Height(), 90);
  EXPECT_EQ(Box->SurfaceWidth, 260);
  EXPECT_EQ(Box->SurfaceHeight, 90);
  EXPECT_EQ(Box->Origin, TPoint(5, 6));
}

}  // namespace
