/*
 * Checks that not-XOR drawing uses the rule NOT (pen XOR pixel) and so undoes itself. Each figure
 * in the table, from lines and polygons to rotated text and a wide line partly off the picture, is
 * drawn twice over noise and must leave the original. Further tests pin the colour arithmetic,
 * black on white, arcs that invert each pixel of the copy-mode arc once, and figures wholly off
 * the surface.
 */
#include <gtest/gtest.h>

#include <functional>

#include "canvas_test_support.h"
#include "platform_ui/canvas.h"

namespace {

struct Figure {
  const char* Name;
  std::function<void(TCanvas&)> Draw;
};

// The band ends on its first point, so the last segment's left-out end is the first segment's
// start, and that corner is inverted only once.
const TPoint kBand[] = {{10, 10}, {50, 10}, {50, 40}, {10, 40}, {10, 10}};
// This order makes the polygon's edges cross each other.
const TPoint kStar[] = {{5, 5}, {55, 45}, {55, 5}, {5, 45}};
const TPoint kChain[] = {{5, 45}, {5, 5}, {55, 5}, {55, 45}};

const Figure kFigures[] = {
    {"line",
     [](TCanvas& c) {
       c.MoveTo(3, 3);
       c.LineTo(57, 44);
     }},
    {"band outline", [](TCanvas& c) { c.Polyline(kBand); }},
    {"self-crossing polygon", [](TCanvas& c) { c.Polygon(kStar); }},
    {"bezier", [](TCanvas& c) { c.PolyBezier(kChain); }},
    {"rectangle", [](TCanvas& c) { c.Rectangle(8, 8, 40, 30); }},
    {"ellipse", [](TCanvas& c) { c.Ellipse(4, 4, 56, 46); }},
    {"arc", [](TCanvas& c) { c.Arc(4, 4, 56, 46, 56, 25, 30, 0); }},
    {"chord", [](TCanvas& c) { c.Chord(4, 4, 56, 46, 56, 25, 0, 46); }},
    {"text", [](TCanvas& c) { c.TextOut(2, 10, QStringLiteral("Band 帯")); }},
    {"rotated text",
     [](TCanvas& c) {
       c.Font.Escapement = 450;
       c.TextOut(10, 40, QStringLiteral("XYZ"));
     }},
    {"wide line",
     [](TCanvas& c) {
       // A wide line whose start lies left of the picture.
       c.Pen.Width = 5;
       c.MoveTo(-10, 20);
       c.LineTo(70, 25);
     }},
};

TEST(CanvasNotXor, DrawingTwiceRestoresEveryPixel) {
  for (const Figure& figure : kFigures) {
    QImage image = NoisyPicture(60, 50);
    const QImage original = image.copy();
    TCanvas canvas(&image);
    canvas.Pen.Mode = pmNotXor;
    canvas.Pen.Color = clRed;
    canvas.Brush.Color = clAqua;
    figure.Draw(canvas);
    // The first pass must change something; otherwise a figure that draws nothing would pass the
    // second check trivially.
    EXPECT_NE(canvas.Image(), original) << figure.Name << " changed nothing";
    figure.Draw(canvas);
    // Twice gives NOT(p XOR NOT(p XOR x)) = x for pen colour p and pixel x.
    EXPECT_EQ(canvas.Image(), original) << figure.Name;
  }
}

TEST(CanvasNotXor, EachPixelBecomesNotPenXorPixel) {
  QImage image(10, 3, QImage::Format_RGB32);
  image.fill(QColor(0x12, 0x34, 0x56));
  TCanvas canvas(&image);
  canvas.Pen.Mode = pmNotXor;
  canvas.Pen.Color = RGBToColor(0xF0, 0x0F, 0x55);
  canvas.MoveTo(0, 1);
  canvas.LineTo(10, 1);
  // 0xF0 ^ 0x12 = 0xE2, inverted 0x1D; 0x0F ^ 0x34 = 0x3B, inverted 0xC4; 0x55 ^ 0x56 = 0x03,
  // inverted 0xFC.
  const TColor expected =
      RGBToColor(~(0xF0 ^ 0x12) & 0xFF, ~(0x0F ^ 0x34) & 0xFF, ~(0x55 ^ 0x56) & 0xFF);
  // The line paints x 0 to 9, all ten columns, because the end at x 10 is left out.
  EXPECT_EQ(CountPixels(canvas.Image(), QRect(0, 1, 10, 1), expected), 10);
  // Row 0 lies off the line and must keep its fill.
  EXPECT_EQ(CountPixels(canvas.Image(), QRect(0, 0, 10, 1), RGBToColor(0x12, 0x34, 0x56)), 10);
}

TEST(CanvasNotXor, BlackPenShowsBlackOnWhite) {
  QImage image(10, 3, QImage::Format_RGB32);
  image.fill(Qt::white);
  TCanvas canvas(&image);
  canvas.Pen.Mode = pmNotXor;
  canvas.MoveTo(0, 1);
  canvas.LineTo(10, 1);
  // The pen colour is not set here; with the black pen, NOT(black XOR white) is black, so not-XOR
  // looks like copy mode.
  EXPECT_EQ(CountPixels(canvas.Image(), image.rect(), clBlack), 10);
}

// A one-pixel arc or circle in not-XOR inverts each pixel that the copy-mode one sets, once:
// with the black pen on white both give the same picture.
TEST(CanvasNotXor, ArcsCoverThePixelsOfTheCopyModeArcOnce) {
  const struct {
    const char* Name;
    int Left, Top, Right, Bottom, StartX, StartY, EndX, EndY;
  } arcs[] = {
      {"circle", 4, 4, 56, 46, 30, 46, 30, 46},
      {"small circle", 20, 20, 25, 25, 22, 25, 22, 25},
      {"two pixels", 20, 20, 22, 22, 21, 22, 21, 22},
      {"one column", 20, 5, 21, 40, 20, 40, 20, 40},
      {"one row", 5, 20, 50, 21, 20, 21, 20, 21},
      {"arc", 4, 4, 56, 46, 56, 25, 30, 0},
      {"half off the surface", -30, -20, 30, 30, 0, 30, 0, 30},
  };
  for (const auto& a : arcs) {
    QImage copied(60, 50, QImage::Format_RGB32);
    copied.fill(Qt::white);
    QImage inverted = copied.copy();
    TCanvas copy(&copied);
    copy.Arc(a.Left, a.Top, a.Right, a.Bottom, a.StartX, a.StartY, a.EndX, a.EndY);
    TCanvas notXor(&inverted);
    notXor.Pen.Mode = pmNotXor;
    notXor.Arc(a.Left, a.Top, a.Right, a.Bottom, a.StartX, a.StartY, a.EndX, a.EndY);
    EXPECT_GT(CountPixels(copy.Image(), copied.rect(), clBlack), 0) << a.Name;
    // A pixel inverted twice would turn white again and differ from the copy-mode picture.
    EXPECT_EQ(notXor.Image(), copy.Image()) << a.Name;
  }
}

TEST(CanvasNotXor, FiguresOffTheSurfaceChangeNothing) {
  QImage image = NoisyPicture(20, 20);
  const QImage original = image.copy();
  TCanvas canvas(&image);
  canvas.Pen.Mode = pmNotXor;
  // Both the line and the rectangle lie wholly outside the 20x20 picture.
  canvas.MoveTo(100, 100);
  canvas.LineTo(200, 150);
  canvas.Rectangle(-50, -50, -10, -10);
  EXPECT_EQ(canvas.Image(), original);
}

}  // namespace
