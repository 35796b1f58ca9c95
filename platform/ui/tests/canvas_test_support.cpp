#include "canvas_test_support.h"

namespace {

template <typename Test>
int Count(const QImage& image, const QRect& area, Test test) {
  const QRect inside = area & image.rect();
  int count = 0;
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
      rows += FromRgb32(image.pixel(x, y)) == background ? '.' : '#';
    }
    rows += '\n';
  }
  return rows;
}

QImage NoisyPicture(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  unsigned state = 12345;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      state = state * 1103515245u + 12345u;
      image.setPixel(x, y, 0xFF000000u | (state >> 8));
    }
  }
  return image;
}
