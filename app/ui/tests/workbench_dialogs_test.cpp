/*
 * Tests of the workbench's modal dialogs, driven through the scripted dialog host: the rotate,
 * move-origin and mirror dialogs on the first point of a sample drawing, the first-run settings
 * dialog, the drilling post dialog, the erase-and-end question and every save command's overwrite
 * question. Each test queues its answers with Host.AnswerModal, AnswerMessage or AnswerFile before
 * it runs the command that shows the dialog, because the host takes answers in queue order while
 * the dialog is open. History.HistoryNo counts snapshots: 1 after opening, and one more for each
 * transform that changes the drawing.
 */
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <functional>
#include <map>

#include "app/drawing_transform.h"
#include "app_ui/data_dlg.h"
#include "app_ui/data_module.h"
#include "app_ui/form_mirror.h"
#include "app_ui/initalais_from.h"
#include "app_ui/main_form.h"
#include "app_ui/point_dlg.h"
#include "app_ui/workbench.h"
#include "holes_ui/ana_frame.h"
#include "holes_ui/ana_post_form.h"
#include "holes_ui/tools_frame.h"
#include "path_ui/post_form.h"
#include "platform/registry.h"
#include "plotting_ui/plot_frame.h"
#include "plotting_ui/plot_out_form.h"
#include "settings/setting.h"
#include "settings/setting_registry.h"
#include "test_support/file_bytes.h"
#include "view/cal_edit.h"
#include "workbench_fixture.h"

