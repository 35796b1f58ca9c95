/*
 * A modal dialog for editing a point's two coordinates in place. set records the target point and
 * fills both fields with its coordinates. The OK button's handler parses both fields back into
 * that point and closes with mrOk only when parsing succeeds. set must therefore run before the
 * dialog is shown.
 */
#include "app_ui/point_dlg.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform_ui/dialog_buttons.h"
#include "platform_ui/float_text.h"
#include "platform_ui/modal_result.h"
#include "platform_ui/number_field.h"

TPointDlg* PointDlg = nullptr;

TPointDlg::TPointDlg(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowStaysOnTopHint) {
  setWindowTitle(QStringLiteral("Point"));
  Edit1 = new QLineEdit(this);
  Edit2 = new QLineEdit(this);
  auto* fields = new QFormLayout;
  fields->addRow(QStringLiteral("X"), Edit1);
  fields->addRow(QStringLiteral("Y"), Edit2);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  // OkCancelRow fills BitBtn1 and BitBtn2 through the references passed. Only BitBtn1 gets a
  // handler here.
  layout->addLayout(OkCancelRow(this, BitBtn1, BitBtn2));
  layout->setSizeConstraint(QLayout::SetFixedSize);
  connect(BitBtn1, &QPushButton::clicked, this, [this] { ok(); });
}

// Keeps the pointer itself, so the point must still exist when OK is pressed.
void TPointDlg::set(LPoint* point) {
  Point = point;
  Edit1->setText(FixedFloatText(point->x));
  Edit2->setText(FixedFloatText(point->y));
}

void TPointDlg::ok() {
  // With no point set, or a field that does not read as a number, OK leaves the dialog open.
  if (Point == nullptr ||
      !ReadNumberFields({{Edit1->text(), Point->x}, {Edit2->text(), Point->y}})) {
    return;
  }
  done(mrOk);
}
