/*
 * Creates an auto-raised button showing the hint as both text and tooltip, adds it to the bar and
 * returns it.
 */
#include "platform_ui/tool_button.h"

QToolButton* AddToolButton(TToolBar* bar, const QString& hint, bool checkable) {
  auto* button = new QToolButton(bar);
  button->setText(hint);
  button->setToolTip(hint);
  button->setCheckable(checkable);
  button->setAutoRaise(true);
  bar->addWidget(button);
  return button;
}
