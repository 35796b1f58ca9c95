// Helpers of the drawing view tests: shown boxes and frames, pixel counts and mouse events.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QRect>
#include <functional>
#include <memory>
#include <string>

#include "platform_ui/canvas.h"
#include "settings/setting.h"
#include "test_support/settings_sandbox.h"
#include "test_support_ui/pixel_counts.h"
#include "view/draw_box.h"
#include "view/draw_frame.h"

// The smallest rectangle holding every pixel other than the background (empty when none).
QRect InkBounds(const QImage& image, TColor background);
TColor PixelAt(const QImage& image, int x, int y);

// A top-level box of the size, shown off-screen, with a white surface.
std::unique_ptr<TDrawBox> ShownBox(int width, int height);

// Sends a mouse event: held are the buttons held after the event.
void SendMouse(QWidget* widget, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held,
               QPoint at);

// A shown frame drawing straight on its box (no cache), initialised at one pixel per millimetre
// (unless the setting says otherwise), with a white surface.
class FrameFixture {
 public:
  explicit FrameFixture(int width = 400, int height = 300);
  ~FrameFixture();

  TDrawFrame Frame;
  TDrawBox* Box() const { return Frame.DrawBox1->DrawBox; }
  // The box's picture.
  const QImage& Image() const { return Box()->DrawCanvas->Image(); }
  void Clear() { Box()->Cls(clWhite); }
};

// The picture the drawing makes on a cleared fixture.
QImage Rendered(FrameFixture& f, const std::function<void()>& draw);

// A group of two points "a" at (0.3, 0.3) and "b" 30 mm to its right, and a dimension between
// them 10 mm above.
MGroup MeasuredPair();
