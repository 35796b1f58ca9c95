// TFormSet ("設定"): the settings dialog over SysSetting. Its creation loads SysSetting from the
// settings store; OK stores the dialog's values into SysSetting and writes them back.
#pragma once

#include <QDialog>
#include <cstdint>

#include "platform_ui/bitmap.h"
#include "settings/setting.h"

class QCheckBox;
class QColorDialog;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TCalEdit;
class TPanel;
class TRadioGroup;

class TFormSet : public QDialog {
 public:
  explicit TFormSet(QWidget* owner = nullptr);

  // Once, at creation: SysSetting from the store (the macro paths excepted), the colour choice
  // on its first item and the installed fonts in the font list.
  void FormCreate();
  // The working copy from SysSetting, and the controls from it.
  void FormShow();
  // OK: SysSetting := the working copy with the controls' values, then written to the store,
  // and the dialog ends with OK. A number field that does not convert shows the conversion
  // error and the dialog stays open; SysSetting and the store are left as they were.
  void BitBtn1Click();
  // The swatch shows the working colour of the chosen item.
  void ComboBox1Change();
  // "Set": the colour dialog on the chosen item's colour; a confirmed colour replaces it.
  void Button1Click();
  // Paints the colour preview from the working copy.
  void DrawPreview();

  // The dialog's working copy; refreshed from SysSetting by each show.
  Setting WorkSetting;

  QTabWidget* PageControl1;
  TCalEdit* Edit1;
  TCalEdit* Edit2;
  QLineEdit* Edit6;
  QLabel* Label13;
  QLabel* Label14;
  QLabel* Label15;
  QLabel* Label16;
  QLabel* Label17;
  QLabel* Label18;
  QLineEdit* Edit3;
  QCheckBox* CheckBox1;
  QLabel* Image1;
  QComboBox* ComboBox1;
  TPanel* Shape1;
  QPushButton* Button1;
  QColorDialog* ColorDialog1;
  QLineEdit* Edit4;
  QLineEdit* Edit5;
  QLineEdit* Edit7;
  QLineEdit* Edit8;
  QLineEdit* Edit9;
  QLineEdit* Edit10;
  TRadioGroup* RadioGroup1;
  QCheckBox* XYView;
  QCheckBox* Angle_DIR;
  QComboBox* ComboBox2;
  QCheckBox* CheckBox6;
  QCheckBox* CheckBox2;
  QCheckBox* CheckBox3;
  QCheckBox* CheckBox4;
  QCheckBox* CheckBox5;
  QPushButton* BitBtn1;
  QPushButton* BitBtn2;

  // The picture Image1 shows.
  TBitmap Preview;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void BuildScallPage();
  void BuildPointPage();
  void BuildColorPage();
  void BuildElsePage();
  void BuildFontPage();
  void BuildLoadPage();
  // The working colour that ComboBox1 chooses; null when none is chosen.
  int32_t* ChosenColor();
};

// The dialog created at start-up.
extern TFormSet* FormSet;
