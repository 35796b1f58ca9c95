// One-pixel lines, ellipse outlines and arcs written straight into the picture.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <utility>

#include "canvas_test_support.h"
#include "platform_ui/bitmap.h"
#include "test_support/golden_files.h"
#include "test_support/temp_folder.h"

namespace {

using Pixels = std::set<std::pair<int, int>>;

Pixels Painted(const QImage& image, TColor colour) {
  Pixels pixels;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (FromRgb32(image.pixel(x, y)) == colour) {
        pixels.insert({x, y});
      }
    }
  }
  return pixels;
}

// The line rule: step i along the major axis lies at i * minor / steps rounded half up.
Pixels LinePixels(TPoint from, TPoint to, int width, int height) {
  Pixels pixels;
  const int64_t dx = to.x - from.x;
  const int64_t dy = to.y - from.y;
  const bool xMajor = std::llabs(dx) >= std::llabs(dy);
  const int64_t steps = xMajor ? std::llabs(dx) : std::llabs(dy);
  for (int64_t i = 0; i < steps; ++i) {
    const int64_t major = (xMajor ? from.x : from.y) + i * ((xMajor ? dx : dy) > 0 ? 1 : -1);
    const int64_t minor =
        (xMajor ? from.y : from.x) +
        int64_t(std::floor((2.0L * i * (xMajor ? dy : dx) + steps) / (2.0L * steps)));
    const int64_t x = xMajor ? major : minor;
    const int64_t y = xMajor ? minor : major;
    if (x >= 0 && x < width && y >= 0 && y < height) {
      pixels.insert({int(x), int(y)});
    }
  }
  return pixels;
}

TEST(CanvasOutline, LinesStartingOutsideThePictureKeepTheirPixels) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> coordinate(-300, 400);
  for (int n = 0; n < 300; ++n) {
    const TPoint from(coordinate(random), coordinate(random));
    const TPoint to(coordinate(random), coordinate(random));
    TBitmap bitmap(97, 83);
    bitmap.Canvas()->MoveTo(from.x, from.y);
    bitmap.Canvas()->LineTo(to.x, to.y);
    ASSERT_EQ(Painted(bitmap.Image(), clBlack), LinePixels(from, to, 97, 83))
        << from.x << "," << from.y << " to " << to.x << "," << to.y;
  }
}

// Every pixel of the outline has two neighbours on it (8-connected, closed).
bool ClosedCurve(const Pixels& outline) {
  for (const auto& [x, y] : outline) {
    int neighbours = 0;
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        if ((dx != 0 || dy != 0) && outline.count({x + dx, y + dy})) {
          ++neighbours;
        }
      }
    }
    if (neighbours < 2) {
      return false;
    }
  }
  return true;
}

TEST(CanvasOutline, EllipseOutlineIsClosedAndTouchesEachSideOfItsBox) {
  const QRect boxes[] = {QRect(10, 10, 41, 41), QRect(5, 20, 60, 25), QRect(30, 5, 8, 50),
                         QRect(20, 20, 5, 5), QRect(40, 40, 2, 2)};
  for (const QRect& box : boxes) {
    TBitmap bitmap(80, 70);
    TCanvas* canvas = bitmap.Canvas();
    canvas->Brush.Style = bsClear;
    canvas->Ellipse(box.left(), box.top(), box.left() + box.width(), box.top() + box.height());
    const Pixels outline = Painted(bitmap.Image(), clBlack);
    EXPECT_TRUE(ClosedCurve(outline)) << box.width() << "x" << box.height();
    QRect ink;
    for (const auto& [x, y] : outline) {
      ink |= QRect(x, y, 1, 1);
    }
    EXPECT_EQ(ink, box);
    // Every pixel lies within about a pixel of the ideal ellipse.
    const double cx = box.left() + (box.width() - 1) / 2.0;
    const double cy = box.top() + (box.height() - 1) / 2.0;
    const double a = (box.width() - 1) / 2.0;
    const double b = (box.height() - 1) / 2.0;
    for (const auto& [x, y] : outline) {
      const double r = std::hypot((x - cx) / std::max(a, 0.5), (y - cy) / std::max(b, 0.5));
      EXPECT_NEAR(r * std::min(a, b), std::min(a, b), 1.5) << x << "," << y;
    }
  }
}

