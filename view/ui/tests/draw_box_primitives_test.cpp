// The drawing box's primitives: pixels where a user sees them, and the line clipping.
#include <gtest/gtest.h>

#include <cmath>

#include "view/draw_box.h"
#include "view_test_support.h"

namespace {

// A 100 x 80 box whose world origin is the top-left pixel, one pixel per millimetre: world
// (x, -y) is pixel (x, y).
class DrawBoxPrimitives : public testing::Test {
 protected:
  // The black pen makes every drawn pixel count as ink, because InkBounds and CountOtherPixels
  // measure against white, the colour the box starts with and that Cls(clWhite) restores.
  DrawBoxPrimitives() {
    Box->Origin = TPoint(0, 0);
    Box->DispScall = 1;
    Box->DrawCanvas->Pen.Color = clBlack;
  }
  // Negating y lets a test write pixel positions directly, e.g. At(10, 10) is world (10, -10) and
  // lands on pixel (10, 10).
  static LPoint At(double x, double y) { return LPoint(x, -y); }
  QImage Image() const { return Box->DrawCanvas->Image(); }

  // Each test gets its own box, released when the fixture is destroyed.
  std::unique_ptr<TDrawBox> Box = ShownBox(100, 80);
};

TEST_F(DrawBoxPrimitives, LinesAreClippedToTheClipRectangle) {
  const struct {
    const char* what;
    LPoint a;
    LPoint b;
    QRect ink;  // empty: nothing drawn
    // Non-white pixels in the whole image; for these one-pixel-thick lines it equals the ink
    // rectangle's area.
    int pixels;
  } cases[] = {
      {"inside", At(10, 10), At(50, 10), QRect(10, 10, 40, 1), 40},
      {"from the left edge outwards", At(0, 10), At(-30, 10), QRect(), 0},
      {"inside to far outside", At(50, 40), At(500, 40), QRect(50, 40, 48, 1), 48},
      {"far outside to inside", At(500, 40), At(50, 40), QRect(51, 40, 48, 1), 48},
      {"across", At(-20, 40), At(200, 40), QRect(0, 40, 98, 1), 98},
      {"beside", At(-20, -5), At(200, -5), QRect(), 0},
      {"one row below the clip rectangle", At(-20, 79), At(200, 79), QRect(), 0},
      {"through the top-right corner only", At(118, 20), At(78, -20), QRect(), 0},
      {"down across", At(30, -10), At(30, 300), QRect(30, 0, 1, 78), 78},
  };
  // Cls before each case keeps one case's ink out of the next. The table shows the clip rectangle
  // spans x 0..98 and y 0..78 and that a line leaves out its end pixel: "inside" inks 10..49. "far
  // outside to inside" is clipped to start at 98 and runs to 50, whose pixel is left out, giving
  // 51..98. "down across" runs over rows 0..77, giving 78 pixels.
  for (const auto& c : cases) {
    Box->Cls(clWhite);
    Box->Line(c.a, c.b);
    const QImage image = Image();
    EXPECT_EQ(InkBounds(image, clWhite), c.ink) << c.what;
    EXPECT_EQ(CountOtherPixels(image, image.rect(), clWhite), c.pixels) << c.what;
  }
}

TEST_F(DrawBoxPrimitives, LinesToFarAwayPointsEndOnTheClipRectangle) {
  // Each far end is millions of pixels away in a different direction; At(55, 1e9) is almost
  // straight down.
  for (const LPoint& far : {At(1e6, 3e5), At(-4e5, 9e6), At(7e7, -2e7), At(55, 1e9)}) {
    Box->Cls(clWhite);
    Box->Line(At(40, 30), far);
    const QRect ink = InkBounds(Image(), clWhite);
    ASSERT_FALSE(ink.isEmpty());
    // QRect(0, 0, 99, 79) covers pixels 0..98 by 0..78, the clip rectangle, so the clipped line
    // must stay inside it.
    EXPECT_TRUE(QRect(0, 0, 99, 79).contains(ink)) << ink.right() << "," << ink.bottom();
  }
}

TEST_F(DrawBoxPrimitives, SegmentCrossingsIncludeEndsAndSkipParallels) {
  TPoint out;
  // Parallel segments give false. So do collinear overlapping ones, as the next line shows, since
  // there is no single crossing.
  EXPECT_FALSE(Box->ss(&out, {0, 0}, {10, 0}, {0, 5}, {10, 5}));
  EXPECT_FALSE(Box->ss(&out, {0, 0}, {10, 0}, {5, 0}, {20, 0}));
  EXPECT_TRUE(Box->ss(&out, {0, 0}, {10, 10}, {10, 0}, {0, 10}));
  EXPECT_EQ(out, TPoint(5, 5));
  // A segment ending exactly on the other one counts as a crossing.
  EXPECT_TRUE(Box->ss(&out, {0, 0}, {10, 0}, {10, -5}, {10, 5}));
  EXPECT_EQ(out, TPoint(10, 0));
  EXPECT_FALSE(Box->ss(&out, {0, 0}, {10, 0}, {11, -5}, {11, 5}));
  // Taken along the first segment and truncated.
  EXPECT_TRUE(Box->ss(&out, {0, 0}, {3, 7}, {0, 5}, {10, 5}));
  // The first segment reaches y = 5 at 5/7 of its length, where x = 3 × 5/7 ≈ 2.14; this truncates
  // to 2.
  EXPECT_EQ(out, TPoint(2, 5));
  // The second argument picks the bound: with 1 the value must lie in 0..98, one short of this
  // box's last column. With 0 it must lie in 0..78, one short of the last row. Negative values are
  // outside.
  EXPECT_TRUE(Box->IsClip(98, 1));
  EXPECT_FALSE(Box->IsClip(99, 1));
  EXPECT_TRUE(Box->IsClip(78, 0));
  EXPECT_FALSE(Box->IsClip(79, 0));
  EXPECT_FALSE(Box->IsClip(-1, 0));
}

TEST_F(DrawBoxPrimitives, OriginLinesCrossAtTheOriginPixel) {
  Box->Origin = TPoint(30, 20);
  Box->Offset = TPoint(5, 4);
  Box->DrawCanvas->Pen.Color = clGreen;
  Box->DrawOrgLine(clRed);
  const QImage image = Image();
  EXPECT_EQ(CountPixels(image, QRect(35, 0, 1, 80), clRed), 80);
  EXPECT_EQ(CountPixels(image, QRect(0, 24, 100, 1), clRed), 100);
  EXPECT_EQ(CountOtherPixels(image, image.rect(), clWhite), 179);
  EXPECT_EQ(Box->DrawCanvas->Pen.Color, clGreen);
}

TEST_F(DrawBoxPrimitives, CircleRimLiesAtItsRadius) {
  // Centre pixel (50, 40) and radius 20. The blank 21 × 21 square around the centre and the 4 × 4
  // windows at the right (70, 40), top (50, 20) and left (30, 40) show the rim lies at the radius.
  Box->Circle(At(50, 40), 20);
  const QImage image = Image();
  EXPECT_EQ(CountOtherPixels(image, QRect(40, 30, 21, 21), clWhite), 0);
  EXPECT_GT(CountOtherPixels(image, QRect(68, 38, 4, 4), clWhite), 0);
  EXPECT_GT(CountOtherPixels(image, QRect(48, 18, 4, 4), clWhite), 0);
  EXPECT_GT(CountOtherPixels(image, QRect(28, 38, 4, 4), clWhite), 0);
  // The bounding box (30, 20)-(70, 60) with its right and bottom edges outside; the canvas's
  // arcs may stop a pixel short of those two edges.
  const QRect ink = InkBounds(image, clWhite);
  EXPECT_EQ(ink.left(), 30);
  EXPECT_EQ(ink.top(), 20);
  EXPECT_NEAR(ink.right(), 69, 1);
  EXPECT_NEAR(ink.bottom(), 59, 1);
}

TEST_F(DrawBoxPrimitives, ArcRunsCounterClockwiseFromStartToEnd) {
  // The start is right of the centre and the end is above it. Turning counter-clockwise in world
  // terms (y up) gives only the upper-right quarter, so the ink stays right of column 49 and above
  // row 41.
  Box->Arc(At(50, 40), 20, At(70, 40), At(50, 20));
  QImage image = Image();
  const QRect upperRight = InkBounds(image, clWhite);
  EXPECT_GE(upperRight.left(), 49);
  EXPECT_LE(upperRight.bottom(), 41);
  Box->Cls(clWhite);
  // With start and end swapped, the arc covers the other three quarters, through the left point
  // (30, 40) and the bottom point (50, 60).
  Box->Arc(At(50, 40), 20, At(50, 20), At(70, 40));
  image = Image();
  EXPECT_GT(CountOtherPixels(image, QRect(28, 38, 4, 4), clWhite), 0);
  EXPECT_GT(CountOtherPixels(image, QRect(48, 58, 4, 4), clWhite), 0);
}

// The centre and radius are off whole pixels, so endpoints 0.001° apart still fall on the same
// pixel (asserted below). An end just behind the start draws the full turn; an end just ahead
// draws nothing.
TEST_F(DrawBoxPrimitives, ArcWithCoincidingEndPixelsIsAFullTurnOrNothing) {
  const double r = 20.3;
  auto onCircle = [&](double deg) {
    return LPoint(50.2 + r * std::cos(deg * DEG), -(40.2) + r * std::sin(deg * DEG));
  };
  const struct {
    double from;
    double to;
    bool drawn;
  } cases[] = {
      {33.0, 32.999, true},
      {33.0, 33.001, false},  // both above the centre
      {213.0, 212.999, true},
      {213.0, 213.001, false},  // both below
  };
  for (const auto& c : cases) {
    Box->Cls(clWhite);
    TPoint ps;
    TPoint pe;
    Box->PointL2T(onCircle(c.from), &ps);
    Box->PointL2T(onCircle(c.to), &pe);
    ASSERT_EQ(ps, pe);
    Box->Arc(At(50.2, 40.2), r, onCircle(c.from), onCircle(c.to));
    // A full rim of radius about 20 pixels has well over 100 pixels, and a missing arc has none,
    // so the threshold separates the two outcomes.
    const int ink = CountOtherPixels(Image(), Image().rect(), clWhite);
    if (c.drawn) {
      EXPECT_GT(ink, 100) << c.from << " to " << c.to;
    } else {
      EXPECT_EQ(ink, 0) << c.from << " to " << c.to;
    }
  }
}

TEST_F(DrawBoxPrimitives, PointMarkerKeepsItsPixelSizeAtEveryZoom) {
  // DispScall 3.78 and zooms from 0.01 to 100 would change any size given in drawing units; the
  // marker has to stay the same.
  Box->DispScall = 3.78;
  Box->Origin = TPoint(50, 40);
  QRect first;
  for (double zoom : {1.0, 100.0, 0.01}) {
    Box->Cls(clWhite);
    Box->Scall = zoom;
    Box->PSet(LPoint(0, 0), 0.5, true);
    const QRect ink = InkBounds(Image(), clWhite);
    EXPECT_LE(ink.width(), 3);
    EXPECT_TRUE(ink.contains(50, 40)) << zoom;
    // The first zoom's ink is the reference the later zooms must match exactly.
    if (first.isEmpty()) {
      first = ink;
    }
    EXPECT_EQ(ink, first) << zoom;
  }
}

TEST_F(DrawBoxPrimitives, RectangleAndPolygonFillWithTheBrush) {
  Box->DrawCanvas->Brush.Color = clYellow;
  // The pen draws the outline, so corner (10, 10) is black. The brush fills the inside, so (20,
  // 15) is yellow. Column 30 is left out, so (30, 15) stays white.
  Box->Rectangle(At(10, 10), At(30, 20));
  const QImage rect = Image();
  EXPECT_EQ(PixelAt(rect, 20, 15), clYellow);
  EXPECT_EQ(PixelAt(rect, 10, 10), clBlack);
  EXPECT_EQ(PixelAt(rect, 30, 15), clWhite);
  Box->Cls(clWhite);
  const LPoint triangle[] = {At(10, 70), At(90, 70), At(50, 10)};
  TPoint buffer[3];
  // Polygon writes each vertex's pixel into the caller's buffer, which must hold as many points as
  // the count; vertex At(50, 10) becomes pixel (50, 10).
  Box->Polygon(triangle, 3, buffer);
  EXPECT_EQ(buffer[2], TPoint(50, 10));
  EXPECT_EQ(PixelAt(Image(), 50, 50), clYellow);
}

TEST_F(DrawBoxPrimitives, FloodFillAndPixelReadAddressTheSamePixel) {
  // In mode 3 with Origin still (0, 0), world (x, y) is pixel (x, y), so the circle is centred on
  // pixel (50, 40).
  Box->AxisMode = 3;
  Box->Circle(LPoint(50, 40), 15);
  const LPoint inside(52, 41);
  const TColor before = Box->GetPixel(inside);
  EXPECT_EQ(before, clWhite);
  Box->DrawCanvas->Brush.Color = clBlue;
  // The fill replaces the connected region of colour `before`, the white inside the circle. The
  // rim stops it, so (5, 5) outside stays white.
  Box->FloodFill(inside, before, fsSurface);
  EXPECT_EQ(Box->GetPixel(inside), clBlue);
  EXPECT_EQ(PixelAt(Image(), 50, 40), clBlue);
  EXPECT_EQ(PixelAt(Image(), 5, 5), clWhite);
  Box->Pixel(LPoint(2, 3), clRed);
  EXPECT_EQ(PixelAt(Image(), 2, 3), clRed);
}

TEST_F(DrawBoxPrimitives, PolylineAndBezierGoThroughTheirPoints) {
  const LPoint path[] = {At(10, 10), At(60, 10), At(60, 50)};
  // The two segments cover row 10 from 10 to 59 and column 60 from 10 to 49, each leaving out its
  // end pixel.
  Box->PolyLine(path, 3);
  QImage image = Image();
  EXPECT_EQ(CountOtherPixels(image, QRect(10, 10, 50, 1), clWhite), 50);
  EXPECT_EQ(CountOtherPixels(image, QRect(60, 10, 1, 40), clWhite), 40);
  Box->Cls(clWhite);
  // The curve does not reach its control points. Its highest point is at t = 0.5, where y =
  // 0.125·60 + 0.375·20 + 0.375·20 + 0.125·60 = 30, hence top 30 rather than 20.
  Box->Bezier(At(10, 60), At(10, 20), At(90, 20), At(90, 60));
  const QRect ink = InkBounds(Image(), clWhite);
  EXPECT_NEAR(ink.left(), 10, 1);
  EXPECT_NEAR(ink.right(), 90, 1);
  EXPECT_NEAR(ink.top(), 30, 1);
  EXPECT_NEAR(ink.bottom(), 60, 1);
}

TEST_F(DrawBoxPrimitives, AngleTextSitsOnItsLowerLeftCorner) {
  const char text[] = "HHH";
  // At angle 0 the anchor (30, 60) is the text's lower-left corner, so the ink stays within rows
  // 40..60 and starts at most four pixels right of column 30.
  Box->AngleTextOut(At(30, 60), 0, text, 20, "");
  QRect ink = InkBounds(Image(), clWhite);
  ASSERT_FALSE(ink.isEmpty());
  EXPECT_GE(ink.top(), 40);
  EXPECT_LE(ink.bottom(), 60);
  EXPECT_GE(ink.left(), 30);
  EXPECT_LE(ink.left(), 34);
  Box->Cls(clWhite);
  // Turned by 90, the text runs upward from the anchor (50, 70), and the glyph height extends
  // leftward to column 30, so the ink is taller than it is wide.
  Box->AngleTextOut(At(50, 70), 90, text, 20, "");
  ink = InkBounds(Image(), clWhite);
  ASSERT_FALSE(ink.isEmpty());
  EXPECT_GE(ink.left(), 30);
  EXPECT_LE(ink.right(), 50);
  EXPECT_LE(ink.bottom(), 70);
  EXPECT_GE(ink.bottom(), 66);
  EXPECT_GT(ink.height(), ink.width());
}

TEST_F(DrawBoxPrimitives, TextWidthsAreInDrawingUnits) {
  Box->DispScall = 2;
  // The width is returned in drawing units, so doubling Scall halves it.
  const double one = Box->TextWidth("Width", "");
  Box->Scall = 2;
  EXPECT_DOUBLE_EQ(Box->TextWidth("Width", ""), one / 2);
  const double rotated = Box->AngleTextWidth(30, "Width", 10, "");
  Box->Scall = 4;
  // The rotated width measured at Scall 2 stays within 10% of itself at Scall 4. Measuring also
  // leaves the font's escapement back at 0.
  EXPECT_NEAR(Box->AngleTextWidth(30, "Width", 10, ""), rotated, rotated * 0.1);
  EXPECT_EQ(Box->DrawCanvas->Font.Escapement, 0);
}

TEST_F(DrawBoxPrimitives, ClsKeepsTheColoursAndLeavesASolidBrush) {
  TCanvas* canvas = Box->DrawCanvas;
  canvas->Pen.Color = clRed;
  canvas->Brush.Color = clLime;
  canvas->Brush.Style = bsClear;
  // Cls fills all 100 × 80 = 8000 pixels. It keeps both colours but leaves the brush style solid
  // even though it was bsClear.
  Box->Cls(clNavy);
  EXPECT_EQ(CountPixels(Image(), QRect(0, 0, 100, 80), clNavy), 8000);
  EXPECT_EQ(canvas->Pen.Color, clRed);
  EXPECT_EQ(canvas->Brush.Color, clLime);
  EXPECT_EQ(canvas->Brush.Style, bsSolid);
  // SetColor sets the pen, font and brush to one colour. InitColor resets them to a black pen and
  // font and a white brush.
  Box->SetColor(clTeal);
  EXPECT_EQ(canvas->Pen.Color, clTeal);
  EXPECT_EQ(canvas->Font.Color, clTeal);
  EXPECT_EQ(canvas->Brush.Color, clTeal);
  Box->InitColor();
  EXPECT_EQ(canvas->Pen.Color, clBlack);
  EXPECT_EQ(canvas->Font.Color, clBlack);
  EXPECT_EQ(canvas->Brush.Color, clWhite);
}

}  // namespace
