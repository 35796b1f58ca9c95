// The initial-settings dialog: first start, stored values, presets, OK and the erasing exit.
#include "app_ui/initalais_from.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "holes/hole_program.h"
#include "platform/registry.h"
#include "platform_ui/modal_result.h"
#include "platform_ui/text_convert.h"
#include "settings/setting.h"
#include "settings/setting_registry.h"
#include "test_support/settings_sandbox.h"
#include "test_support_ui/field_widths.h"

namespace {

// "(試作)" in CP932.
const char kTrialHead[] = "(\x8e\x8e\x8d\xec)";

// Terminate only counts calls, so nothing closes. The result starts at mrNone, so a button that
// leaves the form open can be told apart.
class InitalaisTest : public testing::Test {
 protected:
  InitalaisTest() {
    Form.Terminate = [this] { ++Terminations; };
    Form.setResult(mrNone);
  }

  // The default paths lie under the process's current folder, and the tests compare against that
  // folder.
  std::string Folder() const { return std::filesystem::current_path().string(); }
  // A Zunbel key under Software\Kv shows whether the form has stored anything.
  bool KeyExists() const { return TRegIniFile("Software\\Kv").KeyExists("Zunbel"); }

  SettingsSandbox Sandbox;
  TInitalaisFrom Form;
  int Terminations = 0;
};

// With nothing stored, FormShow sets the three paths in SysSetting under the current folder.
// RadioButton2 starts checked, but the edits hold the form's own defaults rather than its preset:
// CStart lacks the preset's leading "M6;". Cancel stores nothing.
TEST_F(InitalaisTest, FirstStartPutsThePathsUnderTheCurrentFolderAndStoresNothing) {
  Form.FormShow();
  EXPECT_EQ(Form.windowTitle(), QString::fromUtf8("初期設定"));
  EXPECT_TRUE(Form.RadioButton2->isChecked());
  EXPECT_EQ(SysSetting.FixedCycleListFilePath, Folder() + "/fixcyclelist.txt");
  EXPECT_EQ(SysSetting.MacroListFilePath, Folder() + "/info/macrolist.txt");
  EXPECT_EQ(SysSetting.MacroDIR, Folder() + "/macro");
  EXPECT_EQ(Form.LabeledEdit17->text().toStdString(), Folder() + "/macro");
  EXPECT_EQ(Form.LabeledEdit6->text(), "N?G90G54X0Y0T?;G43ZINIH?M1(TOOL);");
  Form.BitBtn2->click();
  EXPECT_EQ(Form.result(), mrCancel);
  EXPECT_FALSE(KeyExists());
}

// OK writes every edit to the post and post2 sections. It writes the list paths under setting,
// where a non-ASCII path survives WritePath and ReadPath and also reaches SysSetting.
TEST_F(InitalaisTest, OkStoresEveryEditAndThePaths) {
  Form.FormShow();
  Form.LabeledEdit16->setText(QString::fromUtf8("/data/マクロ/list.txt"));
  Form.BitBtn1->click();
  EXPECT_EQ(Form.result(), mrOk);
  const TRegIniFile zunbel(ZunbelKey);
  struct Stored {
    const char* Section;
    const char* Name;
    std::string Value;
  };
  const Stored expected[] = {
      {"post", "DefFileName", "default.ncd"},
      {"post", "FStart", "(PLOTOUT-BY-VEXTRAL)"},
      {"post", "FEnd", "(THANKS-ZEMO)"},
      {"post", "PStart", "G90G80G40G00;"},
      {"post", "PEnd", "G91G28Y0Z0M5;M30;"},
      {"post", "CStart", "N?G90G54X0Y0T?;G43ZINIH?M1(TOOL);"},
      {"post", "CEnd", "G0ZINIM9;"},
      {"post", "ProgNO", "L1(PLOTOUT-BY-VEXTRAL)"},
      {"post", "SubCall", "G22H"},
      {"post", "SubRet", "G23"},
      {"post", "SubNomCode", "N"},
      {"post2", "MacCall", "G65"},
      {"post2", "MacReturn", "G23"},
      {"post2", "NonCall", "L0"},
  };
  // "?" as the fallback makes any value that was not written fail with its name shown.
  for (const Stored& s : expected) {
    EXPECT_EQ(zunbel.ReadString(s.Section, s.Name, "?"), s.Value) << s.Name;
  }
  EXPECT_EQ(zunbel.ReadPath("setting", "FixedCycleListFilePath", "?"),
            Folder() + "/fixcyclelist.txt");
  EXPECT_EQ(zunbel.ReadPath("setting", "MacroListFilePath", "?"), "/data/マクロ/list.txt");
  EXPECT_EQ(SysSetting.MacroListFilePath, "/data/マクロ/list.txt");
  EXPECT_EQ(SysSetting.MacroDIR, Folder() + "/macro");
}

// Stored values replace defaults one by one, and unstored FEnd keeps its default.
// MacroListFilePath, absent from the store, becomes the bare "macrolist.txt" rather than a path
// under the current folder. The CP932 FStart shows as Unicode and is written back byte for byte.
TEST_F(InitalaisTest, AStoredSettingSectionFillsPathsAndTemplates) {
  TRegIniFile zunbel(ZunbelKey);
  zunbel.WritePath("setting", "MacroDIR", "/opt/macro dir");
  zunbel.WriteString("post", "FStart", kTrialHead);
  zunbel.WriteString("post2", "NonCall", "P9");
  Form.FormShow();
  EXPECT_EQ(SysSetting.MacroDIR, "/opt/macro dir");
  EXPECT_EQ(SysSetting.MacroListFilePath, "macrolist.txt");
  EXPECT_EQ(Form.LabeledEdit17->text(), "/opt/macro dir");
  EXPECT_EQ(Form.LabeledEdit2->text(), QString::fromUtf8("(試作)"));
  EXPECT_EQ(Form.LabeledEdit14->text(), "P9");
  EXPECT_EQ(Form.LabeledEdit3->text(), "(THANKS-ZEMO)");
  Form.BitBtn1Click();
  EXPECT_EQ(TRegIniFile(ZunbelKey).ReadString("post", "FStart", ""), kTrialHead);
}

// A key holding only a post section counts as nothing stored. The stored FStart is ignored, and
// the paths are reset to the current-folder defaults, overwriting what SysSetting held.
TEST_F(InitalaisTest, AKeyWithoutSettingsLoadsNothingAndResetsThePaths) {
  TRegIniFile(ZunbelKey).WriteString("post", "FStart", "(STORED)");
  SysSetting.MacroDIR = "/kept?";
  Form.FormShow();
  EXPECT_EQ(Form.LabeledEdit2->text(), "(PLOTOUT-BY-VEXTRAL)");
  EXPECT_EQ(SysSetting.MacroDIR, Folder() + "/macro");
}

// The setting section is stored so that the stored CStart loads. The form is shown for real so
// NarrowFields can check that no edit cuts its text, both at opening and after a preset lengthens
// the texts.
TEST_F(InitalaisTest, OpensWideEnoughForTheValuesAndGrowsForAPreset) {
  TRegIniFile(ZunbelKey).WriteString("setting", "MacroDIR", "./macro");
  TRegIniFile(ZunbelKey).WriteString("post", "CStart", "M6;N?G90G54X0Y0T?;G43ZINIH?M1(TOOL);M8;");
  Form.show();
  QApplication::processEvents();
  EXPECT_EQ(Form.LabeledEdit6->text(), "M6;N?G90G54X0Y0T?;G43ZINIH?M1(TOOL);M8;");
  EXPECT_TRUE(NarrowFields(Form).isEmpty()) << NarrowFields(Form).join(", ").toStdString();

  Form.LabeledEdit6->setText("G0");
  Form.RadioButton1->click();
  QApplication::processEvents();
  EXPECT_EQ(Form.LabeledEdit6->text(), "M6;N?G90G54X0Y0T?;G43ZINIH?M1(TOOL);");
  EXPECT_TRUE(NarrowFields(Form).isEmpty()) << NarrowFields(Form).join(", ").toStdString();
  Form.hide();
}

// A preset click overwrites every edit, including LabeledEdit1 after the user changed it. Both
// presets give paths relative to ".".
TEST_F(InitalaisTest, PresetsFillTheEditsOfTheCheckedButton) {
  Form.RadioButton1->click();
  EXPECT_EQ(Form.LabeledEdit4->text(), "G90G80G40G49G00;T?");
  EXPECT_EQ(Form.LabeledEdit8->text(), "O0001(PLOGRAM-BY-QUIBO)");
  EXPECT_EQ(Form.LabeledEdit11->text(), "O");
  EXPECT_EQ(Form.LabeledEdit15->text(), "./finfo/fixcyclelist.txt");
  EXPECT_EQ(Form.LabeledEdit17->text(), "./macro_f");
  Form.LabeledEdit1->setText("other.ncd");
  Form.RadioButton2->click();
  const char* meldas[] = {"default.ncd",
                          "(PLOT-BY-VEXTRAL);",
                          "(THANKS-QUIBO);",
                          "G90G80G40G00;T?",
                          "G91G28Y0Z0M5;M30;",
                          "M6;N?G90G54X0Y0T?;G43ZINIH?M1(TOOL);",
                          "G0ZINIM9;",
                          "L1(PLOGRAM-BY-QUIBO)",
                          "G22H",
                          "G23",
                          "N",
                          "G65",
                          "G23",
                          "L0",
                          "./info/fixcyclelist.txt",
                          "./info/macrolist.txt",
                          "./macro"};
  const QLineEdit* edits[] = {Form.LabeledEdit1,  Form.LabeledEdit2,  Form.LabeledEdit3,
                              Form.LabeledEdit4,  Form.LabeledEdit5,  Form.LabeledEdit6,
                              Form.LabeledEdit7,  Form.LabeledEdit8,  Form.LabeledEdit9,
                              Form.LabeledEdit10, Form.LabeledEdit11, Form.LabeledEdit12,
                              Form.LabeledEdit13, Form.LabeledEdit14, Form.LabeledEdit15,
                              Form.LabeledEdit16, Form.LabeledEdit17};
  // The arrays run in edit order, so i + 1 in the message names the failing edit.
  for (size_t i = 0; i < std::size(edits); ++i) {
    EXPECT_EQ(edits[i]->text(), meldas[i]) << "LabeledEdit" << i + 1;
  }
  // A preset is not stored.
  EXPECT_FALSE(KeyExists());
}

// The drilling program of one hole, written with the cycle texts of the form, of the MELDAS preset
// and of the FANUC preset: once ZINI is filled, no block holds two Z words.
TEST_F(InitalaisTest, CycleTextsOfEveryColumnGiveBlocksWithOneZWord) {
  // nullptr means no preset click, so the form's own default texts are tried first, then each
  // preset in turn.
  for (QRadioButton* preset :
       {static_cast<QRadioButton*>(nullptr), Form.RadioButton2, Form.RadioButton1}) {
    if (preset != nullptr) {
      preset->click();
    }
    // One hole with a single drilling step. The program uses the cycle texts taken from
    // LabeledEdit6 and LabeledEdit7.
    WORK work;
    THOLE hole;
    hole.Drilling.Steps.Add(TTOOLAT());
    hole.Points.Add(LPoint(1, 2));
    work.Holes.Items.Add(hole);
    work.Post.CStart = FromUnicode(Form.LabeledEdit6->text());
    work.Post.CEnd = FromUnicode(Form.LabeledEdit7->text());
    work.Post.FileName = Sandbox.File("one.ncd");
    ASSERT_TRUE(WriteHoleProgram(work));
    std::ifstream program(work.Post.FileName);
    int lines = 0;
    // Every line may hold at most one Z. More than ten lines shows that the program was really
    // written out.
    for (std::string line; std::getline(program, line); ++lines) {
      EXPECT_LE(std::count(line.begin(), line.end(), 'Z'), 1) << line;
    }
    EXPECT_GT(lines, 10);
  }
}

// ConfirmExit returning false leaves the key, the result and Terminate untouched. Returning true
// erases the key and its file after the confirmation, calls Terminate once and sets the result to
// mrCancel.
TEST_F(InitalaisTest, EraseAndExitWaitsForTheExitToBeConfirmed) {
  TRegIniFile(ZunbelKey).WriteString("post", "FStart", "(STORED)");
  int asked = 0;
  Form.ConfirmExit = [&] {
    ++asked;
    return false;
  };
  Form.BitBtn3->click();
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(KeyExists());
  EXPECT_EQ(Terminations, 0);
  EXPECT_EQ(Form.result(), mrNone);

  Form.ConfirmExit = [&] {
    ++asked;
    // The key is still there while the exit is being confirmed.
    EXPECT_TRUE(KeyExists());
    return true;
  };
  Form.BitBtn3->click();
  EXPECT_EQ(asked, 2);
  EXPECT_FALSE(KeyExists());
  EXPECT_FALSE(std::filesystem::exists(Sandbox.KeyFile("Zunbel")));
  EXPECT_EQ(Terminations, 1);
  EXPECT_EQ(Form.result(), mrCancel);
}

// With no key ever stored, confirming still erases nothing harmful and calls Terminate.
TEST_F(InitalaisTest, EraseAndExitOnAFirstStartStillEndsTheProgram) {
  Form.ConfirmExit = [] { return true; };
  Form.BitBtn3Click();
  EXPECT_FALSE(KeyExists());
  EXPECT_EQ(Terminations, 1);
}

}  // namespace
