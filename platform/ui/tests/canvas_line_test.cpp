/*
 * Tests canvas line drawing against a pixel rule written here: RulePolyline recomputes every pixel
 * of a polyline, and a seeded random loop compares it with TCanvas::Polyline over noise, in all
 * pen styles and both modes. Further cases fix exact pixels for short lines, the left-out end
 * pixel, far ends, dots, polylines, width, dashes and clear pens, change notification and a null
 * picture.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "canvas_test_support.h"
#include "platform_ui/bitmap.h"

namespace {

// On and off lengths in pixels of the styled pens.
std::vector<int> PatternOf(TPenStyle style) {
  switch (style) {
    case psDash:
      return {18, 6};
    case psDot:
      return {3, 3};
    case psDashDot:
      return {9, 6, 3, 6};
    case psDashDotDot:
      return {9, 3, 3, 3, 3, 3};
    default:
      return {};
  }
}

// Divides the running pixel count by the pattern's period and subtracts runs until it lands in
// one; even-indexed runs are on. For psDot {3, 3}, pixel 7 gives 1, in run 0, so it is on. The
// pattern must not be empty, since its period is the divisor; the one caller checks that first.
bool PatternOn(const std::vector<int>& pattern, int64_t pixel) {
  int period = 0;
  for (int length : pattern) {
    period += length;
  }
  int64_t at = pixel % period;
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (at < pattern[i]) {
      return i % 2 == 0;
    }
    at -= pattern[i];
  }
  return false;
}

// The line rule pixel by pixel: step i of n = max(|dx|, |dy|) lies i pixels along the longer
// axis (x when both are as long) and i * (the other extent) / n along the other, rounded half up;
// the end pixel is left out; a styled pen counts its pattern over the steps of the whole
// polyline; not-XOR makes each painted pixel NOT (pen XOR pixel).
QImage RulePolyline(QImage image, std::span<const TPoint> points, const TPen& pen) {
  const std::vector<int> pattern = PatternOf(pen.Style);
  const QRgb colour = ToRgb32(pen.Color);
  // Steps of earlier segments, so the pattern runs on across corners instead of restarting at each
  // one.
  int64_t counted = 0;
  for (size_t k = 0; k + 1 < points.size(); ++k) {
    const TPoint a = points[k];
    const TPoint b = points[k + 1];
    const int64_t dx = b.x - a.x;
    const int64_t dy = b.y - a.y;
    // Ties go to x, so a 45-degree line steps along x.
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const int64_t n = xMajor ? std::llabs(dx) : std::llabs(dy);
    for (int64_t i = 0; i < n; ++i) {
      const int64_t along = xMajor ? dx : dy;
      const int64_t across = xMajor ? dy : dx;
      // Half up: floor((2 i across + n) / 2n).
      const int64_t num = 2 * i * across + n;
      // C++ division truncates toward zero, so negative numerators are floored by hand. Example:
      // dy -3, n 4, i 1 gives num -2 and offset -(9 / 8) = -1, which is floor(-2 / 8). From (9,2)
      // to (1,6): n 8, and i 1 gives (8 + 8) / 16 = 1 and y 3, while i 3 gives 32 / 16 = 2 and y
      // 4, as the cases below expect.
      const int64_t offset = num >= 0 ? num / (2 * n) : -((-num + 2 * n - 1) / (2 * n));
      const int64_t major = (xMajor ? a.x : a.y) + (along > 0 ? i : -i);
      const int64_t minor = (xMajor ? a.y : a.x) + offset;
      const int x = int(xMajor ? major : minor);
      const int y = int(xMajor ? minor : major);
      // Pixels off the picture still use up pattern steps, because the pattern is indexed by step,
      // not by pixels painted.
      if (!image.valid(x, y) || (!pattern.empty() && !PatternOn(pattern, counted + i))) {
        continue;
      }
      const QRgb old = image.pixel(x, y);
      // Not-XOR keeps the alpha byte opaque and inverts the XOR of the RGB bits; copy mode writes
      // the pen colour as it is.
      image.setPixel(x, y,
                     pen.Mode == pmNotXor ? 0xFF000000u | (~(colour ^ old) & 0xFFFFFFu) : colour);
    }
    counted += n;
  }
  return image;
}

TEST(CanvasLine, EveryPolylinePaintsThePixelsOfTheLineRule) {
  // Fixed seed, so every round is the same on each run; the shift drops the low bits, which repeat
  // quickly in this generator.
  unsigned state = 2024;
  auto next = [&state](int range) {
    state = state * 1103515245u + 12345u;
    return int((state >> 8) % unsigned(range));
  };
  const TPenStyle styles[] = {psSolid, psDash, psDot, psDashDot, psDashDotDot};
  for (int round = 0; round < 400; ++round) {
    TPen pen;
    pen.Color = TColor(0x204080 + round);
    pen.Style = styles[round % 5];
    // Every third round draws in not-XOR, the rest in copy mode.
    pen.Mode = round % 3 == 0 ? pmNotXor : pmCopy;
    std::vector<TPoint> points;
    const int count = 2 + next(4);
    for (int i = 0; i < count; ++i) {
      // Mostly on the picture, some ends outside it, a few very far away.
      const int spread = round % 7 == 0 ? 200000 : 90;
      // With spread 90 the coordinates lie in -30..59 around the 40x30 picture; with 200000 they
      // lie in -66666..133333, far off it.
      points.emplace_back(next(spread) - spread / 3, next(spread) - spread / 3);
    }
    QImage image = NoisyPicture(40, 30);
    // The reference works on its own copy of the picture, so the canvas below still starts from
    // the unchanged noise.
    const QImage expected = RulePolyline(image, points, pen);
    TCanvas canvas(&image);
    canvas.Pen = pen;
    canvas.Polyline(points);
    EXPECT_EQ(canvas.Image(), expected) << "round " << round;
  }
}

// A line and exactly the pixels it must paint; an empty list means it paints none.
struct LineCase {
  TPoint From;
  TPoint To;
  std::vector<TPoint> Painted;
};

// Many separate lines, long vertical ones among them, some reaching off the picture, give the
// pixels and the pen position of drawing each with MoveTo and LineTo, in every pen.
TEST(CanvasLine, SeparateLinesDrawAsEachLineOnItsOwn) {
  unsigned state = 77;
  auto next = [&state](int range) {
    state = state * 1103515245u + 12345u;
    return int((state >> 8) % unsigned(range));
  };
  std::vector<TPoint> ends;
  for (int i = 0; i < 150; ++i) {
    const TPoint from(next(260) - 30, next(200) - 30);
    ends.push_back(from);
    // Two of every three lines are vertical, keeping the x of their start; coordinates run from
    // -30, so some lie off the picture.
    ends.push_back(i % 3 == 0 ? TPoint(next(260) - 30, next(200) - 30)
                              : TPoint(from.x, next(200) - 30));
  }
  const TPen pens[] = {{clRed, 1, psSolid, pmCopy},
                       {clRed, 1, psDash, pmCopy},
                       {clRed, 1, psSolid, pmNotXor},
                       {clRed, 3, psSolid, pmCopy}};
  for (const TPen& pen : pens) {
    QImage one = NoisyPicture(200, 140);
    // A separate copy, so both canvases start from the same noise without sharing pixels.
    QImage all = one.copy();
    TCanvas each(&one);
    TCanvas together(&all);
    each.Pen = pen;
    together.Pen = pen;
    for (size_t i = 0; i < ends.size(); i += 2) {
      each.MoveTo(ends[i].x, ends[i].y);
      each.LineTo(ends[i + 1].x, ends[i + 1].y);
    }
    together.Lines(ends);
    EXPECT_EQ(together.Image(), each.Image()) << pen.Style << " " << pen.Mode << " " << pen.Width;
    // Like LineTo, the pen ends at the last end point.
    EXPECT_EQ(together.PenPos, ends.back());
  }
}

TEST(CanvasLine, PaintsFromTheStartUpToButNotTheEndPixel) {
  // No list holds its end point, and the zero-length line paints nothing yet still moves the pen.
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
    // Counting every black pixel shows that nothing beyond the listed ones was painted.
    EXPECT_EQ(CountPixels(image, image.rect(), clBlack), int(c.Painted.size()))
        << Picture(image, image.rect(), clWhite);
    EXPECT_EQ(canvas->PenPos, c.To);
  }
}

TEST(CanvasLine, FarEndsKeepTheLineWhereItWouldBe) {
  TBitmap bitmap(40, 12);
  TCanvas* canvas = bitmap.Canvas();
  // Both ends lie far off the picture, yet all 40 columns of row 5 must be painted.
  canvas->MoveTo(-1000000000, 5);
  canvas->LineTo(1000000000, 5);
  // Slope 1/2: at x the line lies at y = (x + 1000) / 2, rounded half up.
  canvas->MoveTo(-1000, -500);
  canvas->LineTo(1000, 500);
  const QImage& image = bitmap.Image();
  EXPECT_EQ(CountPixels(image, QRect(0, 5, 40, 1), clBlack), 40);
  int sloped = 0;
  for (int x = 0; x < 40; ++x) {
    // Half up in integer arithmetic: at x 0, 1001 / 2 = 500 gives y 0; at x 3, 1004 / 2 = 502
    // gives y 2.
    const int y = (x + 1000 + 1) / 2 - 500;
    if (y >= 0 && y < 12 && y != 5) {
      EXPECT_EQ(FromRgb32(image.pixel(x, y)), clBlack) << x;
      ++sloped;
    }
  }
  // x 0 to 22 reach rows 0 to 11; columns 9 and 10 fall on row 5, already counted with the
  // horizontal line, so 23 - 2 = 21.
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
  // Dots are 3 on and 3 off: steps 0-2 on, 3-5 off, 6-8 on, 9-11 off, and x 12 is the left-out end
  // pixel.
  EXPECT_EQ(Picture(image, QRect(0, 1, 13, 1), clWhite), "###...###....\n");
}

TEST(CanvasLine, PolylineLeavesOutOnlyItsLastPixel) {
  TBitmap bitmap(12, 12);
  const TPoint corner[] = {{1, 1}, {6, 1}, {6, 6}};
  bitmap.Canvas()->Polyline(corner);
  const QImage& image = bitmap.Image();
  // The first segment paints x 1..5 on row 1 and the second paints rows 1..5 at x 6, its start
  // being the first segment's left-out corner: 5 + 5 = 10, with only (6,6) unpainted.
  EXPECT_EQ(CountPixels(image, image.rect(), clBlack), 10) << Picture(image, image.rect(), clWhite);
  EXPECT_EQ(FromRgb32(image.pixel(6, 1)), clBlack);
  EXPECT_EQ(FromRgb32(image.pixel(6, 5)), clBlack);
  EXPECT_EQ(FromRgb32(image.pixel(6, 6)), clWhite);
}

TEST(CanvasLine, PolylineOfOnePointDrawsNothing) {
  TBitmap bitmap(8, 8);
  const TPoint one[] = {{3, 3}};
  // A single point gives no segment, so nothing is painted.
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
  // Width 3 around row 10 covers rows 9 to 11; rows 7 and 13 must stay white.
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
  // Only bounds: the dashes must leave gaps yet cover more than half of the 96 columns.
  EXPECT_GT(dashed, 48);
  EXPECT_LT(dashed, 96);
  EXPECT_EQ(CountPixels(image, QRect(0, 6, 96, 1), clBlack), 0);
}

TEST(CanvasLine, DrawingNotifiesTheOwner) {
  TBitmap bitmap(10, 10);
  int changes = 0;
  bitmap.Canvas()->OnChange = [&changes] { ++changes; };
  bitmap.Canvas()->MoveTo(1, 1);
  // MoveTo changes no pixel and signals nothing; LineTo signals once.
  EXPECT_EQ(changes, 0);
  bitmap.Canvas()->LineTo(5, 5);
  EXPECT_EQ(changes, 1);
}

TEST(CanvasLine, NullPictureDrawsNothingAndReadsInvalid) {
  // A default bitmap has no picture: every call must return without painting, and GetPixel reports
  // clInvalid.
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
