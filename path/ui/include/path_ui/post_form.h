// TPostForm: the dialog of the path output settings, kept in section "post" of
// "Software\Kv\Zunbel" and copied into the data module's PostData.
#pragma once

#include <QDialog>

#include "path/post_data.h"
#include "platform_ui/file_dialog.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TRadioGroup;

class TPostForm : public QDialog {
 public:
  // plotPost is the data module's record, bound on the first show or load.
  explicit TPostForm(PostData& plotPost, QWidget* owner = nullptr);

  // Reads the registry into the controls as FormShow does, then the controls into the bound
  // record, without showing the dialog. False, with the conversion error shown and the record
  // unchanged, when a number field holds no number; the output must not go on then.
  bool LoadSettings();
  // Binds the record and fills the controls; the record is not changed. False when a number
  // field held no number (shown); the controls are then as they were.
  bool FormShow();
  // OK: writes the controls to the registry and into the bound record, then closes. A number
  // field that holds no number shows the conversion error and the dialog stays open with
  // nothing written.
  void BitBtn1Click();
  // Double click on Label7 or FileName: the save dialog chooses the NC file name.
  void GetFileName();

  PostData* Post = nullptr;

  QCheckBox* CBFile;
  QCheckBox* CBPar;
  QLineEdit* FHeadEdit;
  QLineEdit* FFoodEdit;
  QCheckBox* CBPlog;
  QLineEdit* ProgNo;
  QLineEdit* PHeadEdit;
  QLineEdit* PFoodEdit;
  QCheckBox* CBCycle;
  QLineEdit* CHeadEdit;
  QLineEdit* CFoodEdit;
  QLineEdit* InitZ;
  QLineEdit* RapZ;
  QCheckBox* CBPatan;
  QCheckBox* CBMacro;
  QCheckBox* CBSub;
  TRadioGroup* RBLoop;
  TRadioGroup* RBRadi;
  TRadioGroup* RBZMove;
  TRadioGroup* RBZRMove;
  QLineEdit* SubCall;
  QLineEdit* SubNomCode;
  QLineEdit* SubRet;
  QLabel* Label7;
  QLineEdit* FileName;
  QLineEdit* SplinePit;
  QPushButton* BitBtn1;
  QPushButton* BitBtn2;
  TSaveDialog SaveDialog1;

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  // The settings the controls show; false, with the conversion error shown, when a number
  // field holds no number.
  bool ReadControls(PostData& values) const;
  // Shows the stored values (not the file name and the pitch).
  void ShowValues(const PostData& values);

  PostData& PlotPost;
};
