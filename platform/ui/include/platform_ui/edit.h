// A one-line edit field that reports double clicks.
#pragma once

#include <QLineEdit>

#include "platform_ui/events.h"

class TEdit : public QLineEdit {
 public:
  explicit TEdit(QWidget* parent = nullptr) : QLineEdit(parent) {}

  TNotifyEvent OnDblClick;

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;
};
