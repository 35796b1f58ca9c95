#include "platform_ui/edit.h"

void TEdit::mouseDoubleClickEvent(QMouseEvent* event) {
  QLineEdit::mouseDoubleClickEvent(event);
  if (OnDblClick) {
    OnDblClick(this);
  }
}