namespace {

// The question shown when the drawing has changed and the settings are to be erased.
const QString kClosePrompt = QStringLiteral("CalFileが変更されているようです。\n上書きしますよ?");

class DialogTransforms : public WorkbenchTest {
 protected:
  // The drawing is written with one point at x 3 and y 0, and y is then set to 4 in memory. The
  // point is (3, 4) without a snapshot, so HistoryNo is still 1.
  void OpenSample() {
    CreateSettingsKey();
    Start(WriteDrawing("sample.cal", {3}));
    SplashTimesOut();
    DataModule1->NowCal->Points.Data[0].y = 4;
  }
  // Both coordinates go into one vector so that a single EXPECT_EQ compares the whole point.
  static std::vector<double> Point() {
    const MPoint& p = DataModule1->NowCal->Points.Data[0];
    return {p.x, p.y};
  }
};

// Rotating (3, 4) by 90 degrees gives x = 3·cos90 − 4·sin90 = −4 and y = 3·sin90 + 4·cos90 = 3.
// EXPECT_NEAR is used because cos 90° is not exactly 0 in floating point.
TEST_F(DialogTransforms, RotateByTheTypedAngle) {
  OpenSample();
  Host.AnswerModal([](QDialog& shown) {
    EXPECT_EQ(&shown, DataDlg);
    EXPECT_EQ(shown.windowTitle(), QStringLiteral("角度"));
    DataDlg->Edit1->setText(QStringLiteral("90"));
    DataDlg->ok();
    return mrOk;
  });
  DataModule1->RoundOrgExecute();
  EXPECT_NEAR(Point()[0], -4, 1e-9);
  EXPECT_NEAR(Point()[1], 3, 1e-9);
  EXPECT_EQ(DataModule1->History.HistoryNo, 2);
}

// With the origin moved to the typed point (3, 4), the point that was at (3, 4) lands on (0, 0).
TEST_F(DialogTransforms, TheTypedPointBecomesTheOrigin) {
  OpenSample();
  Host.AnswerModal([](QDialog&) {
    PointDlg->Edit1->setText(QStringLiteral("3"));
    PointDlg->Edit2->setText(QStringLiteral("4"));
    PointDlg->ok();
    return mrOk;
  });
  DataModule1->MoveOrgExecute();
  EXPECT_EQ(Point(), (std::vector<double>{0, 0}));
}

TEST_F(DialogTransforms, CancelledDialogsChangeNothing) {
  OpenSample();
  DataModule1->RoundOrgExecute();  // no answer queued: the dialogs are closed
  DataModule1->MoveOrgExecute();
  DataModule1->MirrorExecute();
  // None of the three commands moves the point or adds a snapshot.
  EXPECT_EQ(Point(), (std::vector<double>{3, 4}));
  EXPECT_EQ(DataModule1->History.HistoryNo, 1);
}

TEST_F(DialogTransforms, MirrorInTheCheckedAxes) {
  struct Case {
    bool X;
    bool Y;
    std::vector<double> Expected;
    int HistoryNo;
  };
  // The cases run in order on the same drawing, so each one starts from the result of the one
  // before. X flips y: (3, 4) becomes (3, −4), history 2. Y flips x: (−3, −4), history 3. Both
  // give (3, 4), history 4. Neither leaves history at 4.
  const Case cases[] = {
      {true, false, {3, -4}, 2},
      {false, true, {-3, -4}, 3},
      {true, true, {3, 4}, 4},
      {false, false, {3, 4}, 4},  // nothing checked: no change, no snapshot
  };
  OpenSample();
  for (const Case& c : cases) {
    // c is captured by reference; the queued answer is used inside MirrorExecute of the same
    // iteration.
    Host.AnswerModal([&](QDialog&) {
      FormMirror->CheckBox1->setChecked(c.X);
      FormMirror->CheckBox2->setChecked(c.Y);
      FormMirror->OkClick();
      return mrOk;
    });
    DataModule1->MirrorExecute();
    EXPECT_EQ(Point(), c.Expected);
    EXPECT_EQ(DataModule1->History.HistoryNo, c.HistoryNo);
  }
}

using FirstRun = WorkbenchTest;

// No settings key is created, so Start shows the initial-settings dialog exactly once. The dialog
// goes unanswered, so MacroDIR keeps the default of a freshly built Setting.
TEST_F(FirstRun, AMissingSettingsKeyOpensTheInitialSettingsDialog) {
  const Setting defaults;
  Start();
  ASSERT_EQ(Host.ModalForms.size(), 1u);
  EXPECT_EQ(Host.ModalForms[0], InitalaisFrom->windowTitle());
  EXPECT_EQ(SysSetting.MacroDIR, defaults.MacroDIR);
}

// Start reads MacroDIR from the value CreateSettingsKey wrote, and shows no dialog.
TEST_F(FirstRun, AnExistingKeyGivesTheMacroPaths) {
  CreateSettingsKey();
  Start();
  EXPECT_TRUE(Host.ModalForms.empty());
  EXPECT_EQ(SysSetting.MacroDIR, (Folder / "macro").string());
}

// Every value of the settings key "Software\Kv\Zunbel" the initial-settings dialog stores.
std::map<std::string, std::string> InitialSettings() {
  // Each value is read with "(missing)" as its default, so an absent value is told apart from an
  // empty one. The map keys are "section/name", so two snapshots can be compared as whole maps.
  const char* const names[][2] = {{"post", "DefFileName"},
                                  {"post", "FStart"},
                                  {"post", "FEnd"},
                                  {"post", "PStart"},
                                  {"post", "PEnd"},
                                  {"post", "CStart"},
                                  {"post", "CEnd"},
                                  {"post", "ProgNO"},
                                  {"post", "SubCall"},
                                  {"post", "SubRet"},
                                  {"post", "SubNomCode"},
                                  {"post2", "MacCall"},
                                  {"post2", "MacReturn"},
                                  {"post2", "NonCall"},
                                  {"setting", "FixedCycleListFilePath"},
                                  {"setting", "MacroListFilePath"},
                                  {"setting", "MacroDIR"}};
  const TRegIniFile zunbel(ZunbelKey);
  std::map<std::string, std::string> values;
  for (const auto& [section, name] : names) {
    values[std::string(section) + "/" + name] = zunbel.ReadString(section, name, "(missing)");
  }
  return values;
}

TEST_F(FirstRun, TheDrillingDialogShowsTheStoredPresetAndKeepsWhatItDoesNotShow) {
  // This answer is queued before Start because, with no settings key, Start itself shows the
  // initial-settings dialog. Clicking BitBtn1 after choosing the preset stores that preset under
  // the key.
  Host.AnswerModal([](QDialog&) {
    InitalaisFrom->FormShow();
    InitalaisFrom->RadioButton1->click();  // "Fanucほいかんじ"
    InitalaisFrom->BitBtn1->click();
    return InitalaisFrom->result();
  });
  Start();
  SplashTimesOut();
  const std::map<std::string, std::string> stored = InitialSettings();
  EXPECT_EQ(stored.at("post/ProgNO"), "O0001(PLOGRAM-BY-QUIBO)");
  EXPECT_EQ(stored.at("post/SubCall"), "M98P");

  // The drilling dialog shows 13 of the 17 stored values. DefFileName, FStart, FEnd and PEnd are
  // not shown; comparing the whole map afterwards checks that closing the dialog leaves them
  // unchanged too.
  Host.AnswerModal([&stored](QDialog&) {
    const std::pair<TEdit*, const char*> shown[] = {
        {AnaPostForm->Edit6, "post/ProgNO"},
        {AnaPostForm->Edit1, "post/PStart"},
        {AnaPostForm->Edit3, "post/CStart"},
        {AnaPostForm->Edit4, "post/CEnd"},
        {AnaPostForm->Edit12, "post/SubCall"},
        {AnaPostForm->Edit13, "post/SubRet"},
        {AnaPostForm->Edit17, "post/SubNomCode"},
        {AnaPostForm->Edit14, "post2/MacCall"},
        {AnaPostForm->Edit15, "post2/MacReturn"},
        {AnaPostForm->Edit11, "post2/NonCall"},
        {AnaPostForm->Edit16, "setting/MacroListFilePath"},
        {AnaPostForm->Edit9, "setting/FixedCycleListFilePath"},
        {AnaPostForm->Edit10, "setting/MacroDIR"}};
    for (const auto& [edit, value] : shown) {
      // Streaming the key into the failure message names the field that differs.
      EXPECT_EQ(edit->text().toStdString(), stored.at(value)) << value;
    }
    AnaPostForm->BitBtn1->click();
    return AnaPostForm->result();
  });
  MainForm->FrameAna1->ToolButton15->click();
  // Two modal forms were shown in all: the initial-settings dialog during Start, and the drilling
  // dialog.
  ASSERT_EQ(Host.ModalForms.size(), 2u);
  EXPECT_EQ(InitialSettings(), stored);
}

using SettingsExit = WorkbenchTest;

// The 45° rotation marks the drawing as changed, so BitBtn3Click first asks kClosePrompt. Cancel
// keeps both the key and the main window. No skips saving, erases the key and closes the window.
// That makes two identical questions.
TEST_F(SettingsExit, EraseAndEndAsksToSaveFirst) {
  CreateSettingsKey();
  Start(WriteDrawing("sample.cal", {3}));
  SplashTimesOut();
  DataModule1->TransformCal(kRotate, 0, LPoint(), 45);
  Host.AnswerMessage(mrCancel);
  InitalaisFrom->BitBtn3Click();
  EXPECT_TRUE(SettingsKeyExists());
  EXPECT_TRUE(MainForm->isVisible());

  Host.AnswerMessage(mrNo);
  InitalaisFrom->BitBtn3Click();
  EXPECT_FALSE(SettingsKeyExists());
  EXPECT_FALSE(MainForm->isVisible());
  EXPECT_EQ(MessageTexts(), (std::vector<QString>{kClosePrompt, kClosePrompt}));
}

}  // namespace

