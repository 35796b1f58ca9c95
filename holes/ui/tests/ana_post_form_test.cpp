// The drilling output settings dialog driven through its handlers.
#include "holes_ui/ana_post_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <utility>

#include "platform/registry.h"
#include "platform_ui/scripted_dialog_host.h"
#include "settings/setting.h"
#include "settings/setting_registry.h"
#include "test_support/file_bytes.h"
#include "test_support/settings_sandbox.h"
#include "test_support_ui/dialog_user.h"
#include "test_support_ui/field_widths.h"

namespace {

// Each test shows the form on its own Work, answered by the scripted host.
class AnaPostForm : public testing::Test {
 protected:
  AnaPostForm() : Host(Scripted) {}

  // Shows the dialog; the action runs while it is shown and ends it (or leaves it open).
  int Run(const std::function<void()>& action) {
    // A result of 0 means the action did not close the dialog, and Run reports it as mrNone.
    // Otherwise Run reports the button's result.
    Scripted.AnswerModal([&](QDialog& form) {
      action();
      return form.result() == 0 ? mrNone : form.result();
    });
    return Form.Execute(&Work);
  }

  SettingsSandbox Settings;
  TScriptedDialogHost Scripted;
  ScopedDialogHost Host;
  WORK Work;
  TAnaPostForm Form;
};

TEST_F(AnaPostForm, OpensWideEnoughForTheValuesAndFieldsStretchWithIt) {
  // Values that the usual width of a field cuts.
  Work.Post.FileName = "/work/examples/sample.ncd";
  // The stored value is longer than a field of the usual width shows.
  TRegIniFile(ZunbelKey).WriteString("post", "PEnd", "G91G28Y0Z0M5;M30;M2;");
  Form.FormShow(&Work);
  Form.show();
  QApplication::processEvents();
  EXPECT_EQ(Form.Edit2->text(), QStringLiteral("G91G28Y0Z0M5;M30;M2;"));
  // NarrowFields lists fields too narrow for their text, and the names are printed when the check
  // fails.
  EXPECT_TRUE(NarrowFields(Form).isEmpty()) << NarrowFields(Form).join(", ").toStdString();

  // The file field must widen with the form when the form grows by 100 pixels.
  const int before = Form.Edit5->width();
  Form.resize(Form.width() + 100, Form.height());
  QApplication::processEvents();
  EXPECT_GT(Form.Edit5->width(), before);
  Form.hide();
}

// Cancel still loads the stored ProgNO, NCount and MacroDIR into Work and SysSetting. CStart was
// never stored, so it stays at POST's default.
TEST_F(AnaPostForm, CancelStillTakesOverTheStoredValues) {
  TRegIniFile key(ZunbelKey);
  key.WriteString("post", "ProgNO", "O9(PATH)");
  key.WriteInteger("post2", "NCount", 5);
  key.WritePath("setting", "MacroDIR", "/opt/macro");

  EXPECT_EQ(Run([&] { Form.BitBtn2->click(); }), mrCancel);

  EXPECT_EQ(Work.Post.ProgNO, "O9(PATH)");
  EXPECT_EQ(Work.Post.NCount, 5);
  EXPECT_EQ(Work.Post.CStart, POST().CStart);
  EXPECT_EQ(SysSetting.MacroDIR, "/opt/macro");
  EXPECT_EQ(Form.Edit6->text(), QStringLiteral("O9(PATH)"));
}

// Without stored values, the fields show the defaults: Initz 100, NCount 10, Par checked and
// macrodecode off. Ok writes them to the registry.
TEST_F(AnaPostForm, OkWithoutStoredValuesStoresTheDefaults) {
  Work.Post.FileName = "/work/part.ncd";
  EXPECT_EQ(Run([&] {
              EXPECT_EQ(Form.Edit5->text(), QStringLiteral("/work/part.ncd"));
              EXPECT_EQ(Form.Edit8->text(), QStringLiteral("100"));
              EXPECT_EQ(Form.Edit7->text(), QStringLiteral("10"));
              EXPECT_TRUE(Form.CheckBox1->isChecked());
              EXPECT_FALSE(Form.CheckBox2->isChecked());
              Form.BitBtn1->click();
            }),
            mrOk);

  const TRegIniFile key(ZunbelKey);
  EXPECT_EQ(key.ReadString("post", "CStart", ""), POST().CStart);
  EXPECT_EQ(key.ReadFloat("post", "Initz", 0), 100.0);
  EXPECT_EQ(key.ReadInteger("post", "Par", 0), 1);
  EXPECT_EQ(key.ReadInteger("post2", "macrodecode", 1), 0);
  EXPECT_EQ(key.ReadInteger("post2", "NCount", 0), 10);
  EXPECT_EQ(key.ReadString("post2", "NonCall", ""), "L0");
  EXPECT_EQ(key.ReadPath("setting", "MacroListFilePath", ""), SysSetting.MacroListFilePath);
  // The output file name is kept in Work only, never in the registry.
  EXPECT_FALSE(key.ValueExists("post", "FileName"));
  EXPECT_EQ(Work.Post.FileName, "/work/part.ncd");
}

// Ok copies every edited field into Work.Post or SysSetting.
TEST_F(AnaPostForm, OkTakesTheEditsIntoRecordSettingAndRegistry) {
  Run([&] {
    Form.Edit5->setText(QStringLiteral("/tmp/out.ncd"));
    Form.Edit6->setText(QStringLiteral("O1234"));
    Form.Edit7->setText(QStringLiteral("5"));
    Form.Edit8->setText(QStringLiteral("50.5"));
    Form.Edit3->setText(QStringLiteral("T?M6;"));
    Form.CheckBox1->setChecked(false);
    Form.CheckBox2->setChecked(true);
    Form.CheckBox4->setChecked(false);
    Form.Edit16->setText(QStringLiteral("/m/list.txt"));
    Form.Edit9->setText(QStringLiteral("/m/cycles.txt"));
    Form.Edit10->setText(QStringLiteral("/m"));
    Form.Ok();
  });

  EXPECT_EQ(Work.Post.FileName, "/tmp/out.ncd");
  EXPECT_EQ(Work.Post.ProgNO, "O1234");
  EXPECT_EQ(Work.Post.NCount, 5);
  EXPECT_EQ(Work.Post.Initz, 50.5);
  EXPECT_EQ(Work.Post.CStart, "T?M6;");
  EXPECT_FALSE(Work.Post.Par);
  EXPECT_TRUE(Work.Post.macrodecode);
  EXPECT_FALSE(Work.Post.sametoolpacking);
  EXPECT_EQ(SysSetting.MacroListFilePath, "/m/list.txt");
  EXPECT_EQ(SysSetting.FixedCycleListFilePath, "/m/cycles.txt");
  EXPECT_EQ(SysSetting.MacroDIR, "/m");

  // A second Execute on a fresh WORK, cancelled, still loads the stored values. FileName comes
  // back at the default because it is not stored.
  POST reloaded;
  WORK other;
  Scripted.AnswerModal([](QDialog&) { return mrCancel; });
  Form.Execute(&other);
  EXPECT_EQ(other.Post.ProgNO, "O1234");
  EXPECT_EQ(other.Post.Initz, 50.5);
  EXPECT_FALSE(other.Post.sametoolpacking);
  EXPECT_EQ(other.Post.FileName, reloaded.FileName);
}

// A number that does not convert keeps the dialog open and stores nothing anywhere.
TEST_F(AnaPostForm, NumberThatDoesNotConvertKeepsTheDialogOpen) {
  struct Case {
    const char* initz;
    const char* count;
    const char* message;
  };
  // Either bad number stops Ok before anything is assigned. ProgNO, Initz and MacroDIR keep their
  // old values, and the registry gets no ProgNO.
  for (const Case& c : {Case{"1O0", "10", "'1O0' is not a valid floating point value."},
                        Case{"20", "x", "'x' is not a valid integer value."}}) {
    SCOPED_TRACE(c.initz);
    Scripted.Messages.clear();
    const int result = Run([&] {
      Form.Edit6->setText(QStringLiteral("O7777"));
      Form.Edit8->setText(QString::fromUtf8(c.initz));
      Form.Edit7->setText(QString::fromUtf8(c.count));
      Form.Edit10->setText(QStringLiteral("/changed"));
      Form.Ok();
    });
    // mrNone here means that Ok did not close the dialog.
    EXPECT_EQ(result, mrNone);
    ASSERT_EQ(Scripted.Messages.size(), 1u);
    EXPECT_EQ(Scripted.Messages[0].Text, QString::fromUtf8(c.message));
    EXPECT_EQ(Work.Post.ProgNO, POST().ProgNO);
    EXPECT_EQ(Work.Post.Initz, 100.0);
    EXPECT_NE(SysSetting.MacroDIR, "/changed");
    EXPECT_FALSE(TRegIniFile(ZunbelKey).ValueExists("post", "ProgNO"));
  }
}

// The program's own way out decides when the key goes, after its save question.
TEST_F(AnaPostForm, RegclearEndsTheProgramThroughItsWayOut) {
  TRegIniFile(ZunbelKey).WriteString("post", "ProgNO", "O1");
  int exits = 0;
  // With the hook set, Button1 cancels the dialog. The hook runs only once the event loop turns,
  // and the key stays, because the hook decides what happens to it.
  Form.OnRegClear = [&](QObject*) { ++exits; };

  EXPECT_EQ(Run([&] { Form.Button1->click(); }), mrCancel);
  EXPECT_EQ(exits, 0);
  QApplication::processEvents();
  EXPECT_EQ(exits, 1);
  EXPECT_TRUE(TRegIniFile("Software\\Kv").KeyExists("Zunbel"));
  // The stored ProgNO was still loaded into Work when the dialog was shown.
  EXPECT_EQ(Work.Post.ProgNO, "O1");
}

// Without a hook, the key is removed and other open windows close, but only after events are
// processed.
TEST_F(AnaPostForm, RegclearWithoutAWayOutErasesTheKeyAndClosesTheWindows) {
  TRegIniFile(ZunbelKey).WriteString("post", "ProgNO", "O1");
  QWidget window;
  window.show();
  EXPECT_EQ(Run([&] { Form.Button1->click(); }), mrCancel);
  EXPECT_TRUE(window.isVisible());
  QApplication::processEvents();
  EXPECT_FALSE(TRegIniFile("Software\\Kv").KeyExists("Zunbel"));
  EXPECT_FALSE(window.isVisible());
}

// Each browse fills its field from the chosen file, starting from the field's text. Only the list
// fields require an existing file.
TEST_F(AnaPostForm, BrowsingFillsTheEdits) {
  struct Case {
    TEdit* edit;
    std::function<void()> browse;
    const char* filter;
    // The program is written to the file; the lists are read from theirs.
    bool mustExist;
  };
  Run([&] {
    for (const Case& c :
         {Case{Form.Edit5, [&] { Form.BitBtn3Click(); }, "ncd|*.ncd|すべてのﾌｧｲﾙ|*.*", false},
          Case{Form.Edit9, [&] { Form.Edit9DblClick(); }, "すべてのﾌｧｲﾙ|*.*", true},
          Case{Form.Edit16, [&] { Form.Edit16DblClick(); }, "すべてのﾌｧｲﾙ|*.*", true}}) {
      c.edit->setText(QStringLiteral("old"));
      Scripted.AnswerFile(QStringLiteral("/chosen/file"));
      c.browse();
      EXPECT_EQ(c.edit->text(), QStringLiteral("/chosen/file"));
      EXPECT_EQ(Scripted.FileDialogs.back().Filter, QString::fromUtf8(c.filter));
      EXPECT_EQ(Scripted.FileDialogs.back().FileName, QStringLiteral("old"));
      EXPECT_EQ(Scripted.FileDialogs.back().DefaultExt, QStringLiteral("ncd"));
      EXPECT_EQ(Scripted.FileDialogs.back().FileMustExist, c.mustExist);
    }
    // A cancelled browse keeps the earlier text.
    Scripted.CancelFile();
    Form.BitBtn3Click();
    EXPECT_EQ(Form.Edit5->text(), QStringLiteral("/chosen/file"));
    Form.BitBtn2->click();
  });
}

// The program's name is only picked here: a new name or a file that exists is taken without a
// question (the output asks "Update File?" before it replaces a file), and nothing is written.
TEST_F(AnaPostForm, ProgramNameBrowsedInTheRealDialogMayBeNewOrExist) {
  // "plate" gains the default extension ncd. The existing kept.ncd is taken without any question,
  // and neither file is written.
  WriteBytes(Settings.File("kept.ncd"), "kept");
  ScopedDialogHost real(QtDialogHost());
  for (const auto& [typed, taken] : {std::pair{"plate", "plate.ncd"}, {"kept.ncd", "kept.ncd"}}) {
    SCOPED_TRACE(typed);
    DialogUser user;
    user.TypeFileName(QString::fromStdString(Settings.File(typed)));
    Form.BitBtn3Click();
    EXPECT_EQ(user.FileDialogs.size(), 1);
    EXPECT_EQ(Form.Edit5->text(), QString::fromStdString(Settings.File(taken)));
    EXPECT_TRUE(user.Messages.isEmpty()) << user.Messages.join('|').toStdString();
  }
  EXPECT_FALSE(std::filesystem::exists(Settings.File("plate.ncd")));
  EXPECT_EQ(ReadBytes(Settings.File("kept.ncd")), "kept");
}

}  // namespace
