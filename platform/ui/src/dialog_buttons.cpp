/*
 * Builds a right-aligned OK and Cancel row for a dialog and hands both buttons back through the
 * reference arguments.
 */
#include "platform_ui/dialog_buttons.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

#include "platform_ui/modal_result.h"

QHBoxLayout* OkCancelRow(QDialog* dialog, QPushButton*& ok, QPushButton*& cancel,
                         const QString& cancelCaption) {
  ok = new QPushButton(QStringLiteral("OK"), dialog);
  ok->setDefault(true);
  cancel = new QPushButton(cancelCaption, dialog);
  // Only Cancel is wired here, so the caller must connect OK.
  QObject::connect(cancel, &QPushButton::clicked, dialog, [dialog] { dialog->done(mrCancel); });
  auto* row = new QHBoxLayout;
  row->addStretch();
  row->addWidget(ok);
  row->addWidget(cancel);
  return row;
}
