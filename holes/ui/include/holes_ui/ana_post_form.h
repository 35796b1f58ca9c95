// TAnaPostForm: the drilling output settings dialog. It edits the job's POST and the three macro
// paths of SysSetting and keeps them in "Software\Kv\Zunbel" (sections "post", "post2" and
// "setting").
#pragma once

#include <QDialog>

#include "holes/hole_records.h"
#include "platform_ui/edit.h"
#include "platform_ui/events.h"
#include "platform_ui/file_dialog.h"

class QCheckBox;
class QPushButton;

class TAnaPostForm : public QDialog {
 public:
  explicit TAnaPostForm(QWidget* owner = nullptr);

  // Binds the job, loads the registry into its POST and into SysSetting (each value over the
  // member's current value) and fills the controls.
  void FormShow(WORK* work);
  // FormShow, then the dialog modally through the dialog host; the modal result.
  int Execute(WORK* work);
  // OK: controls into the record and SysSetting, then into the registry, and the dialog closes
  // with OK. A number field that does not convert shows the conversion error; the dialog then
  // stays open and nothing is stored.
  void Ok();
  // "regclear": closes the dialog with Cancel; once the modal run has returned, the program ends
  // erasing the settings key: through OnRegClear when set, else the key is erased and every
  // top-level window closed.
  void Button1Click();
  // Browsing for the program file, the fixed-cycle list and the macro list.
  void BitBtn3Click();
  void Edit9DblClick();
  void Edit16DblClick();

  // Ends the program through its normal close (the save question first) and erases the
  // settings key when the program does end.
  TNotifyEvent OnRegClear;

  WORK* Work = nullptr;

  TEdit* Edit5;  // program file
  TEdit* Edit6;
  TEdit* Edit7;  // sequence count
  QCheckBox* CheckBox1;
  QCheckBox* CheckBox3;
  TEdit* Edit1;
  TEdit* Edit2;
  TEdit* Edit8;  // initial Z
  TEdit* Edit12;
  TEdit* Edit17;
  TEdit* Edit13;
  TEdit* Edit3;
  TEdit* Edit4;
  QCheckBox* CheckBox2;
  TEdit* Edit14;
  TEdit* Edit15;
  TEdit* Edit16;  // macro list
  TEdit* Edit10;  // macro folder
  QCheckBox* CheckBox4;
  TEdit* Edit9;  // fixed-cycle list
  TEdit* Edit11;
  QPushButton* BitBtn1;
  QPushButton* BitBtn2;
  QPushButton* Button1;
  TOpenDialog OpenDialog1;

 protected:
  // Opens wide enough for the values, within the screen.
  void showEvent(QShowEvent* event) override;

 private:
  void BuildControls();
  void ShowRecord(const POST& post);
  // The controls' values; false, with the conversion error shown, when a number does not convert.
  bool ReadControls(POST& post) const;
  // Browses with the filter; the edit takes the chosen path. A list that is read must exist,
  // the program's name may be new.
  void Browse(TEdit* edit, const QString& filter, bool mustExist);
};
