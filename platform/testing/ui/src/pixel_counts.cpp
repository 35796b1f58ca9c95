/*
 * Counts or draws the pixels of a rectangle, after clipping the rectangle to the image.
 */
#include "test_support_ui/pixel_counts.h"

namespace {

template <typename Test>
int Count(const QImage& image, const QRect& area, Test test) {
  // Parts outside the image drop out, so a rectangle wholly outside counts 0.
  const QRect inside = area & image.rect();
  int count = 0;
  // QRect's bottom and right are inclusive, hence <=. QRect(0, 0, 3, 2) visits 6 pixels.
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    for (int x = inside.left(); x <= inside.right(); ++x) {
      if (test(FromRgb32(image.pixel(x, y)))) {
        ++count;
      }
    }
  }
  return count;
}

}  // namespace

int CountPixels(const QImage& image, const QRect& area, TColor color) {
  return Count(image, area, [color](TColor c) { return c == color; });
}

int CountOtherPixels(const QImage& image, const QRect& area, TColor color) {
  return Count(image, area, [color](TColor c) { return c != color; });
}

std::string Picture(const QImage& image, const QRect& area, TColor background) {
  std::string rows;
  const QRect inside = area & image.rect();
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    for (int x = inside.left(); x <= inside.right(); ++x) {
      // Each row ends with '\n', so a 3×2 rectangle gives two lines of three characters.
      rows += FromRgb32(image.pixel(x, y)) == background ? '.' : '#';
    }
    rows += '\n';
  }
  return rows;
}
