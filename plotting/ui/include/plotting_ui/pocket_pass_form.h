// TPocketPassForm: the pocket dialog: cutter, allowance, step, the way the passes turn, how the
// pocket is entered and left, and the kind of pocket. It keeps its own values and, while bound,
// writes them back into the caller's variables on OK.
#pragma once

#include <QDialog>

#include "platform_ui/field_binding.h"
#include "plotting/pocket_command.h"

class QButtonGroup;
class QPushButton;
class QToolButton;
class TEdit;
class TRadioGroup;

class TPocketPassForm : public QDialog {
 public:
  explicit TPocketPassForm(QWidget* owner = nullptr);

  // Binds the caller's values (the path direction among them) and first and last move, and takes
  // them.
  void SetValues(PocketValues* values, PocketFirstMove* firstMove, PocketLastMove* lastMove);
  // Shows the dialog's values.
  void FormShow();
  // Any of the three kind buttons: the pocket kind of the button that is down.
  void SpeedButton1Click(QObject* sender);
  // OK: every field is converted first; then the values are taken, written back when bound, and
  // the binding is dropped. A field that holds no number shows the conversion error; a cutter
  // diameter, allowance or slow-down radius that is no length (negative or not finite) says so,
  // and then, for the zigzag and the island pocket, a step that does not clear the pocket (not
  // above 0 or not below the cutter diameter); the dialog then stays open with nothing written.
  void OkBitBtnClick(QObject* sender);
  // Every close drops the binding.
  void done(int result) override;

  // The dialog's values; the kind is that of the picture button that is down, none while none is.
  PocketRequest Request;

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
  void BindFields();
  void ShowPathDirection();

  QButtonGroup* KindButtons;
  // The fields tied to Request, and Request to the caller's values.
  TFieldBinding Fields;
};

// The dialog created at start-up.
extern TPocketPassForm* PocketPassForm;