namespace {

using Saving = WorkbenchTest;

// Every command that writes a file under a name chosen in a file dialog asks before it takes a
// file that exists; the default answer keeps the file. The dialogs that only pick the name of an
// NC program take the name unasked and write nothing: the output asks "Update File?" itself.
TEST_F(Saving, NoFileIsReplacedUnasked) {
  CreateSettingsKey();
  Start();
  SplashTimesOut();
  // A hole with one drilling step, shown after RefreshAll, gives the save commands an entry to
  // work on.
  THOLE machining;
  machining.Drilling.Steps.Add(TTOOLAT());
  DataModule1->Work.Holes.Items.Add(machining);
  MainForm->ToolsFrame1->RefreshAll();
  const struct {
    const char* Name;
    std::function<void()> Command;
    std::function<QString()> ChosenName;  // the field a picked name goes into; none: written
  } saves[] = {
      {"tool list", [] { MainForm->ToolsFrame1->ToolListSaveButtonClick(); }, {}},
      {"machining", [] { MainForm->ToolsFrame1->AnaListSaveButtonClick(); }, {}},
      {"work list", [] { MainForm->FrameAna1->ToolButton11Click(); }, {}},
      {"path file",
       [] { MainForm->PlotFrame1->SavePassExecuteClick(MainForm->PlotFrame1->ToolButton16); },
       {}},
      {"path NC program", [] { PostForm->GetFileName(); },
       [] { return PostForm->FileName->text(); }},
      {"path NC program of the output dialog", [] { PlotOutForm->FileNameDblClick(nullptr); },
       [] { return PlotOutForm->FileName->text(); }},
      {"drilling program", [] { AnaPostForm->BitBtn3Click(); },
       [] { return AnaPostForm->Edit5->text(); }},
  };
  // Every command is offered this existing file. The bytes "old" show whether any command
  // overwrote it.
  const std::string kept = (Folder / "kept.file").string();
  WriteBytes(kept, "old");
  for (const auto& save : saves) {
    SCOPED_TRACE(save.Name);
    // The recordings are cleared for each command, so the counts below belong to that command
    // alone.
    Host.Messages.clear();
    Host.FileDialogs.clear();
    // Only one file answer is queued. A second file dialog in the same command finds the queue
    // empty.
    Host.AnswerFile(QString::fromStdString(kept));
    save.Command();
    EXPECT_EQ(ReadBytes(kept), "old");
    // Dialogs that only pick an NC program name take the name without asking. They show one file
    // dialog and put the name in their field.
    if (save.ChosenName) {
      EXPECT_TRUE(MessageTexts().empty());
      EXPECT_EQ(Host.FileDialogs.size(), 1u);
      EXPECT_EQ(save.ChosenName(), QString::fromStdString(kept));
      continue;
    }
    EXPECT_EQ(
        MessageTexts(),
        std::vector<QString>{QStringLiteral("「kept.file」はすでにあります。\n上書きしますか?")});
    // No: the dialog comes again, and is cancelled.
    EXPECT_EQ(Host.FileDialogs.size(), 2u);
  }
}

}  // namespace
