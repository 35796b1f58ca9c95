#include "platform_ui/tool_button.h"

QToolButton* AddToolButton(QToolBar* bar, const QString& hint, bool checkable) {
  auto* button = new QToolButton(bar);
  button->setText(hint);
  button->setToolTip(hint);
  button->setCheckable(checkable);
  bar->addWidget(button);
  return button;
}
