// TTrokoidForm: the trochoid dialog: groove width, pitch, cutter diameter and the loop entry
// pattern, bound to the caller's variables.
#pragma once

#include <QDialog>

#include "platform_ui/field_binding.h"

class QLineEdit;
class QPushButton;
class TRadioGroup;

class TTrokoidForm : public QDialog {
 public:
  explicit TTrokoidForm(QWidget* owner = nullptr);

  // Binds the caller's variables and copies their values; call it before every showing.
  void SetValues(double* grooveWidth, double* cutterDiameter, double* pitch, int* pattern);
  // Shows the values: the numbers in general form, the pattern's item.
  void FormShow();
  // OK: reads the fields and the pattern, writes them back through the bindings and ends with
  // OK. A field that holds no number shows the conversion error, a pitch that is not greater
  // than 0 a message; the dialog then stays open with nothing stored.
  void BitBtn1Click();

  // Every close lets go of the bindings: they live only while the caller's modal call runs.
  void done(int result) override;

  // The edits and the pattern tied to the values below, and these to the caller's variables.
  TFieldBinding Fields;
  double Pitch = 0;
  double CutterDiameter = 0;
  double GrooveWidth = 0;
  double Pattern = 0;  // the radio item's index

  QLineEdit* LabeledEdit1;
  QLineEdit* LabeledEdit2;
  QLineEdit* LabeledEdit3;
  TRadioGroup* RadioGroup1;
  QPushButton* BitBtn1;
  QPushButton* BitBtn2;

 protected:
  void showEvent(QShowEvent* event) override;
};

// The dialog created at start-up.
extern TTrokoidForm* TrokoidForm;
