/*
 * Tests what the workbench does at start and when a drawing is opened: the splash and its timer,
 * the drawing named on the command line, and OpenCalFile with failing, changed, dropped, text and
 * empty files. Most tests create the settings key, call Start with or without a path and then call
 * SplashTimesOut, since the drawing is read only when the splash closes. A failed open is checked
 * for its single message, kFailed with the reason under it and the caption "error". Most failures
 * must also leave the drawing, its name, the window title, the plot points and the history as they
 * were.
 */
#include <QApplication>
#include <QDate>
#include <QDialog>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>

#include "app/crash_backup_name.h"
#include "app/drawing_transform.h"
#include "app_ui/about_box.h"
#include "app_ui/data_module.h"
#include "app_ui/main_form.h"
#include "document/marry.h"
#include "import/load_drawing.h"
#include "path_tab_on_the_example.h"
#include "platform/paths.h"
#include "platform_ui/edit.h"
#include "platform_ui/status_bar.h"
#include "platform_ui/timer.h"
#include "plotting_ui/plot_frame.h"
#include "test_support/allocation_failures.h"
#include "test_support/file_bytes.h"
#include "view/draw_box.h"
#include "view/draw_frame.h"
#include "workbench_fixture.h"

namespace {

// The start of every failure message; a newline and the reason follow it.
const QString kFailed = QStringLiteral("失敗しました");
// The same save question that is asked when a changed drawing is closed.
const QString kClosePrompt = QStringLiteral("CalFileが変更されているようです。\n上書きしますよ?");

using StartUp = WorkbenchTest;

TEST_F(StartUp, TheCommandLineDrawingOpensWhenTheSplashCloses) {
  CreateSettingsKey();
  const std::string path = WriteDrawing("part one.cal", {1, 2, 3});
  Start(path);
  // Right after Start, the splash is up with its timer armed and nothing has been read yet.
  EXPECT_TRUE(AboutBox->Timer1->Enabled());
  EXPECT_TRUE(AboutBox->SplashMode);
  EXPECT_EQ(DataModule1->NowCal->Points.Count, 0);
  // Page 2 holds the plot frame, which shares the data module's drawing and path.
  EXPECT_EQ(MainForm->PageControl1->currentIndex(), 2);
  EXPECT_EQ(MainForm->PlotFrame1->NowCal, DataModule1->NowCal);
  EXPECT_EQ(MainForm->PlotFrame1->NowPlot, DataModule1->NowPlot);
  // Changed before the splash closes, to see that opening the drawing sets the frame up again.
  MainForm->PlotFrame1->Edit2->setText(QStringLiteral("77"));
  // The status text ends with the current year, so the expected text is built at run time.
  EXPECT_EQ(MainForm->StatusText, QStringLiteral("Vextral3 ver3.1.4.1  1997-") +
                                      QString::number(QDate::currentDate().year()));
  EXPECT_EQ(AboutBox->Version->text(), QStringLiteral("Version 3.1.4.1"));
  EXPECT_EQ(MainForm->PlotFrame1->StatusBar1->PanelText(4), MainForm->StatusText);

  SplashTimesOut();

  EXPECT_FALSE(AboutBox->SplashMode);
  EXPECT_FALSE(AboutBox->isVisible());
  EXPECT_FALSE(AboutBox->Timer1->Enabled());
  // Opening the drawing reset the value typed before.
  EXPECT_EQ(MainForm->PlotFrame1->Edit2->text(), QStringLiteral("10"));  // set up once more
  EXPECT_EQ(PointXs(*DataModule1->NowCal), (std::vector<double>{1, 2, 3}));
  EXPECT_STREQ(DataModule1->NowCal->FileName, path.c_str());
  EXPECT_EQ(MainForm->windowTitle(), QStringLiteral("Vextral3 - ") + QString::fromStdString(path));
  // The output file takes the drawing's name with .ncd, in the same folder and keeping the space.
  EXPECT_EQ(DataModule1->PlotPost.file, (Folder / "part one.ncd").string());
  EXPECT_EQ(DataModule1->Work.Post.FileName, (Folder / "part one.ncd").string());
  // A freshly opened drawing counts as one snapshot and is not modified.
  EXPECT_EQ(DataModule1->History.HistoryNo, 1);
  EXPECT_EQ(DataModule1->History.HistoryMax, 1);
  EXPECT_FALSE(DataModule1->NowCal->Modified);
  // The crash backup is written even for an unchanged drawing; Wait lets the write finish before
  // the check.
  DataModule1->Backup.Wait();
  EXPECT_TRUE(FileExists(kCrashBackupName));
  EXPECT_TRUE(Host.Messages.empty());
}

TEST_F(StartUp, AWindowShowingOverTheSplashLeavesItOnTopWithItsTimerArmed) {
  TAboutBox splash;
  // A splash shown alone stays on top and does not arm its timer.
  EXPECT_TRUE(splash.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  splash.show();
  QApplication::processEvents();
  EXPECT_FALSE(splash.Timer1->Enabled());

  // The first-start dialog, say, shown while the splash is up.
  QDialog first;
  first.show();
  QApplication::processEvents();
  // Another window shown over the splash arms the timer, and splash mode stays on.
  EXPECT_TRUE(splash.Timer1->Enabled());
  EXPECT_TRUE(splash.SplashMode);
  EXPECT_EQ(splash.Version->text(), QStringLiteral("Version 3.1.4.1"));
  first.hide();
  splash.hide();
}

TEST_F(StartUp, AMissingVersionIsReportedOnceWhileTheSplashIsLeftAgain) {
  // With no application version set, the splash falls back to a fixed text.
  QApplication::setApplicationVersion(QString());
  TAboutBox splash;
  splash.show();
  QDialog first;
  first.show();
  QApplication::processEvents();
  // Deactivating the splash again must not report the missing version a second time.
  splash.FormDeactivate();
  QApplication::processEvents();
  EXPECT_EQ(MessageTexts(), std::vector<QString>{QStringLiteral("FindResourceに失敗！")});
  EXPECT_EQ(splash.Version->text(), QStringLiteral("Version 3.0"));
  first.hide();
  splash.hide();
}

TEST_F(StartUp, NoCommandLineDrawingOpensNothing) {
  CreateSettingsKey();
  Start();
  SplashTimesOut();
  EXPECT_EQ(DataModule1->NowCal->Points.Count, 0);
  // With no drawing there is no snapshot and no crash backup.
  EXPECT_EQ(DataModule1->History.HistoryNo, 0);
  EXPECT_TRUE(Host.Messages.empty());
  EXPECT_FALSE(FileExists(kCrashBackupName));
}

TEST_F(StartUp, AnyLengthOfCommandLinePathOpens) {
  CreateSettingsKey();
  std::filesystem::path folder = Folder;
  for (int i = 0; i < 4; ++i) {
    // Four folders of 200 letters each push the full path past 800 characters.
    folder /= std::string(200, 'a' + i);
  }
  std::filesystem::create_directories(folder);
  // WriteDrawing takes a path under Folder, so the long path is passed relative to it.
  const std::string relative = std::filesystem::relative(folder / "drawing.cal", Folder).string();
  WriteDrawing(relative, {7});
  const std::string path = (Folder / relative).string();
  ASSERT_GT(path.size(), 800u);
  Start(path);
  SplashTimesOut();
  EXPECT_EQ(PointXs(*DataModule1->NowCal), std::vector<double>{7});
  EXPECT_STREQ(DataModule1->NowCal->FileName, path.c_str());
}

using Opening = WorkbenchTest;

TEST_F(Opening, AFailedOpenKeepsTheDrawingItsNameAndItsPath) {
  CreateSettingsKey();
  const std::string good = WriteDrawing("good.cal", {4, 5});
  Start(good);
  SplashTimesOut();
  DataModule1->NowPlot->Points.Add(LPoint(1, 1));
  const QString title = MainForm->windowTitle();

  // Each bad path gets one failure with its own reason, and none of the state checked below
  // changes.
  for (const auto& [bad, reason] :
       {std::pair{(Folder / "missing.cal").string(), "the file cannot be read"},
        std::pair{Folder.string(), "the path names a folder"}}) {
    Host.Messages.clear();
    EXPECT_FALSE(DataModule1->OpenCalFile(bad));
    ASSERT_EQ(Host.Messages.size(), 1u);
    EXPECT_EQ(Host.Messages[0].Text, kFailed + "\n" + reason);
    EXPECT_EQ(Host.Messages[0].Caption, QStringLiteral("error"));
    EXPECT_EQ(PointXs(*DataModule1->NowCal), (std::vector<double>{4, 5}));
    EXPECT_STREQ(DataModule1->NowCal->FileName, good.c_str());
    EXPECT_EQ(MainForm->windowTitle(), title);
    EXPECT_EQ(DataModule1->NowPlot->Points.Count, 1);
    EXPECT_EQ(DataModule1->History.HistoryNo, 1);
    EXPECT_EQ(DataModule1->PlotPost.file, (Folder / "good.ncd").string());
  }
  // A save now writes the drawing under its own name; the failed name gets nothing.
  Host.AnswerMessage(mrYes);
  DataModule1->SaveCalExecute();
  EXPECT_FALSE(std::filesystem::exists(Folder / "missing.cal"));
  // The failed name gets neither the file nor a data-file name built from it.
  EXPECT_FALSE(std::filesystem::exists(Folder / "missing.cal.cal"));
}

// Memory running out anywhere in the opening ends only the command: the drawing is the one before
// (its name and path kept) or, when only the showing of it ran out, the one read; never a part.
TEST_F(Opening, OutOfMemoryEndsOnlyTheCommand) {
  CreateSettingsKey();
  const std::string good = WriteDrawing("good.cal", {4, 5});
  std::vector<double> xs;
  for (int i = 0; i < 40; ++i) {
    xs.push_back(10 + i);
  }
  const std::string big = WriteDrawing("big.cal", xs);
  Start(good);
  SplashTimesOut();
  // Runs the command again with each allocation failing in turn. Before each run, Prepare restores
  // the good drawing and one path point. A run counts as success only when the big drawing opened
  // with no message.
  const int failures = RunWithEachAllocationFailing(
      {.FailAt = FailSlotAllocation,
       .Prepare =
           [&] {
             ASSERT_TRUE(DataModule1->OpenCalFile(good));
             DataModule1->NowPlot->Points.Add(LPoint(1, 1));
             Host.Messages.clear();
           },
       .Command = [&] { return DataModule1->OpenCalFile(big) && Host.Messages.empty(); },
       .AfterFailure =
           [&] {
             EXPECT_EQ(MessageTexts(),
                       std::vector<QString>{QStringLiteral("失敗しました\nnot enough memory")});
             // A failure leaves either the whole big drawing or the good one with its name and
             // path point, never a mix of the two.
             if (PointXs(*DataModule1->NowCal) != xs) {
               EXPECT_EQ(PointXs(*DataModule1->NowCal), (std::vector<double>{4, 5}));
               EXPECT_STREQ(DataModule1->NowCal->FileName, good.c_str());
               EXPECT_EQ(DataModule1->NowPlot->Points.Count, 1);
             }
           }});
  // At least one run failed, and after all the runs the big drawing is open under its own name.
  EXPECT_GT(failures, 0);
  EXPECT_EQ(PointXs(*DataModule1->NowCal), xs);
  EXPECT_STREQ(DataModule1->NowCal->FileName, big.c_str());
}

TEST_F(Opening, UnsavedChangesAreOfferedForSavingFirst) {
  CreateSettingsKey();
  const std::string first = WriteDrawing("first.cal", {1});
  const std::string second = WriteDrawing("second.cal", {2});
  Start(first);
  SplashTimesOut();
  DataModule1->TransformCal(kRotate, 0, LPoint(), 90);
  ASSERT_TRUE(DataModule1->NowCal->Modified);

  // Cancel keeps the changed first drawing and opens nothing.
  Host.AnswerMessage(mrCancel);
  EXPECT_FALSE(DataModule1->OpenCalFile(second));
  ASSERT_EQ(Host.Messages.size(), 1u);
  EXPECT_EQ(Host.Messages[0].Text, kClosePrompt);
  EXPECT_STREQ(DataModule1->NowCal->FileName, first.c_str());
  EXPECT_TRUE(DataModule1->NowCal->Modified);

  // No gives the first drawing up and opens the second one unmodified.
  Host.AnswerMessage(mrNo);
  EXPECT_TRUE(DataModule1->OpenCalFile(second));
  EXPECT_EQ(PointXs(*DataModule1->NowCal), std::vector<double>{2});
  EXPECT_FALSE(DataModule1->NowCal->Modified);
  // The first drawing was given up, not saved.
  TCal reread;
  ASSERT_EQ(LoadDrawing(&reread, first.c_str(), true), 1);
  // The rotation never reached the file: its point is still at x = 1.
  EXPECT_EQ(reread.Points.Data[0].x, 1);
}

TEST_F(Opening, DroppedFilesOpenInTurnAndTheLastStays) {
  CreateSettingsKey();
  Start();
  SplashTimesOut();
  const std::string a = WriteDrawing("a.cal", {1});
  const std::string b = WriteDrawing("b b.cal", {2, 3});
  // Only the missing middle file fails; the files around it still open in turn, and the last one
  // stays.
  MainForm->FilesDropped({QString::fromStdString(a),
                          QString::fromStdString((Folder / "gone.cal").string()),
                          QString::fromStdString(b)});
  EXPECT_EQ(MessageTexts(), std::vector<QString>{kFailed + "\nthe file cannot be read"});
  EXPECT_EQ(PointXs(*DataModule1->NowCal), (std::vector<double>{2, 3}));
  EXPECT_STREQ(DataModule1->NowCal->FileName, b.c_str());
}

TEST_F(Opening, ADrawingOfAnotherKindIsNamedAsADataFile) {
  CreateSettingsKey();
  Start();
  SplashTimesOut();
  const std::string text = (Folder / "points.txt").string();
  {
    FILE* file = fopen(text.c_str(), "w");
    // Two X/Y words make two points.
    fputs("X10.0Y5.0\r\nX-2.5Y1.0\r\n", file);
    fclose(file);
  }
  ASSERT_TRUE(DataModule1->OpenCalFile(text));
  EXPECT_EQ(DataModule1->NowCal->Points.Count, 2);
  // A text drawing takes a data-file name, its path with .cal added, and the output file follows
  // that name.
  EXPECT_STREQ(DataModule1->NowCal->FileName, (text + ".cal").c_str());
  EXPECT_EQ(DataModule1->PlotPost.file, (Folder / "points.txt.ncd").string());
  // Saving writes the data file next to the text file without asking.
  DataModule1->SaveCalExecute();
  // Nothing is asked, and the .cal file appears beside the text file.
  EXPECT_TRUE(Host.Messages.empty());
  EXPECT_TRUE(std::filesystem::exists(text + ".cal"));
}

// With no New command, an empty text file is how the drawing is cleared: after the save question
// it opens as an empty drawing under its own name.
TEST_F(Opening, AnEmptyTextFileOpensAsAnEmptyDrawing) {
  CreateSettingsKey();
  Start(WriteDrawing("first.cal", {1, 2}));
  SplashTimesOut();
  DataModule1->TransformCal(kRotate, 0, LPoint(), 90);
  const std::string empty = (Folder / "empty.txt").string();
  WriteBytes(empty, "");
  // The rotation made the drawing modified, so the close prompt comes first; No gives the drawing
  // up.
  Host.AnswerMessage(mrNo);
  ASSERT_TRUE(DataModule1->OpenCalFile(empty));
  EXPECT_EQ(MessageTexts(), std::vector<QString>{kClosePrompt});
  EXPECT_EQ(DataModule1->NowCal->Points.Count, 0);
  EXPECT_STREQ(DataModule1->NowCal->FileName, (empty + ".cal").c_str());
  EXPECT_EQ(MainForm->windowTitle(),
            QStringLiteral("Vextral3 - ") + QString::fromStdString(empty + ".cal"));
  // The empty drawing is one snapshot, unmodified, and named empty.txt.cal in the title as well.
  EXPECT_EQ(DataModule1->History.HistoryNo, 1);
  EXPECT_FALSE(DataModule1->NowCal->Modified);
}

}  // namespace

namespace {

using OpeningOnThePathTab = PathTabOnTheExample;

// A file in which no reader finds a drawing fails with the reason, and the drawing open before
// stays as it was shown: its entities, name, title and undo history, the path tab's picked loop
// with its markers, and the status texts.
TEST_F(OpeningOnThePathTab, AFileWithoutADrawingChangesNothing) {
  Tab->TBFindEdgeMode->click();
  // Picks one loop on the path tab, so the test can see that a failed open keeps it.
  ClickAt(0, -30);
  ASSERT_EQ(Tab->Picks.EdgeRoots.Roots.Count, 1);
  const QString title = MainForm->windowTitle();
  const std::string name = DataModule1->NowCal->FileName;
  const int lines = DataModule1->NowCal->Lines.Count;
  const int history = DataModule1->History.HistoryNo;
  const int marks = Tab->Picks.MarkPoints.Count;
  // The drawn image, status texts and counts are recorded before any open is tried.
  const QImage screen = Tab->DrawFrame1->DrawBox1->DrawBox->Image();
  const auto statusTexts = [this] {
    QStringList texts;
    for (int i = 0; i < Tab->StatusBar1->PanelCount(); ++i) {
      texts << Tab->StatusBar1->PanelText(i);
    }
    return texts;
  };
  const QStringList status = statusTexts();
  // Each case gives a file name, its bytes and the reason the failure message must state.
  const struct {
    const char* Name;
    std::string Bytes;
    const char* Reason;
  } cases[] = {
      {"garbage.dxf", RandomBytes(4000), "no drawing found: no DXF section or entity"},
      {"garbage.mi", "#~1\n" + RandomBytes(4000), "no drawing found: no ME10 header record"},
      {"notes.txt", "no\nwords\nfor\nthe\naxes\n", "no drawing found: no X or Y word"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Host.Messages.clear();
    const std::string path = (Folder / c.Name).string();
    WriteBytes(path, c.Bytes);
    EXPECT_FALSE(DataModule1->OpenCalFile(path));
    ASSERT_EQ(Host.Messages.size(), 1u);
    EXPECT_EQ(Host.Messages[0].Text, kFailed + "\n" + c.Reason);
    EXPECT_EQ(Host.Messages[0].Caption, QStringLiteral("error"));
    EXPECT_EQ(MainForm->windowTitle(), title);
    EXPECT_EQ(DataModule1->NowCal->FileName, name);
    EXPECT_EQ(DataModule1->NowCal->Lines.Count, lines);
    EXPECT_EQ(DataModule1->History.HistoryNo, history);
    EXPECT_EQ(Tab->Picks.EdgeRoots.Roots.Count, 1);
    EXPECT_EQ(Tab->Picks.MarkPoints.Count, marks);
    EXPECT_EQ(statusTexts(), status);
    // Lets any queued repaint run before the image is compared.
    QApplication::processEvents();
    EXPECT_TRUE(Tab->DrawFrame1->DrawBox1->DrawBox->Image() == screen);
  }
}

TEST_F(Opening, TheExampleDrawingOpens) {
  CreateSettingsKey();
  // The example sits outside the test data folder, so its path is built from that folder and
  // normalised.
  const std::filesystem::path sample =
      std::filesystem::path(TEST_DATA_DIR "/../../../../examples/sample.cal").lexically_normal();
  Start(sample.string());
  SplashTimesOut();
  EXPECT_TRUE(Host.Messages.empty());
  EXPECT_EQ(DataModule1->NowCal->Lines.Count, 4);
  EXPECT_EQ(DataModule1->NowCal->Circles.Count, 6);
  EXPECT_EQ(DataModule1->NowCal->Texts.Count, 1);
  double box[4];
  // CalExtent returns 1 along with the box, which for the example is -50, -30, 50, 30.
  ASSERT_EQ(DataModule1->CalExtent(box[0], box[1], box[2], box[3]), 1);
  EXPECT_EQ(box[0], -50);
  EXPECT_EQ(box[1], -30);
  EXPECT_EQ(box[2], 50);
  EXPECT_EQ(box[3], 30);
}

}  // namespace
