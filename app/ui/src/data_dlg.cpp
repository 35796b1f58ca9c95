/*
 * Edits one double in place: SetValue binds the caller's variable and shows its value, ok writes
 * the parsed field back, and each show focuses and selects the field so that typing replaces it.
 */
#include "app_ui/data_dlg.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "platform_ui/dialog_buttons.h"
#include "platform_ui/float_text.h"
#include "platform_ui/modal_result.h"
#include "platform_ui/number_field.h"
#include "view/cal_edit.h"

TDataDlg* DataDlg = nullptr;

TDataDlg::TDataDlg(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setWindowTitle(QStringLiteral("DataDlg"));
  Edit1 = new TCalEdit(this);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Edit1);
  layout->addLayout(OkCancelRow(this, BitBtn1, BitBtn2));
  connect(BitBtn1, &QPushButton::clicked, this, [this] { ok(); });
}

// The variable must outlive the modal run, since ok writes through Value.
void TDataDlg::SetValue(double* value, const QString& caption) {
  setWindowTitle(caption);
  Value = value;
  Edit1->setText(FixedFloatText(*value));
}

// With no bound value or a field that holds no number, nothing is written and the dialog stays
// open; done(mrOk) follows the store.
void TDataDlg::ok() {
  double number = 0;
  if (Value == nullptr || !NumberOfField(Edit1->text(), number)) {
    return;
  }
  *Value = number;
  done(mrOk);
}

void TDataDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Edit1->setFocus();
  Edit1->selectAll();
}
