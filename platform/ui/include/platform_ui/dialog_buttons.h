// The OK and cancel buttons below a dialog's fields.
#pragma once

#include <QString>

class QDialog;
class QHBoxLayout;
class QPushButton;

// A right-aligned row of a default "OK" button, which the dialog connects to its own handler,
// and a cancel button, which ends the dialog with cancel.
QHBoxLayout* OkCancelRow(QDialog* dialog, QPushButton*& ok, QPushButton*& cancel,
                         const QString& cancelCaption = QStringLiteral("Cancel"));
