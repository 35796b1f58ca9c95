// The not-XOR pen's pixel.
#pragma once

#include <QRgb>

// NOT (pen XOR pixel) on the colour channels.
inline QRgb InvertedPixel(QRgb pen, QRgb pixel) {
  return 0xFF000000u | (~(pen ^ pixel) & 0x00FFFFFFu);
}
