/*
 * Checks the event and painting model of TPaintBox. Mouse events sent straight to the widget are
 * logged as text lines, so each test compares the whole order of down, move, click, double-click
 * and up callbacks, with their buttons, shift letters and positions. Other tests check that
 * OnPaint runs only on first show or after Invalidate, and that drawing on the canvas outside it
 * shows without a repaint. They also check that a resize keeps the picture, grows the canvas and
 * asks for one repaint.
 */
#include "platform_ui/paint_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <string>
#include <vector>

#include "canvas_test_support.h"

namespace {

// Anything that is neither left nor right is named middle, so the log uses three button names at
// most.
std::string ButtonName(TMouseButton button) {
  return button == mbLeft ? "left" : button == mbRight ? "right" : "middle";
}

// Letters follow the fixed order of the table, not the order of the bits. Shift with the left
// button held gives "SL", and an empty state gives an empty string, which leaves two spaces in a
// log line.
std::string ShiftName(TShiftState shift) {
  std::string name;
  const std::pair<TShiftStateItem, const char*> items[] = {
      {ssShift, "S"}, {ssAlt, "A"},    {ssCtrl, "C"},  {ssLeft, "L"},
      {ssRight, "R"}, {ssMiddle, "M"}, {ssDouble, "D"}};
  for (const auto& [item, letter] : items) {
    if (shift.Contains(item)) {
      name += letter;
    }
  }
  return name;
}

// A box that logs its events.
class LoggedBox {
 public:
  LoggedBox() {
    Box.resize(50, 40);
    // Each line records the callback and its arguments, and Who adds a mark when the sender is not
    // this box.
    Box.OnMouseDown = [this](QObject* sender, TMouseButton b, TShiftState s, int x, int y) {
      Log.push_back("down " + ButtonName(b) + " " + ShiftName(s) + " " + At(x, y) + Who(sender));
    };
    Box.OnMouseMove = [this](QObject* sender, TShiftState s, int x, int y) {
      Log.push_back("move " + ShiftName(s) + " " + At(x, y) + Who(sender));
    };
    Box.OnMouseUp = [this](QObject* sender, TMouseButton b, TShiftState s, int x, int y) {
      Log.push_back("up " + ButtonName(b) + " " + ShiftName(s) + " " + At(x, y) + Who(sender));
    };
    Box.OnClick = [this](QObject* sender) { Log.push_back("click" + Who(sender)); };
    Box.OnDblClick = [this](QObject* sender) { Log.push_back("dblclick" + Who(sender)); };
  }

  // held is the set of buttons still down after the event, so releasing the last button passes
  // Qt::NoButton. The global position is mapped from the box so that both positions agree.
  void Send(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, QPoint at,
            Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QMouseEvent event(type, QPointF(at), QPointF(Box.mapToGlobal(at)), button, held, modifiers);
    QApplication::sendEvent(&Box, &event);
  }

  TPaintBox Box;
  std::vector<std::string> Log;

 private:
  static std::string At(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }
  // Empty for the box itself, so a correct sender adds nothing to the expected lines.
  std::string Who(QObject* sender) const { return sender == &Box ? "" : " (other sender)"; }
};

TEST(PaintBox, LeftClickGivesDownClickUp) {
  LoggedBox logged;
  logged.Send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {5, 6});
  logged.Send(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, {7, 8}, Qt::ShiftModifier);
  logged.Send(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, {7, 8});
  // The click is logged before the up. The up's shift state is empty because no button is held
  // after the release.
  EXPECT_EQ(logged.Log,
            (std::vector<std::string>{"down left L 5,6", "move SL 7,8", "click", "up left  7,8"}));
}

TEST(PaintBox, DoubleClickGivesDblClickThenDownWithDouble) {
  LoggedBox logged;
  logged.Send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {5, 6});
  logged.Send(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, {5, 6});
  logged.Send(QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton, {5, 6});
  logged.Send(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, {5, 6});
  // A double-click event raises dblclick first, then a down that carries ssDouble ("LD"). The
  // release that follows gives no second click.
  EXPECT_EQ(logged.Log, (std::vector<std::string>{"down left L 5,6", "click", "up left  5,6",
                                                  "dblclick", "down left LD 5,6", "up left  5,6"}));
}

TEST(PaintBox, RightClickAndReleaseOutsideGiveNoClick) {
  LoggedBox logged;
  logged.Send(QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton | Qt::LeftButton, {5, 6},
              Qt::ControlModifier);
  logged.Send(QEvent::MouseButtonRelease, Qt::RightButton, Qt::LeftButton, {5, 6});
  logged.Send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {5, 6});
  logged.Send(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, {80, -3});
  // A right press with left held and Ctrl gives "CLR". Neither the right release nor a left
  // release at (80,-3), outside the 50x40 box, gives a click.
  EXPECT_EQ(logged.Log, (std::vector<std::string>{"down right CLR 5,6", "up right L 5,6",
                                                  "down left L 5,6", "up left  80,-3"}));
}

TEST(PaintBox, PaintHandlerRunsOnlyWhenInvalidated) {
  TPaintBox box;
  box.resize(30, 20);
  int paints = 0;
  box.OnPaint = [&](QObject*) {
    ++paints;
    box.Canvas()->Brush.Color = clRed;
    box.Canvas()->Rectangle(0, 0, 30, 20);
  };
  box.show();
  QImage shown = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
  // After the first show and grab, the handler has run once and its red fill is what the grab
  // shows. Converting to RGB32 lets FromRgb32 compare the pixel.
  EXPECT_EQ(paints, 1);
  EXPECT_EQ(FromRgb32(shown.pixel(10, 10)), clRed);

  // Drawing outside the paint handler shows without repainting.
  box.Canvas()->SetPixel(10, 10, clBlue);
  shown = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(paints, 1);
  EXPECT_EQ(FromRgb32(shown.pixel(10, 10)), clBlue);

  // Invalidate makes the next grab run the handler again, which paints red over the blue pixel.
  box.Invalidate();
  shown = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(paints, 2);
  EXPECT_EQ(FromRgb32(shown.pixel(10, 10)), clRed);
}

TEST(PaintBox, ResizeKeepsThePictureAndAsksForARepaint) {
  TPaintBox box;
  box.resize(30, 20);
  box.show();
  int resizes = 0;
  int paints = 0;
  box.OnResize = [&](QObject*) { ++resizes; };
  box.OnPaint = [&](QObject*) { ++paints; };
  box.Canvas()->SetPixel(5, 5, clRed);
  // The resize calls OnResize once, right away, and the canvas takes the new size. The old red
  // pixel stays and the new area is white, while the repaint is only asked for and happens at the
  // next grab.
  box.resize(60, 40);
  EXPECT_EQ(resizes, 1);
  EXPECT_EQ(box.Canvas()->Width(), 60);
  EXPECT_EQ(box.Canvas()->Height(), 40);
  EXPECT_EQ(box.Canvas()->GetPixel(5, 5), clRed);
  EXPECT_EQ(box.Canvas()->GetPixel(50, 30), clWhite);
  box.grab();
  EXPECT_EQ(paints, 1);
}

}  // namespace
