// Flood fill on an RGB32 image.
#pragma once

#include <QImage>
#include <QRgb>

// Paints the 4-connected area around (x, y) with fill: with surface set, the area of pixels
// equal to match; otherwise the area of pixels other than match (match is the border).
// A seed outside the image or outside such an area paints nothing.
void FillArea(QImage& image, int x, int y, QRgb fill, QRgb match, bool surface);
