// A one-line edit field that reports clicks (a press of the left button) and double clicks.
#pragma once

#include <QLineEdit>

#include "platform_ui/events.h"

class TEdit : public QLineEdit {
 public:
  explicit TEdit(QWidget* parent = nullptr) : QLineEdit(parent) {}

  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
};
