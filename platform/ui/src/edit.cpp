#include "platform_ui/edit.h"

#include <QMouseEvent>

void TEdit::mousePressEvent(QMouseEvent* event) {
  QLineEdit::mousePressEvent(event);
  if (event->button() == Qt::LeftButton && OnClick) {
    OnClick(this);
  }
}

void TEdit::mouseDoubleClickEvent(QMouseEvent* event) {
  QLineEdit::mouseDoubleClickEvent(event);
  if (OnDblClick) {
    OnDblClick(this);
  }
}
