// An off-screen picture with its canvas.
#pragma once

#include <QImage>

#include "platform_ui/canvas.h"

class TBitmap {
 public:
  // A white picture of the size (0 x 0 draws nothing).
  explicit TBitmap(int width = 0, int height = 0);
  TBitmap(const TBitmap&) = delete;
  TBitmap& operator=(const TBitmap&) = delete;

  int Width() const { return Picture.width(); }
  int Height() const { return Picture.height(); }
  // Keeps the top-left part of the picture; new area is white.
  void SetSize(int width, int height);
  TCanvas* Canvas() { return &PictureCanvas; }
  // The picture, with all painting finished.
  const QImage& Image() { return PictureCanvas.Image(); }

 private:
  QImage Picture;
  TCanvas PictureCanvas{&Picture};
};

// A white RGB32 image of the size holding the top-left part of old (null for an empty size).
QImage ResizedPicture(const QImage& old, int width, int height);
