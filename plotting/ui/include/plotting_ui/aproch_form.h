// TAprochForm: the approach dialog: the direction of an arc or line approach, its radius or
// distance and the cutter diameter, bound to the caller's variables.
#pragma once

#include <QDialog>

#include "platform_ui/field_binding.h"

class QLabel;
class QLineEdit;
class QPushButton;
class TRadioGroup;

class TAprochForm : public QDialog {
 public:
  explicit TAprochForm(QWidget* owner = nullptr);

  // Binds the caller's variables (any may be null) and shows their values; kind 0 labels the
  // dialog for the arc approach, 1 for the line approach. No direction is chosen afterwards
  // unless the bound direction names one.
  void SetValues(double* diameter, double* radius, int* direction, int kind);
  // No direction chosen.
  void ResetChoices();
  // The radius label and the four directions of the kind; other kinds change nothing.
  void SetKindLabels(int kind);
  // OK: writes the fields back through the bindings; a field that holds no number shows the
  // conversion error and the dialog stays open with nothing written.
  void BitBtn1Click(QObject* sender);

  // Every close lets go of the bindings.
  void done(int result) override;

  // The edits and the directions tied to the values below, and these to the caller's variables.
  TFieldBinding Fields;
  double Radius = 0;
  double Direction = 0;
  double Diameter = 0;

  TRadioGroup* RadioGroup1;
  QLabel* Edit1Label;
  QLineEdit* Edit1;
  QLabel* Edit2Label;
  QLineEdit* Edit2;
  QPushButton* BitBtn1;
  QPushButton* BitBtn2;
};

// The dialog created at start-up.
extern TAprochForm* AprochForm;
