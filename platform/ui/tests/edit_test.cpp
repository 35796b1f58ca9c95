#include "platform_ui/edit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>

namespace {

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

}  // namespace