TEST(CanvasOutline, FilledEllipseHasItsBrushInsideTheOutlineOnly) {
  TBitmap bitmap(60, 60);
  TCanvas* canvas = bitmap.Canvas();
  canvas->Brush.Color = clLime;
  canvas->Ellipse(10, 10, 51, 41);
  const QImage& image = bitmap.Image();
  EXPECT_EQ(FromRgb32(image.pixel(30, 25)), clLime);
  EXPECT_EQ(CountOtherPixels(image, QRect(0, 0, 60, 10), clWhite), 0);
  EXPECT_EQ(CountOtherPixels(image, QRect(51, 0, 9, 60), clWhite), 0);
  for (int y = 0; y < 60; ++y) {
    bool outside = true;
    for (int x = 0; x < 60; ++x) {
      const TColor c = FromRgb32(image.pixel(x, y));
      if (c == clLime) {
        EXPECT_FALSE(outside) << x << "," << y;
      }
      if (c == clBlack) {
        outside = false;
      }
    }
  }
}

TEST(CanvasOutline, ArcsAreTheOutlinePiecesBetweenTheirRays) {
  const int box[] = {10, 10, 51, 51};
  auto arc = [&](TPoint start, TPoint end) {
    TBitmap bitmap(61, 61);
    bitmap.Canvas()->Arc(box[0], box[1], box[2], box[3], start.x, start.y, end.x, end.y);
    return Painted(bitmap.Image(), clBlack);
  };
  TBitmap whole(61, 61);
  whole.Canvas()->Brush.Style = bsClear;
  whole.Canvas()->Ellipse(box[0], box[1], box[2], box[3]);
  const Pixels outline = Painted(whole.Image(), clBlack);
  EXPECT_EQ(arc({30, 60}, {30, 60}), outline);
  // Right to top: the upper-right quarter.
  const Pixels quarter = arc({60, 30}, {30, 0});
  for (const auto& [x, y] : quarter) {
    EXPECT_GE(x, 30);
    EXPECT_LE(y, 30);
  }
  EXPECT_GT(quarter.size(), outline.size() / 5);
  // Top to right is the rest.
  Pixels both = arc({30, 0}, {60, 30});
  both.insert(quarter.begin(), quarter.end());
  EXPECT_EQ(both, outline);
  // Far points on the rays count like points on the outline.
  EXPECT_EQ(arc({900, 30}, {30, -900}), quarter);
}

// Rows of the picture: '#' the pen, 'o' the brush, '.' anything else.
std::string PenAndBrushRows(const QImage& image, TColor pen, TColor brush) {
  std::string rows;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const TColor c = FromRgb32(image.pixel(x, y));
      rows += c == pen ? '#' : c == brush ? 'o' : '.';
    }
    rows += '\n';
  }
  return rows;
}

