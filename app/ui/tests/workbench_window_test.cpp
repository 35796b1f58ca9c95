/*
 * Checks the main window after start-up with the splash timed out. The open action's file dialog
 * and its filter are checked, along with the path tab keeping its edits when it is visited again.
 * Other checks cover the wheel zooming only on drawing tabs and the generated path dialogs going
 * with the workbench. The crash backup is removed when the data module goes, and the about box
 * behaves as an ordinary modal dialog.
 */
#include <QAction>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "app/crash_backup_name.h"
#include "app_ui/about_box.h"
#include "app_ui/data_module.h"
#include "app_ui/main_form.h"
#include "platform/paths.h"
#include "platform_ui/edit.h"
#include "platform_ui/file_dialog.h"
#include "platform_ui/status_bar.h"
#include "platform_ui/timer.h"
#include "plotting_ui/plot_frame.h"
#include "pocketing_ui/strok_text_form.h"
#include "pocketing_ui/trokoid_form.h"
#include "view/draw_frame.h"
#include "workbench_fixture.h"

namespace {

class MainWindow : public WorkbenchTest {
 protected:
  void SetUp() override {
    CreateSettingsKey();
    Start();
    SplashTimesOut();
  }
};

TEST_F(MainWindow, TheOpenActionAsksForADrawing) {
  const std::string path = WriteDrawing("chosen one.cal", {8});
  // One answer is queued, so the second trigger finds none and acts as a cancelled dialog.
  Host.AnswerFile(QString::fromStdString(path));
  DataModule1->OpenCal->trigger();
  ASSERT_EQ(Host.FileDialogs.size(), 1u);
  EXPECT_FALSE(Host.FileDialogs[0].Save);
  EXPECT_EQ(Host.FileDialogs[0].DefaultExt, QStringLiteral("cal"));
  // The filter keeps the description|pattern pairs; QtNameFilters turns them into Qt's list, where
  // each description already holds its pattern.
  EXPECT_EQ(Host.FileDialogs[0].Filter,
            QStringLiteral("座表計算ﾌｧｲﾙ(*.cal)|*.cal|DXF(*.dxf)|*.dxf|Me10 "
                           "Ver7(*.mi)|*.mi|すべてのﾌｧｲﾙ(*.*)|*.*"));
  // Each filter shows its pattern once.
  EXPECT_EQ(QtNameFilters(Host.FileDialogs[0].Filter),
            (QStringList{QStringLiteral("座表計算ﾌｧｲﾙ(*.cal)"), QStringLiteral("DXF(*.dxf)"),
                         QStringLiteral("Me10 Ver7(*.mi)"), QStringLiteral("すべてのﾌｧｲﾙ(*.*)")}));
  EXPECT_EQ(PointXs(*DataModule1->NowCal), std::vector<double>{8});

  DataModule1->OpenCal->trigger();  // cancelled: nothing changes
  EXPECT_EQ(PointXs(*DataModule1->NowCal), std::vector<double>{8});
}

TEST_F(MainWindow, ThePathTabIsSetUpAgainOnlyWhenFirstVisited) {
  // The path tab counts as visited from start-up, so leaving it and coming back to index 2 must
  // keep the edited value.
  MainForm->PlotFrame1->Edit2->setText(QStringLiteral("77"));
  EXPECT_TRUE(MainForm->PathTabVisited);
  EXPECT_FALSE(MainForm->HoleTabVisited);
  MainForm->PageControl1->setCurrentIndex(0);
  EXPECT_TRUE(MainForm->HoleTabVisited);
  MainForm->PageControl1->setCurrentIndex(2);
  EXPECT_EQ(MainForm->PlotFrame1->Edit2->text(), QStringLiteral("77"));
}

TEST_F(MainWindow, TheWheelZoomsTheDrawingTabsOnly) {
  TDrowPanel* path = MainForm->PlotFrame1->DrawFrame1->DrawBox1;
  const double before = path->GetScall();
  // A step of 120 zooms in and -120 returns exactly to the scale before, which status panel 2
  // reports.
  MainForm->FormMouseWheel(120);
  EXPECT_GT(path->GetScall(), before);
  EXPECT_TRUE(MainForm->PlotFrame1->StatusBar1->PanelText(2).startsWith(QStringLiteral("scall ")));
  MainForm->FormMouseWheel(-120);
  EXPECT_DOUBLE_EQ(path->GetScall(), before);

  // On the tab at index 1 the wheel leaves the path view's scale unchanged.
  MainForm->PageControl1->setCurrentIndex(1);
  const double zoom = path->GetScall();
  MainForm->FormMouseWheel(120);
  EXPECT_EQ(path->GetScall(), zoom);
}

TEST_F(MainWindow, TheGeneratedPathDialogsLiveAsLongAsTheWorkbench) {
  ASSERT_NE(TrokoidForm, nullptr);
  ASSERT_NE(StrokTextForm, nullptr);
  // The stroke-text dialog reaches the path tab through the main window.
  ASSERT_TRUE(StrokTextForm->PreviewStrokeText && StrokTextForm->CommitStrokeText &&
              StrokTextForm->CancelStrokeText);
  StrokTextForm->show();
  StrokTextForm->LabeledEdit1->setText(QStringLiteral("A"));
  // After these two buttons the dialog is hidden.
  StrokTextForm->BitBtn1->click();
  StrokTextForm->BitBtn2->click();
  EXPECT_FALSE(StrokTextForm->isVisible());
  // Stopping the workbench clears the global dialog pointers, so none is left pointing at a
  // destroyed dialog.
  Stop();
  EXPECT_EQ(TrokoidForm, nullptr);
  EXPECT_EQ(StrokTextForm, nullptr);
}

TEST_F(MainWindow, TheCrashBackupGoesWithTheDataModule) {
  // Pushing a history step writes the crash backup; Wait blocks until it is on disk, so the check
  // below does not race the write.
  DataModule1->PushCalHistory();
  DataModule1->Backup.Wait();
  ASSERT_TRUE(FileExists(kCrashBackupName));
  Stop();
  EXPECT_FALSE(FileExists(kCrashBackupName));
}

}  // namespace

namespace {

TEST_F(MainWindow, AfterTheSplashTheAboutBoxIsAPlainDialog) {
  EXPECT_FALSE(AboutBox->SplashMode);
  AboutBox->show();
  // Outside splash mode, deactivation does not start the timer.
  AboutBox->FormDeactivate();
  EXPECT_FALSE(AboutBox->Timer1->Enabled());
  AboutBox->hide();
  // The menu item shows the box modally; its label carries the current year.
  MainForm->N3->trigger();
  ASSERT_EQ(Host.ModalForms.size(), 1u);
  EXPECT_EQ(Host.ModalForms[0], QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報"));
  EXPECT_EQ(AboutBox->Label3->text(), QString::number(QDate::currentDate().year()));
}

}  // namespace
