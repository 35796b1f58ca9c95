/*
 * Checks that TPanel's caption and colour setters reach the widget palette. It also checks that
 * its mouse callbacks run in the order down, move, click, then up, with a click only for a left
 * press released inside the panel.
 */
#include "platform_ui/panel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <string>
#include <vector>

namespace {

// Sends the event straight to the widget, with the global position mapped from the panel so both
// positions agree.
void Send(QWidget& widget, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held,
          QPoint at) {
  QMouseEvent event(type, QPointF(at), QPointF(widget.mapToGlobal(at)), button, held,
                    Qt::NoModifier);
  QApplication::sendEvent(&widget, &event);
}

TEST(Panel, CaptionAndColours) {
  TPanel panel;
  panel.SetCaption(QStringLiteral("sin"));
  panel.SetColor(clYellow);
  panel.SetFontColor(clBlue);
  EXPECT_EQ(panel.Caption(), QStringLiteral("sin"));
  EXPECT_EQ(panel.Color(), clYellow);
  // SetColor shows through the palette's Window role, and SetFontColor through WindowText.
  EXPECT_EQ(FromQColor(panel.palette().color(QPalette::Window)), clYellow);
  EXPECT_EQ(FromQColor(panel.palette().color(QPalette::WindowText)), clBlue);
}

TEST(Panel, LeftPressAndReleaseOverThePanelIsAClick) {
  TPanel panel;
  panel.resize(33, 25);
  std::vector<std::string> log;
  panel.OnMouseDown = [&](QObject* sender, TMouseButton b, TShiftState, int, int) {
    EXPECT_EQ(sender, &panel);
    log.push_back(b == mbLeft ? "down left" : "down other");
  };
  panel.OnMouseUp = [&](QObject*, TMouseButton, TShiftState, int, int) { log.push_back("up"); };
  panel.OnMouseMove = [&](QObject*, TShiftState, int x, int) {
    // Only the x of a move is logged, so the expected line reads "move 6".
    log.push_back("move " + std::to_string(x));
  };
  panel.OnClick = [&](QObject* sender) {
    EXPECT_EQ(sender, &panel);
    log.push_back("click");
  };
  Send(panel, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {5, 5});
  Send(panel, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, {6, 5});
  Send(panel, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, {6, 5});
  Send(panel, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {5, 5});
  // The release at x 50 lies outside the 33-pixel-wide panel, so no click follows.
  Send(panel, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, {50, 5});
  Send(panel, QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, {5, 5});
  // A right press and release log down and up, but no click.
  Send(panel, QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, {5, 5});
  EXPECT_EQ(log, (std::vector<std::string>{"down left", "move 6", "click", "up", "down left", "up",
                                           "down other", "up"}));
}

}  // namespace
