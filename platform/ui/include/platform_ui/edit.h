// A one-line edit field that reports clicks (a press of the left button) and double clicks, and
// asks for room for its whole text.
#pragma once

#include <QLineEdit>

#include "platform_ui/events.h"

class TEdit : public QLineEdit {
 public:
  explicit TEdit(QWidget* parent = nullptr);

  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;

  // Qt's usual hint, widened to show the whole text (up to half the screen's width), so that
  // a window opens wide enough for the values it holds.
  QSize sizeHint() const override;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
};
