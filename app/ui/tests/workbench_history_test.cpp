/*
 * Exercises the workbench's undo history, saving and closing through the shared fixture, which
 * starts the program on a drawing and answers its message boxes through Host. OpenSample must run
 * first in each test: it creates the settings key, writes sample.cal with one point at x = 0, and
 * lets the splash time out so that the drawing is opened. StepRight then changes the drawing one
 * snapshot at a time, so X() after n steps is n. BeforeExecute undoes and AfterExecute redoes.
 * Host.AnswerMessage sets the answer before the call that asks, and MessageTexts lists what was
 * shown.
 */
#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <string>

#include "app/crash_backup_name.h"
#include "app/drawing_transform.h"
#include "app_ui/data_module.h"
#include "app_ui/main_form.h"
#include "app_ui/outside_end.h"
#include "import/load_drawing.h"
#include "path_ui/nurbs_form.h"
#include "platform/paths.h"
#include "test_support/wait_until.h"
#include "workbench_fixture.h"

namespace {

// The question shown when a changed drawing is about to be left, here by closing the window or by
// AllClearClick.
const QString kClosePrompt = QStringLiteral("CalFileが変更されているようです。\n上書きしますよ?");
// Shown by SaveCalExecute before it writes over a drawing that has a file name.
const QString kOverwrite = QStringLiteral("上書きしますよ?");

class History : public WorkbenchTest {
 protected:
  void OpenSample() {
    // The settings key is created before Start, and the drawing opens only when SplashTimesOut
    // ends the splash.
    CreateSettingsKey();
    Path = WriteDrawing("sample.cal", {0});
    Start(Path);
    SplashTimesOut();
  }
  // Moves the origin to (-1, 0): the drawing's point goes one to the right.
  static void StepRight() { DataModule1->TransformCal(kMoveOrigin, 0, LPoint(-1, 0), 0); }
  // Reads the first point of the current drawing; starting from OpenSample's x = 0, it equals the
  // number of StepRight calls still applied.
  static double X() { return DataModule1->NowCal->Points.Data[0].x; }

