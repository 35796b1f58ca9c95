/*
 * Drives TEdit with mouse events and text set from code. A press reports OnClick once, with the
 * edit as sender. Only a double-click event reports OnDblClick. The size hint widens past a long
 * value's text width, returns to its usual width for a short value, and never exceeds half of the
 * screen's available width.
 */
#include "platform_ui/edit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QScreen>

namespace {

// Sends the event straight to the widget, so nothing has to be shown. The global position is
// mapped from the same local point, and the left button is both the cause and the held button.
void SendMouse(TEdit& edit, QEvent::Type type) {
  const QPointF at(3, 3);
  QMouseEvent event(type, at, edit.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&edit, &event);
}

TEST(TEdit, ReportsAClick) {
  TEdit edit;
  int clicks = 0;
  edit.OnClick = [&](QObject* sender) {
    EXPECT_EQ(sender, &edit);
    ++clicks;
  };
  SendMouse(edit, QEvent::MouseButtonPress);
  EXPECT_EQ(clicks, 1);
  // The release must not count again, because the click was already reported on the press.
  SendMouse(edit, QEvent::MouseButtonRelease);
  EXPECT_EQ(clicks, 1);
}

TEST(TEdit, ReportsADoubleClick) {
  TEdit edit;
  int clicks = 0;
  edit.OnDblClick = [&](QObject* sender) {
    EXPECT_EQ(sender, &edit);
    ++clicks;
  };
  SendMouse(edit, QEvent::MouseButtonPress);
  EXPECT_EQ(clicks, 0);
  SendMouse(edit, QEvent::MouseButtonDblClick);
  EXPECT_EQ(clicks, 1);
}

TEST(TEdit, AsksForRoomForItsWholeText) {
  TEdit edit;
  const int usual = edit.sizeHint().width();
  const QString value = QStringLiteral("/work/wt/layouts/examples/sample.ncd G91G28Y0Z0M5;M30;");
  edit.setText(value);
  // Strictly greater than the text's own advance, so the hint leaves room around the text.
  EXPECT_GT(edit.sizeHint().width(), edit.fontMetrics().horizontalAdvance(value));
  edit.setText(QStringLiteral("G23"));
  EXPECT_EQ(edit.sizeHint().width(), usual);  // a short value keeps the usual width
}

TEST(TEdit, AsksForHalfTheScreenAtMost) {
  TEdit edit;
  edit.setText(QString(2000, QLatin1Char('W')));
  EXPECT_LE(edit.sizeHint().width(), edit.screen()->availableGeometry().width() / 2);
}

}  // namespace