// Outlines, fills and arcs of many box sizes, and ellipses cut by the picture's edges, pixel by
// pixel.
TEST(CanvasOutline, EllipsesAndArcsKeepTheirPixels) {
  std::ostringstream out;
  auto draw = [&](const std::string& name, int width, int height, auto&& figure) {
    TBitmap bitmap(width, height);
    TCanvas* canvas = bitmap.Canvas();
    canvas->Brush.Color = clLime;
    figure(*canvas);
    out << name << "\n" << PenAndBrushRows(bitmap.Image(), clBlack, clLime);
  };
  const int sizes[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 16, 23};
  for (int w : sizes) {
    for (int h : sizes) {
      draw("outline " + std::to_string(w) + "x" + std::to_string(h), w + 2, h + 2, [&](TCanvas& c) {
        c.Brush.Style = bsClear;
        c.Ellipse(1, 1, 1 + w, 1 + h);
      });
    }
  }
  for (const auto& [w, h] : {std::pair{7, 7}, {6, 6}, {12, 5}, {5, 16}, {23, 23}, {41, 30}}) {
    draw("filled " + std::to_string(w) + "x" + std::to_string(h), w + 2, h + 2,
         [&](TCanvas& c) { c.Ellipse(1, 1, 1 + w, 1 + h); });
  }
  for (const auto& [w, h] : {std::pair{65, 65}, {100, 37}}) {
    draw("large " + std::to_string(w) + "x" + std::to_string(h), w + 2, h + 2,
         [&](TCanvas& c) { c.Ellipse(1, 1, 1 + w, 1 + h); });
  }
  const TPoint rays[][2] = {{{30, 11}, {11, 0}}, {{11, 0}, {30, 11}},  {{11, 30}, {11, 30}},
                            {{0, 11}, {22, 11}}, {{22, 12}, {22, 10}}, {{22, 10}, {22, 12}},
                            {{5, 2}, {17, 20}},  {{-90, 11}, {11, 90}}};
  for (const auto& [w, h] : {std::pair{23, 23}, {16, 9}}) {
    for (const auto& ray : rays) {
      draw("arc " + std::to_string(w) + "x" + std::to_string(h) + " from " +
               std::to_string(ray[0].x) + "," + std::to_string(ray[0].y) + " to " +
               std::to_string(ray[1].x) + "," + std::to_string(ray[1].y),
           w + 2, h + 2,
           [&](TCanvas& c) { c.Arc(1, 1, 1 + w, 1 + h, ray[0].x, ray[0].y, ray[1].x, ray[1].y); });
    }
  }
  const QRect cut[] = {QRect(-6, -4, 20, 14), QRect(10, 8, 30, 9), QRect(-30, 2, 90, 40)};
  for (const QRect& box : cut) {
    const auto name = std::to_string(box.left()) + "," + std::to_string(box.top()) + " " +
                      std::to_string(box.width()) + "x" + std::to_string(box.height());
    draw("cut " + name, 24, 16, [&](TCanvas& c) {
      c.Ellipse(box.left(), box.top(), box.left() + box.width(), box.top() + box.height());
    });
    draw("cut arc " + name, 24, 16, [&](TCanvas& c) {
      c.Arc(box.left(), box.top(), box.left() + box.width(), box.top() + box.height(), 0, 0, 24,
            16);
    });
  }
  TempFolder folder;
  const std::string path = folder.File("ellipse_pixels.txt");
  std::ofstream(path) << out.str();
  EXPECT_TRUE(MatchesGolden(path, "ellipse_pixels.txt"));
}

// Small boxes wholly inside the picture are painted from the shape kept for their size, boxes cut
// by the picture's edge column by column: both ways give the same pixels, for outlines, fills and
// arcs of every kept size and just beyond, and for not-XOR arcs and circles over a pattern.
TEST(CanvasOutline, WholeBoxesPaintAsBoxesCutByTheEdge) {
  const int sizes[] = {1, 2, 3, 5, 8, 13, 20, 21, 34, 47, 55, 63, 64, 65};
  // The figure in a box w x h whose left edge lies at x: outline, filled, two arcs whose rays
  // are given from the box's centre, and a not-XOR circle and arc.
  auto figure = [](TCanvas& c, int kind, int x, int w, int h) {
    const int cx = x + w / 2;
    const int cy = 1 + h / 2;
    c.Brush.Color = clLime;
    c.Brush.Style = kind == 1 ? bsSolid : bsClear;
    c.Pen.Mode = kind >= 4 ? pmNotXor : pmCopy;
    if (kind <= 1) {
      c.Ellipse(x, 1, x + w, 1 + h);
    } else if (kind == 2 || kind == 5) {
      c.Arc(x, 1, x + w, 1 + h, cx + 100, cy, cx, cy - 100);
    } else if (kind == 3) {
      c.Arc(x, 1, x + w, 1 + h, cx - 7, cy + 100, cx + 3, cy - 5);
    } else {
      c.Arc(x, 1, x + w, 1 + h, cx, cy + 100, cx, cy + 100);
    }
  };
  // Stripes under the figure, so that not-XOR pixels show what they were drawn over.
  auto stripes = [](TBitmap& bitmap, int shift) {
    for (int y = 0; y < bitmap.Image().height(); ++y) {
      for (int x = 0; x < bitmap.Image().width(); ++x) {
        bitmap.Canvas()->SetPixel(x, y, (x + shift + y) % 3 == 0 ? clRed : clWhite);
      }
    }
  };
  for (int w : sizes) {
    for (int h : sizes) {
      for (int kind = 0; kind < 6; ++kind) {
        TBitmap whole(w + 2, h + 2);
        stripes(whole, 0);
        figure(*whole.Canvas(), kind, 1, w, h);
        // The same figure two pixels further left: its first column lies off the picture.
        TBitmap cut(w + 2, h + 2);
        stripes(cut, 2);
        figure(*cut.Canvas(), kind, -1, w, h);
        const QImage& a = whole.Image();
        const QImage& b = cut.Image();
        int differing = 0;
        for (int y = 0; y < h + 2; ++y) {
          for (int x = 0; x < w; ++x) {
            differing += a.pixel(x + 2, y) != b.pixel(x, y);
          }
        }
        EXPECT_EQ(differing, 0) << w << "x" << h << " figure " << kind;
      }
    }
  }
}