  std::string Path;
};

TEST_F(History, UndoAndRedoOverMoreThanTenSnapshots) {
  OpenSample();
  for (int i = 1; i <= 12; ++i) {
    StepRight();
  }
  EXPECT_EQ(X(), 12);
  // Twelve steps make more snapshots than are kept; the counter reads 9, which matches the nine
  // undos below that still change x.
  EXPECT_EQ(DataModule1->History.HistoryNo, 9);
  // Ten snapshots are kept: the states after steps 3 to 12.
  for (int expected = 11; expected >= 3; --expected) {
    DataModule1->BeforeExecute();
    EXPECT_EQ(X(), expected);
  }
  DataModule1->BeforeExecute();  // at the oldest: reloads it
  EXPECT_EQ(X(), 3);
  // At the oldest kept snapshot the counter is 0, and the nine redos below bring x back from 3 to
  // 12.
  EXPECT_EQ(DataModule1->History.HistoryNo, 0);
  for (int expected = 4; expected <= 12; ++expected) {
    DataModule1->AfterExecute();
    EXPECT_EQ(X(), expected);
  }
  // A redo past the newest snapshot leaves x at 12.
  DataModule1->AfterExecute();
  EXPECT_EQ(X(), 12);
  // Undo and redo replace the drawing's contents but keep its file name.
  EXPECT_STREQ(DataModule1->NowCal->FileName, Path.c_str());
}

TEST_F(History, UndoEmptiesThePathAndForgetsDialogEntities) {
  OpenSample();
  MSpline spline;
  spline.Spline::Points.Add(LPoint(0, 0));
  spline.Spline::Points.Add(LPoint(5, 5));
  DataModule1->NowCal->AddSpline(spline);
  // Records the drawing with the spline as a snapshot, so the undo below goes back to the opened
  // drawing, which has no spline.
  DataModule1->PushCalHistory();
  // The dialog now points into the drawing's spline array; the undo must clear that pointer, since
  // the spline it names is gone afterwards.
  FormNurbs->SetSpline(&DataModule1->NowCal->Splines.Data[0]);
  // This point is not part of any snapshot, yet the undo still empties the path.
  DataModule1->NowPlot->Points.Add(LPoint(1, 1));
  DataModule1->BeforeExecute();
  EXPECT_EQ(FormNurbs->Spline, nullptr);
  EXPECT_EQ(DataModule1->NowPlot->Points.Count, 0);
  EXPECT_EQ(DataModule1->NowCal->Splines.Count, 0);
}

TEST_F(History, SavingClearsModifiedAndKeepsTheHistory) {
  OpenSample();
  StepRight();
  StepRight();
  // Waits for the crash backup to be written, so the check that saving removes it starts from a
  // file that exists.
  DataModule1->Backup.Wait();
  ASSERT_TRUE(FileExists(kCrashBackupName));
  Host.AnswerMessage(mrYes);
  DataModule1->SaveCalExecute();
  EXPECT_EQ(MessageTexts(), std::vector<QString>{kOverwrite});
  EXPECT_FALSE(DataModule1->NowCal->Modified);
  // Saving leaves the history as it was: the opened drawing plus two steps gives 3 and 3.
  EXPECT_EQ(DataModule1->History.HistoryNo, 3);
  EXPECT_EQ(DataModule1->History.HistoryMax, 3);
  EXPECT_FALSE(FileExists(kCrashBackupName));
  TCal reread;
  // LoadDrawing returns 1 when it reads the file; the file holds the state after two steps.
  ASSERT_EQ(LoadDrawing(&reread, Path.c_str(), true), 1);
  EXPECT_EQ(reread.Points.Data[0].x, 2);
  // Undo still works after a save and reaches the state after one step.
  DataModule1->BeforeExecute();
  EXPECT_EQ(X(), 1);
  // Closing right after a save asks nothing.
  DataModule1->AfterExecute();
  DataModule1->SaveCalExecute();
  // From here on, only messages raised by close are counted.
  Host.Messages.clear();
  EXPECT_TRUE(MainForm->close());
  EXPECT_TRUE(Host.Messages.empty());
}

TEST_F(History, NoToTheOverwriteQuestionWritesNothing) {
  OpenSample();
  StepRight();
  // Answering No to the overwrite question writes nothing and leaves Modified set.
  Host.AnswerMessage(mrNo);
  DataModule1->SaveCalExecute();
  EXPECT_TRUE(DataModule1->NowCal->Modified);
  TCal reread;
  ASSERT_EQ(LoadDrawing(&reread, Path.c_str(), true), 1);
  EXPECT_EQ(reread.Points.Data[0].x, 0);
}

TEST_F(History, SavingWithoutANameFails) {
  CreateSettingsKey();
  // Started without a drawing, so the drawing has no file name.
  Start();
  SplashTimesOut();
  DataModule1->TransformCal(kRotate, 0, LPoint(), 10);
  DataModule1->SaveCalExecute();
  // The single message is the failure; no overwrite question is asked for a nameless drawing.
  ASSERT_EQ(Host.Messages.size(), 1u);
  EXPECT_EQ(Host.Messages[0].Text, QStringLiteral("失敗しました"));
  EXPECT_TRUE(DataModule1->NowCal->Modified);
}

using Closing = History;

TEST_F(Closing, TheClosePromptCanSaveGiveUpOrStay) {
  OpenSample();
  StepRight();
  // Cancel to the close prompt refuses the close and keeps the window.
  Host.AnswerMessage(mrCancel);
  EXPECT_FALSE(MainForm->close());
  EXPECT_TRUE(MainForm->isVisible());
  EXPECT_EQ(MessageTexts(), std::vector<QString>{kClosePrompt});

  // Yes saves the drawing after one step and then lets the window close.
  Host.AnswerMessage(mrYes);
  EXPECT_TRUE(MainForm->close());
  TCal reread;
  ASSERT_EQ(LoadDrawing(&reread, Path.c_str(), true), 1);
  EXPECT_EQ(reread.Points.Data[0].x, 1);
}

TEST_F(Closing, ByeErasesTheSettingsOnlyOnceTheExitIsConfirmed) {
  OpenSample();
  StepRight();
  Host.AnswerMessage(mrCancel);
  // AllClearClick asks the close prompt; Cancel keeps both the window and the settings key.
  MainForm->AllClearClick();
  EXPECT_TRUE(MainForm->isVisible());
  EXPECT_TRUE(SettingsKeyExists());

  // No gives the drawing up, closes the window and only then erases the settings key.
  Host.AnswerMessage(mrNo);
  MainForm->AllClearClick();
  EXPECT_FALSE(MainForm->isVisible());
  EXPECT_FALSE(SettingsKeyExists());
  EXPECT_EQ(MessageTexts(), (std::vector<QString>{kClosePrompt, kClosePrompt}));
  // The drawing was given up.
  TCal reread;
  ASSERT_EQ(LoadDrawing(&reread, Path.c_str(), true), 1);
  EXPECT_EQ(reread.Points.Data[0].x, 0);
}

// Ended from outside by either signal, while the main loop runs or before it does (in the
// first-start dialog's loop), the workbench asks nothing and ends with 128 + the signal; a changed
// drawing's crash backup stays with its newest snapshot, an unchanged drawing's goes as at every
// end.
TEST_F(Closing, AnEndSignalAsksNothingAndAChangedDrawingKeepsItsBackup) {
  // Each case names the signal, whether the drawing is changed before it, and whether it arrives
  // inside a nested loop standing for the first-start dialog.
  const struct {
    int Signal;
    bool Changed;
    bool BeforeTheMainLoop;
  } cases[] = {{SIGTERM, true, false}, {SIGTERM, false, false}, {SIGINT, true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(strsignal(c.Signal)) + (c.Changed ? " changed" : " unchanged") +
                 (c.BeforeTheMainLoop ? " before the main loop" : ""));
    // Each case starts a fresh workbench, and Stop below ends it.
    OpenSample();
    if (c.Changed) {
      StepRight();
      StepRight();
    }
    int status = 0;
    {
      OutsideEnd outside;
      // A loop the signal does not end ends here.
      QTimer bound;
      bound.setSingleShot(true);
      // An exit code of -1 can never equal 128 plus a signal, so a hang shows up as a failed
      // status check.
      QObject::connect(&bound, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
      bound.start(kWaitLimit);
      // Raised from the event loop once it runs; in the nested-loop case that is the dialog's
      // loop, which must end before Exec is reached.
      QTimer::singleShot(0, [signal = c.Signal] { raise(signal); });
      if (c.BeforeTheMainLoop) {
        QEventLoop dialog;
        dialog.exec();
      }
      status = outside.Exec();
    }
    // SIGTERM (15) gives 143 and SIGINT (2) gives 130.
    EXPECT_EQ(status, 128 + c.Signal);
    Stop();
    EXPECT_EQ(FileExists(kCrashBackupName), c.Changed);
    if (c.Changed) {
      TCal backup;
      ASSERT_EQ(LoadDrawing(&backup, kCrashBackupName, true), 1);
      // Two steps were made, so the backup holds x = 2, the newest snapshot.
      EXPECT_EQ(backup.Points.Data[0].x, 2);
      // Removed so that the next case starts without a backup.
      std::filesystem::remove(kCrashBackupName);
    }
    EXPECT_TRUE(Host.Messages.empty());
  }
  // The main loop that never ran lets later loops of this process run again.
  QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
  QApplication::exec();
}

TEST_F(Closing, AFailedSaveKeepsTheProgramOpen) {
  OpenSample();
  StepRight();
  // The drawing's file is replaced, so the save asked for at close cannot write it.
  std::filesystem::remove(Path);
  std::filesystem::create_directory(Path);  // the drawing's name now is a folder
  Host.AnswerMessage(mrYes);
  // Yes to the prompt tries the save; its failure keeps the window open and adds the failure
  // message.
  EXPECT_FALSE(MainForm->close());
  EXPECT_EQ(MessageTexts(), (std::vector<QString>{kClosePrompt, QStringLiteral("失敗しました")}));
}

}  // namespace
