/*
 * Checks the canvas shape, pixel and copy calls of a TBitmap by reading back pixels of its image
 * after each drawing. Each test starts from a fresh bitmap. The bitmap reads back white, and its
 * black pen draws the outlines. Shapes take boxes whose right and bottom edges are left out. Arcs
 * and chords take two ray points and run counter-clockwise between them, and PaintedNear looks for
 * pen pixels near an angle on the circle fixed by kBox.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "canvas_test_support.h"
#include "platform_ui/bitmap.h"

namespace {

// Rectangle(2, 3, 8, 9) outlines columns 2 to 7 and rows 3 to 8. The fill inside is columns 3 to 6
// by rows 4 to 7, so 4 × 4 = 16 yellow pixels.
TEST(CanvasShape, RectangleOutlinesItsBoxAndFillsInside) {
  TBitmap bitmap(12, 12);
  TCanvas* canvas = bitmap.Canvas();
  canvas->Brush.Color = clYellow;
  canvas->Rectangle(2, 3, 8, 9);
  const QImage& image = bitmap.Image();
  for (int x = 2; x <= 7; ++x) {
    EXPECT_EQ(FromRgb32(image.pixel(x, 3)), clBlack) << x;
    EXPECT_EQ(FromRgb32(image.pixel(x, 8)), clBlack) << x;
  }
  for (int y = 3; y <= 8; ++y) {
    EXPECT_EQ(FromRgb32(image.pixel(2, y)), clBlack) << y;
    EXPECT_EQ(FromRgb32(image.pixel(7, y)), clBlack) << y;
  }
  EXPECT_EQ(CountPixels(image, QRect(3, 4, 4, 4), clYellow), 16);
  // Nothing is painted from column 8 or row 9 on, which shows that the right and bottom
  // coordinates are excluded.
  EXPECT_EQ(CountOtherPixels(image, QRect(8, 0, 4, 12), clWhite), 0);
  EXPECT_EQ(CountOtherPixels(image, QRect(0, 9, 12, 3), clWhite), 0);
}

TEST(CanvasShape, ClearBrushLeavesTheInside) {
  TBitmap bitmap(12, 12);
  TCanvas* canvas = bitmap.Canvas();
  canvas->Brush.Style = bsClear;
  canvas->Brush.Color = clYellow;
  canvas->Rectangle(2, 2, 10, 10);
  // With bsClear only the outline is drawn, so the 6 × 6 inside keeps all 36 white pixels although
  // Brush.Color is yellow.
  EXPECT_EQ(CountPixels(bitmap.Image(), QRect(3, 3, 6, 6), clWhite), 36);
}

TEST(CanvasShape, EllipseStaysInsideItsBoxAndTouchesEachSide) {
  TBitmap bitmap(40, 30);
  TCanvas* canvas = bitmap.Canvas();
  canvas->Brush.Color = clLime;
  canvas->Ellipse(5, 5, 36, 26);
  const QImage& image = bitmap.Image();
  // The four strips around the box stay white, so the ellipse keeps within columns 5 to 35 and
  // rows 5 to 25; the next checks make it reach each of those edges.
  EXPECT_EQ(CountOtherPixels(image, QRect(0, 0, 40, 5), clWhite), 0);
  EXPECT_EQ(CountOtherPixels(image, QRect(0, 26, 40, 4), clWhite), 0);
  EXPECT_EQ(CountOtherPixels(image, QRect(0, 0, 5, 30), clWhite), 0);
  EXPECT_EQ(CountOtherPixels(image, QRect(36, 0, 4, 30), clWhite), 0);
  EXPECT_GT(CountPixels(image, QRect(5, 5, 1, 21), clBlack), 0);
  EXPECT_GT(CountPixels(image, QRect(35, 5, 1, 21), clBlack), 0);
  EXPECT_GT(CountPixels(image, QRect(5, 5, 31, 1), clBlack), 0);
  EXPECT_GT(CountPixels(image, QRect(5, 25, 31, 1), clBlack), 0);
  EXPECT_EQ(FromRgb32(image.pixel(20, 15)), clLime);
}

// A circle of radius 40 about (50, 50) in a 101-pixel box.
constexpr int kBox[] = {10, 10, 91, 91};

// The angle runs counter-clockwise from the right, and y is subtracted because image rows grow
// downwards, so 90 degrees is (50, 10) and 0 degrees is (90, 50). The 5 × 5 square allows for
// rounding of the drawn curve.
bool PaintedNear(const QImage& image, double degrees) {
  const double a = degrees * M_PI / 180;
  const int x = int(std::lround(50 + 40 * std::cos(a)));
  const int y = int(std::lround(50 - 40 * std::sin(a)));
  return CountPixels(image, QRect(x - 2, y - 2, 5, 5), clBlack) > 0;
}

// Start and End are points on the rays from the circle's centre that bound the arc; the angle
// lists give spots that must and must not be painted.
struct ArcCase {
  TPoint Start;
  TPoint End;
  double InsideDegrees[2];
  double OutsideDegrees[2];
};

TEST(CanvasShape, ArcRunsCounterClockwiseFromTheStartRayToTheEndRay) {
  const ArcCase cases[] = {
      // right to top: the upper-right quarter.
      {{90, 50}, {50, 10}, {30, 60}, {135, 300}},
      // top to right: three quarters, leaving the upper-right quarter out.
      {{50, 10}, {90, 50}, {135, 300}, {30, 60}},
      // far points on the rays count like points on the circle: left to bottom.
      {{-500, 50}, {50, 900}, {200, 250}, {45, 300}},
  };
  for (const ArcCase& c : cases) {
    TBitmap bitmap(101, 101);
    bitmap.Canvas()->Arc(kBox[0], kBox[1], kBox[2], kBox[3], c.Start.x, c.Start.y, c.End.x,
                         c.End.y);
    const QImage& image = bitmap.Image();
    for (double inside : c.InsideDegrees) {
      EXPECT_TRUE(PaintedNear(image, inside)) << inside << "\n"
                                              << Picture(image, image.rect(), clWhite);
    }
    for (double outside : c.OutsideDegrees) {
      EXPECT_FALSE(PaintedNear(image, outside)) << outside;
    }
    // Arc draws no fill and no lines to the centre, so the centre pixel stays white.
    EXPECT_EQ(FromRgb32(image.pixel(50, 50)), clWhite);
  }
}

TEST(CanvasShape, ArcWithTheSameRayTwiceIsTheWholeCircle) {
  TBitmap bitmap(101, 101);
  bitmap.Canvas()->Arc(kBox[0], kBox[1], kBox[2], kBox[3], 50, 90, 50, 90);
  for (double degrees = 0; degrees < 360; degrees += 30) {
    EXPECT_TRUE(PaintedNear(bitmap.Image(), degrees)) << degrees;
  }
}

TEST(CanvasShape, ChordFillsTheSegmentBetweenArcAndChord) {
  TBitmap bitmap(101, 101);
  TCanvas* canvas = bitmap.Canvas();
  canvas->Brush.Color = clRed;
  // From the right point to the left one: the upper half.
  canvas->Chord(kBox[0], kBox[1], kBox[2], kBox[3], 90, 50, 10, 50);
  const QImage& image = bitmap.Image();
  // (50, 30) lies between the arc's top and the chord along y = 50, so it is filled; (50, 70) is
  // under the chord and stays white.
  EXPECT_EQ(FromRgb32(image.pixel(50, 30)), clRed);
  EXPECT_EQ(FromRgb32(image.pixel(50, 70)), clWhite);
  EXPECT_TRUE(PaintedNear(image, 90));
  EXPECT_FALSE(PaintedNear(image, 270));
}

TEST(CanvasShape, PolygonIsClosedAndFilled) {
  TBitmap bitmap(30, 30);
  TCanvas* canvas = bitmap.Canvas();
  canvas->Brush.Color = clBlue;
  const TPoint triangle[] = {{2, 2}, {26, 2}, {2, 26}};
  canvas->Polygon(triangle);
  const QImage& image = bitmap.Image();
  // (8, 8) lies inside the triangle and (22, 22) beyond its long edge, where x + y = 28.
  EXPECT_EQ(FromRgb32(image.pixel(8, 8)), clBlue);
  EXPECT_EQ(FromRgb32(image.pixel(22, 22)), clWhite);
  // The closing edge runs from (2, 26) back to (2, 2).
  EXPECT_EQ(FromRgb32(image.pixel(2, 20)), clBlack);
  // (14, 14) sits on the long edge from (26, 2) to (2, 26), since 14 + 14 = 28.
  EXPECT_EQ(FromRgb32(image.pixel(14, 14)), clBlack);
}

TEST(CanvasShape, PolyBezierDrawsChainsOfThreePointsPerSegment) {
  TBitmap bitmap(60, 40);
  TCanvas* canvas = bitmap.Canvas();
  const TPoint arch[] = {{5, 35}, {5, 5}, {55, 5}, {55, 35}};
  // Four points make one cubic segment whose middle, at t = 0.5, is (30, 12.5), inside the square
  // checked next. The area under the arch stays unpainted because PolyBezier does not fill.
  canvas->PolyBezier(arch);
  const QImage& image = bitmap.Image();
  EXPECT_GT(CountPixels(image, QRect(25, 10, 10, 6), clBlack), 0);
  EXPECT_EQ(CountPixels(image, QRect(20, 20, 20, 20), clBlack), 0);

  TBitmap other(60, 40);
  const TPoint notAChain[] = {{5, 35}, {5, 5}, {55, 5}, {55, 35}, {30, 30}};
  other.Canvas()->PolyBezier(notAChain);
  // Five points are not a start point plus whole groups of three, so nothing is drawn.
  EXPECT_EQ(CountPixels(other.Image(), other.Image().rect(), clBlack), 0);
}

TEST(CanvasShape, PixelsReadAndWriteInsideTheSurfaceOnly) {
  TBitmap bitmap(5, 4);
  TCanvas* canvas = bitmap.Canvas();
  canvas->SetPixel(4, 3, clFuchsia);
  // Writes at (5, 3) and (-1, 0) fall outside the 5 × 4 surface and are dropped, leaving one
  // fuchsia pixel; reads outside give clInvalid.
  canvas->SetPixel(5, 3, clFuchsia);
  canvas->SetPixel(-1, 0, clFuchsia);
  EXPECT_EQ(canvas->GetPixel(4, 3), clFuchsia);
  EXPECT_EQ(canvas->GetPixel(0, 0), clWhite);
  EXPECT_EQ(canvas->GetPixel(5, 3), clInvalid);
  EXPECT_EQ(canvas->GetPixel(0, -1), clInvalid);
  EXPECT_EQ(CountPixels(bitmap.Image(), bitmap.Image().rect(), clFuchsia), 1);
}

TEST(CanvasShape, CopyRectCopiesAndStretches) {
  TBitmap source(4, 4);
  source.Canvas()->SetPixel(0, 0, clRed);
  source.Canvas()->SetPixel(1, 0, clBlue);
  TBitmap target(8, 8);
  // The 2 × 1 source is stretched to 4 × 2, so each source pixel becomes a 2 × 2 block: red in
  // columns 0–1, blue in columns 2–3.
  target.Canvas()->CopyRect(TRect(0, 0, 4, 2), *source.Canvas(), TRect(0, 0, 2, 1));
  const QImage& image = target.Image();
  EXPECT_EQ(CountPixels(image, QRect(0, 0, 2, 2), clRed), 4);
  EXPECT_EQ(CountPixels(image, QRect(2, 0, 2, 2), clBlue), 4);
  EXPECT_EQ(CountOtherPixels(image, QRect(0, 2, 8, 6), clWhite), 0);
}

TEST(CanvasShape, CopyRectWithinOneCanvas) {
  TBitmap bitmap(6, 2);
  TCanvas* canvas = bitmap.Canvas();
  canvas->SetPixel(0, 0, clRed);
  canvas->SetPixel(1, 0, clBlue);
  // Source columns 0–1 overlap target columns 1–2. Red at 1 and blue at 2 need the source read
  // before it is overwritten; copying pixel by pixel from the left would put red at both.
  canvas->CopyRect(TRect(1, 0, 3, 1), *canvas, TRect(0, 0, 2, 1));
  EXPECT_EQ(canvas->GetPixel(1, 0), clRed);
  EXPECT_EQ(canvas->GetPixel(2, 0), clBlue);
}

TEST(CanvasShape, BitmapResizeKeepsTheTopLeftPart) {
  TBitmap bitmap(4, 4);
  bitmap.Canvas()->SetPixel(3, 3, clRed);
  // Growing keeps old pixels in place and fills new ones white. Shrinking to 2 × 2 drops (3, 3),
  // which then reads as clInvalid.
  bitmap.SetSize(6, 5);
  EXPECT_EQ(bitmap.Width(), 6);
  EXPECT_EQ(bitmap.Height(), 5);
  EXPECT_EQ(bitmap.Canvas()->GetPixel(3, 3), clRed);
  EXPECT_EQ(bitmap.Canvas()->GetPixel(5, 4), clWhite);
  bitmap.SetSize(2, 2);
  EXPECT_EQ(bitmap.Canvas()->GetPixel(3, 3), clInvalid);
}

}  // namespace
