// TPocketPassForm: the pocket dialog: cutter, allowance, step, the way the passes turn, how the
// pocket is entered and left, and the kind of pocket. It keeps its own values and, while bound,
// writes them back into the caller's variables on OK.
#pragma once

#include <QDialog>

class QButtonGroup;
class QPushButton;
class QToolButton;
class TEdit;
class TRadioGroup;

class TPocketPassForm : public QDialog {
 public:
  explicit TPocketPassForm(QWidget* owner = nullptr);

  // Binds the caller's variables and takes their values; all must be given but pathDirection,
  // whose null leaves the dialog's path direction as it is.
  void SetValues(double* diameter, double* allowance, double* shift, int* counterClockwise,
                 int* leftOffset, double* slowDown, int* divisions, int* firstMove, int* lastMove,
                 int* pathDirection);
  // Shows the dialog's values.
  void FormShow();
  // Any of the three kind buttons: the pocket kind of the button that is down.
  void SpeedButton1Click(QObject* sender);
  // OK: every field is converted first; then the values are taken, written back when bound, and
  // the binding is dropped. A field that holds no number shows the conversion error, and for the
  // zigzag and the island pocket a step that does not clear the pocket (not above 0 or not below
  // the cutter diameter) says so; the dialog then stays open with nothing written.
  void OkBitBtnClick(QObject* sender);
  // Every close drops the binding.
  void done(int result) override;

  double Diameter = 10.0;
  double Allowance = 0.2;
  double Shift = 5.0;
  double SlowDown = 0.5;
  int Divisions = 60;
  int CounterClockwise = 1;
  int LeftOffset = 1;
  int FirstMove = 0;
  int LastMove = 0;
  int PathDirection = -1;
  // 1 along the contour, 2 zigzag, 3 with islands; 0 while no kind button is down.
  int PocketKind = 0;

  TEdit* Edit4;
  TEdit* Edit2;
  TEdit* Edit1;
  TEdit* Edit3;
  TEdit* Edit5;
  TRadioGroup* RadioGroup1;
  TRadioGroup* RadioGroup2;
  TRadioGroup* RadioGroup3;
  TRadioGroup* RadioGroup4;
  QToolButton* SpeedButton1;
  QToolButton* SpeedButton2;
  QToolButton* SpeedButton3;
  QPushButton* OkBitBtn;
  QPushButton* BitBtn2;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ShowPathDirection();

  QButtonGroup* KindButtons;
  double* DiameterTarget = nullptr;
  double* AllowanceTarget = nullptr;
  double* ShiftTarget = nullptr;
  int* CounterClockwiseTarget = nullptr;
  int* LeftOffsetTarget = nullptr;
  double* SlowDownTarget = nullptr;
  int* DivisionsTarget = nullptr;
  int* FirstMoveTarget = nullptr;
  int* LastMoveTarget = nullptr;
  int* PathDirectionTarget = nullptr;
};

// The dialog created at start-up.
extern TPocketPassForm* PocketPassForm;