// Arcs of kept sizes are painted by the direction of their pixels from the centre: the same
// pixels as the column walk of a box cut by the edge, for rays that start or end at the centre,
// lie on one line, run together, nearly close the outline or lie too far out for their turn to
// be worked out exactly, in copy and not-XOR mode.
TEST(CanvasOutline, KeptArcsPaintAsArcsCutByTheEdge) {
  const int widths[] = {1, 3, 8, 21, 64};
  const int heights[] = {2, 5, 13, 63};
  // The rays' points as offsets from the box's middle pixel.
  const TPoint rays[][2] = {{{0, 0}, {5, 3}},
                            {{5, 3}, {0, 0}},
                            {{0, 0}, {0, 0}},
                            {{10, 0}, {-10, 0}},
                            {{0, 100}, {0, -100}},
                            {{3, 7}, {3, 7}},
                            {{3, 7}, {6, 14}},
                            {{100, 1}, {100, -1}},
                            {{100, -1}, {100, 1}},
                            {{-7, 100}, {3, -5}},
                            {{1, 1}, {-1, -1}},
                            {{2, 1}, {-1, 2}},
                            {{2000000000, 1999999999}, {-1999999999, 2000000000}}};
  auto stripes = [](TBitmap& bitmap, int shift) {
    for (int y = 0; y < bitmap.Image().height(); ++y) {
      for (int x = 0; x < bitmap.Image().width(); ++x) {
        bitmap.Canvas()->SetPixel(x, y, (x + shift + y) % 3 == 0 ? clRed : clWhite);
      }
    }
  };
  for (int w : widths) {
    for (int h : heights) {
      for (const auto& ray : rays) {
        for (TPenMode mode : {pmCopy, pmNotXor}) {
          // The arc in a box w x h whose left edge lies at x.
          auto arc = [&](TBitmap& bitmap, int x) {
            TCanvas& c = *bitmap.Canvas();
            c.Pen.Mode = mode;
            const int cx = x + w / 2;
            const int cy = 1 + h / 2;
            c.Arc(x, 1, x + w, 1 + h, cx + ray[0].x, cy + ray[0].y, cx + ray[1].x, cy + ray[1].y);
          };
          TBitmap whole(w + 2, h + 2);
          stripes(whole, 0);
          arc(whole, 1);
          TBitmap cut(w + 2, h + 2);
          stripes(cut, 2);
          arc(cut, -1);
          int differing = 0;
          for (int y = 0; y < h + 2; ++y) {
            for (int x = 0; x < w; ++x) {
              differing += whole.Image().pixel(x + 2, y) != cut.Image().pixel(x, y);
            }
          }
          EXPECT_EQ(differing, 0) << w << "x" << h << " rays " << ray[0].x << "," << ray[0].y << " "
                                  << ray[1].x << "," << ray[1].y << " mode " << mode;
        }
      }
    }
  }
}

}  // namespace
