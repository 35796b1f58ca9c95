/*
 * Sizes bitmaps: a new size gives a white RGB32 picture with the old picture copied into its
 * top-left corner, cut off where the new one is smaller.
 */
#include "platform_ui/bitmap.h"

#include <QPainter>

QImage ResizedPicture(const QImage& old, int width, int height) {
  // A zero or negative side gives a null picture.
  if (width <= 0 || height <= 0) {
    return QImage();
  }
  QImage picture(width, height, QImage::Format_RGB32);
  picture.fill(Qt::white);
  if (!old.isNull()) {
    QPainter painter(&picture);
    painter.drawImage(0, 0, old);
  }
  return picture;
}

TBitmap::TBitmap(int width, int height) : Picture(ResizedPicture(QImage(), width, height)) {}

void TBitmap::SetSize(int width, int height) {
  if (width == Picture.width() && height == Picture.height()) {
    return;
  }
  Picture = ResizedPicture(PictureCanvas.Image(), width, height);
}
