/*
 * Sizes and places a window within the available area of its screen, or of the primary screen when
 * it has none. Both sizing calls first make every child widget and layout drop its kept hints, so
 * a window filled since its last layout reports its current size hint.
 */
#include "platform_ui/window_placement.h"

#include <QGuiApplication>
#include <QLayout>
#include <QRect>
#include <QScreen>
#include <QWidget>

namespace {

QRect AvailableArea(const QWidget& window) {
  const QScreen* screen = window.screen();
  if (screen == nullptr) {
    screen = QGuiApplication::primaryScreen();
  }
  // The empty rect stands for no screen at all; callers test isValid and then skip clamping,
  // centring or presetting the geometry.
  return screen != nullptr ? screen->availableGeometry() : QRect();
}

// Layouts keep the hints their items gave when they were last laid out; every level is asked
// again, so that values filled since then count.
void ForgetKeptHints(QWidget& window) {
  for (QWidget* child : window.findChildren<QWidget*>()) {
    child->updateGeometry();
  }
  for (QLayout* layout : window.findChildren<QLayout*>()) {
    layout->invalidate();
  }
}

}  // namespace

void GrowToContents(QWidget& window) {
  ForgetKeptHints(window);
  QSize wanted = window.sizeHint().expandedTo(window.minimumSize());
  const QRect area = AvailableArea(window);
  if (area.isValid()) {
    wanted = wanted.boundedTo(area.size());
  }
  // expandedTo only grows: a window already larger than wanted keeps its size.
  window.resize(window.size().expandedTo(wanted));
}

void FitHeightToContents(QWidget& window) {
  ForgetKeptHints(window);
  if (window.layout() != nullptr) {
    // Lays out at once, so the size hint read below reflects the invalidated layout.
    window.layout()->activate();
  }
  // Width is kept; height becomes the hint's height, or the minimum height when that is larger,
  // and is not bounded by the screen.
  window.resize(window.width(), window.sizeHint().expandedTo(window.minimumSize()).height());
}

void CentreOnScreen(QWidget& window) {
  const QRect area = AvailableArea(window);
  if (!area.isValid()) {
    return;
  }
  QRect frame = window.frameGeometry();
  frame.moveCenter(area.center());
  window.move(frame.topLeft());
}

void ShowMaximized(QWidget& window) {
  const QRect area = AvailableArea(window);
  if (area.isValid()) {
    window.setGeometry(area);
  }
  window.showMaximized();
}
