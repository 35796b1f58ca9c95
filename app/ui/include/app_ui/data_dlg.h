// TDataDlg: asks for one number, bound to the caller's double.
#pragma once

#include <QDialog>

class QPushButton;
class TCalEdit;

class TDataDlg : public QDialog {
 public:
  explicit TDataDlg(QWidget* owner = nullptr);

  // Binds the caller's double, shows it with "%lf" and takes the caption; the caller then
  // shows the dialog modally. Each showing starts with the value selected, so that what is
  // typed replaces it.
  void SetValue(double* value, const QString& caption);
  // OK: stores the field's number into the bound double and ends with OK; a field without a
  // number shows the conversion error and the dialog stays open with nothing stored.
  void ok();

  double* Value = nullptr;

  TCalEdit* Edit1;
  QPushButton* BitBtn1;
  QPushButton* BitBtn2;

 protected:
  void showEvent(QShowEvent* event) override;
};

// The dialog created at start-up.
extern TDataDlg* DataDlg;
