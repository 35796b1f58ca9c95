/*
 * Implements the helpers declared in view_test_support.h: scans of image pixels, a shown draw box,
 * synthetic mouse events, a frame fixture and a sample measured group. Both the box and the
 * fixture are shown and their pending events handled before Init or InitDrawFrame runs. Rendered
 * clears the fixture, runs the drawing and returns a copy of the box picture, so later drawing on
 * the same fixture leaves earlier results unchanged.
 */
#include "view_test_support.h"

#include <QApplication>
#include <QMouseEvent>

#include "platform/fixed_field.h"

QRect InkBounds(const QImage& image, TColor background) {
  QRect bounds;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      // Each pixel that differs from the background is joined into bounds; a default QRect is
      // null, so an image that is all background gives an empty rect.
      if (FromRgb32(image.pixel(x, y)) != background) {
        bounds |= QRect(x, y, 1, 1);
      }
    }
  }
  return bounds;
}

TColor PixelAt(const QImage& image, int x, int y) {
  // Points outside the image give clInvalid instead of a read out of range.
  return image.valid(x, y) ? FromRgb32(image.pixel(x, y)) : clInvalid;
}

std::unique_ptr<TDrawBox> ShownBox(int width, int height) {
  auto box = std::make_unique<TDrawBox>();
  box->resize(width, height);
  box->show();
  QApplication::processEvents();
  box->Init();
  box->Cls(clWhite);
  return box;
}

void SendMouse(QWidget* widget, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held,
               QPoint at) {
  // The global position is at mapped through the widget; sendEvent delivers the event before
  // returning.
  QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)), button, held,
                    Qt::NoModifier);
  QApplication::sendEvent(widget, &event);
}

FrameFixture::FrameFixture(int width, int height) {
  Frame.resize(width, height);
  Frame.show();
  QApplication::processEvents();
  // With the cache off, drawing lands directly on the box picture that Image() returns.
  Frame.DrawBox1->SetCashDraw(false);
  Frame.InitDrawFrame();
  Clear();
}

FrameFixture::~FrameFixture() = default;

QImage Rendered(FrameFixture& f, const std::function<void()>& draw) {
  f.Clear();
  draw();
  return f.Image().copy();
}

MGroup MeasuredPair() {
  MGroup group;
  MPoint a;
  CopyField(a.Name, "a");
  a.x = 0.3;
  a.y = 0.3;
  group.AddPoint(a);
  // b copies a, so it shares y = 0.3 and lies 30.3 − 0.3 = 30 mm to the right.
  MPoint b = a;
  CopyField(b.Name, "b");
  b.x = 30.3;
  group.AddPoint(b);
  MMeasure measure;
  CopyField(measure.RefName1, "a");
  CopyField(measure.RefName2, "b");
  measure.DimOffset1 = LPoint(0, 10);
  measure.DimOffset2 = LPoint(0, 10);
  group.AddMeasure(measure);
  return group;
}
