/*
 * Fills an RGB32 picture from a fixed-seed linear congruential sequence, giving the same opaque
 * colours for the same size.
 */
#include "canvas_test_support.h"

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
