// The settings dialog: loading at creation, OK, cancel, colours, the preview and bad numbers.
#include "app_ui/form_set.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <filesystem>
#include <functional>
#include <set>

#include "platform/registry.h"
#include "platform_ui/device_info.h"
#include "platform_ui/panel.h"
#include "platform_ui/radio_group.h"
#include "platform_ui/scripted_dialog_host.h"
#include "platform_ui/text_convert.h"
#include "settings/setting_registry.h"
#include "test_support/settings_sandbox.h"
#include "test_support_ui/field_widths.h"
#include "view/cal_edit.h"

namespace {

// Installed is built from Host, so Host must be declared before it. Members are constructed in
// declaration order.
class FormSetTest : public testing::Test {
 protected:
  FormSetTest() : Installed(Host) {}

  // Shows the dialog modally; act works its controls while it is shown. Returns the modal
  // result, mrNone while the dialog is still open.
  int Show(TFormSet& form, const std::function<void()>& act) {
    // The scripted answer replaces the dialog's run. The result is reset to mrNone so that a
    // button that does not close the dialog reads as mrNone. FormShow is called by hand to fill
    // the controls before act works them.
    Host.AnswerModal([&](QDialog& shown) {
      shown.setResult(mrNone);
      form.FormShow();
      act();
      return shown.result();
    });
    return ShowModal(form);
  }

