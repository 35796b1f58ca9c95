// Reading pixels of off-screen pictures in tests.
#pragma once

#include <QImage>
#include <QRect>
#include <string>

#include "platform_ui/color.h"

// Number of pixels of the colour inside the rectangle (clipped to the image).
int CountPixels(const QImage& image, const QRect& area, TColor color);
// Number of pixels inside the rectangle that differ from the colour.
int CountOtherPixels(const QImage& image, const QRect& area, TColor color);
// Rows of '#' (pixels other than the background) and '.', for failure messages.
std::string Picture(const QImage& image, const QRect& area, TColor background);
