// TInitalaisFrom ("初期設定"): the NC output templates and the three macro paths of a new
// installation, with MELDAS and FANUC presets, and the way out that erases the settings.
#pragma once

#include <QDialog>
#include <array>
#include <functional>

class QLineEdit;
class QPushButton;
class QRadioButton;

class TInitalaisFrom : public QDialog {
 public:
  explicit TInitalaisFrom(QWidget* owner = nullptr);

  // With a section "setting" in the store: the macro paths and the templates from the store;
  // without (a new installation): the macro paths under the current folder. Then the path
  // edits from SysSetting.
  void FormShow();
  // Either radio button: the preset of the checked one into the edits; the dialog grows to
  // show them.
  void RadioButton2Click();
  // OK: the seventeen edits into the store, the three paths into SysSetting; ends with OK.
  void BitBtn1Click();
  // "設定を消して終了": once ConfirmExit agrees, erases the key "Software\Kv\Zunbel" with all
  // its sections, ends the dialog and ends the program through Terminate; otherwise the
  // dialog stays open and nothing is erased.
  void BitBtn3Click();

  // Asked before the program ends: true when the exit may go ahead (the main window asks to
  // save a changed drawing here). Unset: the exit goes ahead.
  std::function<bool()> ConfirmExit;
  // Ends the program; by default the application quits once the dialog's modal run returned.
  std::function<void()> Terminate;

  QLineEdit* LabeledEdit1;
  QLineEdit* LabeledEdit2;
  QLineEdit* LabeledEdit3;
  QLineEdit* LabeledEdit4;
  QLineEdit* LabeledEdit5;
  QLineEdit* LabeledEdit6;
  QLineEdit* LabeledEdit7;
  QLineEdit* LabeledEdit8;
  QLineEdit* LabeledEdit9;
  QLineEdit* LabeledEdit10;
  QLineEdit* LabeledEdit11;
  QLineEdit* LabeledEdit12;
  QLineEdit* LabeledEdit13;
  QLineEdit* LabeledEdit14;
  QLineEdit* LabeledEdit15;
  QLineEdit* LabeledEdit16;
  QLineEdit* LabeledEdit17;
  QRadioButton* RadioButton2;
  QRadioButton* RadioButton1;
  QPushButton* BitBtn1;
  QPushButton* BitBtn2;
  QPushButton* BitBtn3;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // LabeledEdit1 to LabeledEdit17 in order.
  std::array<QLineEdit*, 17> Edits() const;
};

// The dialog created at start-up.
extern TInitalaisFrom* InitalaisFrom;