  SettingsSandbox Sandbox;
  TScriptedDialogHost Host;
  ScopedDialogHost Installed;
};

// With nothing stored, creating the form leaves SysSetting at its defaults except DisplayScall,
// which follows the screen: at 96 pixels per inch it is about 3.78. No store file is written.
TEST_F(FormSetTest, FirstStartHoldsTheDefaultsWithTheScreenScale) {
  TFormSet form;
  Setting expected;
  expected.DisplayScall = ScreenPixelsPerInch().X * 0.03937007874015748;
  EXPECT_EQ(SysSetting, expected);
  EXPECT_EQ(form.windowTitle(), QString::fromUtf8("設定"));
  EXPECT_EQ(form.PageControl1->tabText(form.PageControl1->currentIndex()), "Scall");
  EXPECT_EQ(form.ComboBox1->currentText(), "BackGraund");
  EXPECT_GT(form.ComboBox2->count(), 0);
  EXPECT_FALSE(std::filesystem::exists(Sandbox.File("Kv")));
}

// Values stored under InitKey and CalKey are loaded at creation. MacroDIR stored under ZunbelKey
// is not, and keeps "./macro".
TEST_F(FormSetTest, CreationLoadsTheStoredValuesButNotTheMacroPaths) {
  TRegIniFile(InitKey).WriteFloat("setting", "DisplayScall", 5.5);
  TRegIniFile(InitKey).WriteInteger("setting", "xy", 0);
  TRegIniFile(CalKey).WriteInteger("color", "bkgrand", 0x102030);
  TRegIniFile(CalKey).WriteInteger("else", "clipwidth", 9);
  TRegIniFile(CalKey).WriteBool("load", "dxf_allblock", true);
  TRegIniFile(ZunbelKey).WritePath("setting", "MacroDIR", "/elsewhere");
  TFormSet form;
  EXPECT_EQ(SysSetting.DisplayScall, 5.5);
  EXPECT_FALSE(SysSetting.XYMode);
  EXPECT_EQ(SysSetting.bkgrand, 0x102030);
  EXPECT_EQ(SysSetting.clipwidth, 9);
  EXPECT_TRUE(SysSetting.dxf_allblock);
  EXPECT_EQ(SysSetting.MacroDIR, "./macro");
}

// Edit5 and Edit6 show the untouched defaults of matorix and scallleng. Axismode 3 maps to item
// index 2, one less. With XYMode false, XYView and Angle_DIR are hidden.
TEST_F(FormSetTest, ShowFillsTheControlsFromSysSetting) {
  TFormSet form;
  SysSetting.PrinterScall = 14.158;
  SysSetting.clipwidth = 6;
  SysSetting.Axismode = 3;
  SysSetting.xstring = "Z";
  SysSetting.XYMode = false;
  form.FormShow();
  EXPECT_EQ(form.Edit2->text(), "14.158");
  EXPECT_EQ(form.Edit4->text(), "6");
  EXPECT_EQ(form.Edit5->text(), "1");
  EXPECT_EQ(form.Edit6->text(), "1.2");
  EXPECT_EQ(form.RadioGroup1->ItemIndex(), 2);
  EXPECT_EQ(form.Edit7->text(), "Z");
  EXPECT_FALSE(form.XYView->isChecked());
  EXPECT_TRUE(form.XYView->isHidden());
  EXPECT_TRUE(form.Angle_DIR->isHidden());
  EXPECT_EQ(form.Label13->text(), QString::number(ScreenPixelsPerInch().X));
  EXPECT_EQ(form.Shape1->Color(), SysSetting.bkgrand);
}

// The page is shown for real so the layouts run. xscallview prints with up to 15 significant
// digits, and NarrowFields reports any edit too narrow for its text.
TEST_F(FormSetTest, TheElsePageShowsItsValuesAndTheAxesInFourColumns) {
  TFormSet form;
  SysSetting.xscallview = 0.123456789012345;
  form.PageControl1->setCurrentIndex(3);
  form.show();
  QApplication::processEvents();
  EXPECT_EQ(form.Edit9->text(), "0.123456789012345");
  EXPECT_TRUE(NarrowFields(form).isEmpty()) << NarrowFields(form).join(", ").toStdString();
  // Items fill each column from the top: xy over yx, x-y over y-x, and so on.
  std::set<int> columns;
  std::set<int> rows;
  for (QRadioButton* button : form.RadioGroup1->findChildren<QRadioButton*>()) {
    columns.insert(button->x());
    rows.insert(button->y());
  }
  EXPECT_EQ(columns.size(), 4u);
  EXPECT_EQ(rows.size(), 2u);
  // Items 0 and 1 share a column and item 2 starts the next, which makes the order column by
  // column.
  const auto items = form.RadioGroup1->findChildren<QRadioButton*>();
  EXPECT_EQ(items[1]->x(), items[0]->x());
  EXPECT_GT(items[2]->x(), items[0]->x());

  const int before = form.Edit4->width();  // the fields stretch with the dialog
  form.resize(form.width() + 100, form.height());
  QApplication::processEvents();
  EXPECT_GT(form.Edit4->width(), before);
  form.hide();
}

// OK copies every edited field into SysSetting. The full-width Ｙ is stored through the narrow text
// conversion. Item index 7 becomes Axismode 8. XYMode and MacroDIR are left as they were.
TEST_F(FormSetTest, OkStoresTheControlsAndWritesThemBack) {
  TFormSet form;
  SysSetting.XYMode = false;
  SysSetting.MacroDIR = "/macros";
  const int result = Show(form, [&] {
    form.Edit1->setText("4");
    form.Edit3->setText("0.5");
    form.Edit4->setText("7");
    form.Edit5->setText("0");
    form.Edit6->setText("1.5");
    form.Edit8->setText(QString::fromUtf8("Ｙ"));
    form.Edit10->setText("2");
    form.CheckBox1->setChecked(false);
    form.CheckBox4->setChecked(true);
    form.RadioGroup1->SetItemIndex(7);
    form.BitBtn1->click();
  });
  EXPECT_EQ(result, mrOk);
  EXPECT_EQ(SysSetting.DisplayScall, 4.0);
  EXPECT_EQ(SysSetting.poinradus, 0.5);
  EXPECT_EQ(SysSetting.clipwidth, 7);
  EXPECT_EQ(SysSetting.matorix, 0.0);
  EXPECT_EQ(SysSetting.scallleng, 1.5);
  EXPECT_EQ(SysSetting.ystring, "\x82\x78");
  EXPECT_EQ(SysSetting.yscallview, 2.0);
  EXPECT_FALSE(SysSetting.pointfill);
  EXPECT_TRUE(SysSetting.dxf_paperload);
  EXPECT_EQ(SysSetting.Axismode, 8);
  EXPECT_FALSE(SysSetting.XYMode);
  EXPECT_EQ(SysSetting.MacroDIR, "/macros");

  // The store holds exactly what SysSetting holds; "xy" is written back as it was.
  Setting stored;
  LoadSetting(stored, 96);
  // The store does not hold MacroDIR, as the last check confirms, so it is copied across before
  // comparing.
  stored.MacroDIR = SysSetting.MacroDIR;
  EXPECT_EQ(stored, SysSetting);
  EXPECT_EQ(TRegIniFile(InitKey).ReadInteger("setting", "xy", 7), 0);
  EXPECT_FALSE(TRegIniFile(ZunbelKey).ValueExists("setting", "MacroDIR"));
}

TEST_F(FormSetTest, AFieldWithoutANumberKeepsTheDialogOpenAndStoresNothing) {
  TFormSet form;
  const Setting before = SysSetting;
  // Each of four numeric fields in turn gets "1.5.2" while other fields and a colour are also
  // changed. Exactly one message appears and neither SysSetting nor the store file changes, so
  // every field is checked before anything is copied.
  QLineEdit* const fields[] = {form.Edit5, form.Edit4, form.Edit10, form.Edit1};
  for (QLineEdit* field : fields) {
    Host.Messages.clear();
    const int result = Show(form, [&] {
      form.Edit3->setText("0.25");
      form.ComboBox1->setCurrentIndex(1);
      // A colour changed in the working copy must not reach SysSetting either when OK fails.
      form.WorkSetting.org = 0x0000AA;
      field->setText("1.5.2");
      form.BitBtn1->click();
    });
    EXPECT_EQ(result, mrNone);
    ASSERT_EQ(Host.Messages.size(), 1u);
    EXPECT_TRUE(Host.Messages[0].Text.startsWith("'1.5.2' is not a valid"));
    EXPECT_EQ(SysSetting, before);
    EXPECT_FALSE(std::filesystem::exists(Sandbox.File("Kv")));
  }
  // Clip width takes whole numbers only.
  Host.Messages.clear();
  EXPECT_EQ(Show(form,
                 [&] {
                   form.Edit4->setText("2.5");
                   form.BitBtn1->click();
                 }),
            mrNone);
  ASSERT_EQ(Host.Messages.size(), 1u);
  EXPECT_EQ(Host.Messages[0].Text, "'2.5' is not a valid integer value.");
}

// The outer answer nests a second one for the colour dialog that Button1 opens. QColor(1,2,3) is
// kept as 0x030201, with red in the low byte and blue in the high one. Cancel then leaves
// SysSetting as it was.
TEST_F(FormSetTest, ColoursChangeTheWorkingCopyOnlyUntilOk) {
  TFormSet form;
  const Setting before = SysSetting;
  Host.AnswerModal([&](QDialog& shown) {
    form.FormShow();
    form.ComboBox1->setCurrentIndex(2);
    EXPECT_EQ(form.Shape1->Color(), before.gage);
    Host.AnswerModal([&](QDialog& colours) {
      static_cast<QColorDialog&>(colours).setCurrentColor(QColor(1, 2, 3));
      return int(mrOk);
    });
    form.Button1->click();
    EXPECT_EQ(form.WorkSetting.gage, 0x030201);
    EXPECT_EQ(form.Shape1->Color(), 0x030201);
    form.BitBtn2->click();
    return shown.result();
  });
  EXPECT_EQ(ShowModal(form), mrCancel);
  EXPECT_EQ(SysSetting, before);
  // FormShow copies SysSetting into the working copy again, which drops the cancelled colour.
  form.FormShow();
  EXPECT_EQ(form.WorkSetting.gage, before.gage);

  // A colour dialog closed without OK leaves the colour as it was.
  form.ComboBox1->setCurrentIndex(5);
  Host.AnswerModal([](QDialog& colours) {
    static_cast<QColorDialog&>(colours).setCurrentColor(QColor(9, 9, 9));
    return int(mrCancel);
  });
  // Item 5 of the colour list selects obj. Called directly, Button1Click still opens the colour
  // dialog through the host.
  form.Button1Click();
  EXPECT_EQ(form.WorkSetting.obj, before.obj);

  // OK carries the chosen colours into SysSetting.
  form.WorkSetting.sel = 0x00FF00;
  // Outside a modal run, BitBtn1Click still copies the working copy into SysSetting and writes the
  // colour to the store.
  form.setResult(mrNone);
  form.BitBtn1Click();
  EXPECT_EQ(SysSetting.sel, 0x00FF00);
  EXPECT_EQ(TRegIniFile(CalKey).ReadInteger("color", "sel", 0), 0x00FF00);
}

TEST_F(FormSetTest, PreviewShowsEveryColourOfTheWorkingCopy) {
  TFormSet form;
  SysSetting.bkgrand = 0x101010;
  SysSetting.gage = 0x202020;
  SysSetting.org = 0x303030;
  SysSetting.buf = 0x404040;
  SysSetting.sel = 0x505050;
  SysSetting.obj = 0x606060;
  struct Probe {
    int X, Y;
    TColor Filled;
    TColor Outlined;
  };
  const Probe probes[] = {
      {0, 0, 0x101010, 0x101010},    // background
      {3, 1, 0x202020, 0x202020},    // grid column
      {1, 8, 0x202020, 0x202020},    // grid row
      {50, 1, 0x303030, 0x303030},   // origin column at half the width
      {1, 50, 0x303030, 0x303030},   // origin row at half the height
      {33, 33, 0x404040, 0x101010},  // buffered point: filled or outlined
      {30, 33, 0x404040, 0x404040},  // its outline
      {63, 63, 0x505050, 0x101010},  // selected point
      {40, 47, 0x606060, 0x101010},  // the object ellipse, over grid and origin lines
      {30, 48, 0x606060, 0x606060},  // its outline
  };
  // FormShow draws the preview in each fill mode. When unfilled, the insides of the points and of
  // the ellipse show the background.
  for (bool fill : {true, false}) {
    SysSetting.pointfill = fill;
    form.FormShow();
    ASSERT_EQ(form.CheckBox1->isChecked(), fill);
    ASSERT_FALSE(form.Image1->pixmap().isNull());
    // The preview's own canvas is read back pixel by pixel. The pixmap check above shows that
    // Image1 received a drawing.
    TCanvas& canvas = *form.Preview.Canvas();
    for (const Probe& p : probes) {
      EXPECT_EQ(canvas.GetPixel(p.X, p.Y), fill ? p.Filled : p.Outlined)
          << p.X << "," << p.Y << (fill ? " filled" : " outlined");
    }
  }
}

// The default drawing font is not installed, so the font list shows no selection. OK must keep the
// stored name rather than replace it, and an installed font chosen later replaces it through
// FromUnicode.
TEST_F(FormSetTest, OkKeepsAFontThatIsNotInstalled) {
  TFormSet form;
  ASSERT_EQ(form.ComboBox2->findText(ToUnicode(kDefaultDrawingFont)), -1);
  form.FormShow();
  EXPECT_EQ(form.ComboBox2->currentIndex(), -1);
  form.BitBtn1Click();
  EXPECT_EQ(SysSetting.font, kDefaultDrawingFont);
  EXPECT_EQ(TRegIniFile(CalKey).ReadString("else", "font", ""), kDefaultDrawingFont);

  const QString installed = form.ComboBox2->itemText(0);
  form.FormShow();
  form.ComboBox2->setCurrentIndex(0);
  form.BitBtn1Click();
  EXPECT_EQ(SysSetting.font, FromUnicode(installed));
}

}  // namespace
