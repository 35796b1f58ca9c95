// SIGTERM while a question or a dialog of the workbench shows on screen: the workbench ends with
// 128 + the signal, the question ends without an answer and is not taken as Yes (nothing is
// written, erased or replaced), and the changed drawing keeps its crash backup.
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <cmath>
#include <csignal>
#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/crash_backup_name.h"
#include "app/drawing_transform.h"
#include "app_ui/data_module.h"
#include "app_ui/form_mirror.h"
#include "app_ui/initalais_from.h"
#include "app_ui/main_form.h"
#include "app_ui/outside_end.h"
#include "app_ui/workbench.h"
#include "holes_ui/ana_frame.h"
#include "holes_ui/ana_post_form.h"
#include "import/load_drawing.h"
#include "platform_ui/dialog_host.h"
#include "platform_ui/file_dialog.h"
#include "plotting_ui/plot_frame.h"
#include "plotting_ui/plot_out_form.h"
#include "test_support/file_bytes.h"
#include "test_support/wait_until.h"
#include "workbench_fixture.h"

namespace {

constexpr int kPathPage = 2;

// Messages and file dialogs are Qt's own, on screen; forms and file names queued by the test are
// answered from the queue, the others shown.
class OnScreenDialogs : public TDialogHost {
 public:
  int ShowMessage(const TMessageRequest& request) override {
    Messages.push_back(request.Text);
    return QtDialogHost().ShowMessage(request);
  }
  bool ExecuteFileDialog(TFileDialog& dialog) override {
    if (FileNames.empty()) {
      return QtDialogHost().ExecuteFileDialog(dialog);
    }
    dialog.FileName = FileNames.front();
    FileNames.pop_front();
    return true;
  }
  int ShowModal(QDialog& form) override {
    if (Forms.empty()) {
      return QtDialogHost().ShowModal(form);
    }
    const std::function<int(QDialog&)> answer = Forms.front();
    Forms.pop_front();
    return answer(form);
  }

  std::vector<QString> Messages;
  std::deque<QString> FileNames;
  std::deque<std::function<int(QDialog&)>> Forms;
};

// Raises the signal once the dialog looked for is the one open on screen.
class SignalWhenShown {
 public:
  SignalWhenShown(std::function<bool(QWidget&)> lookedFor, int signal)
      : LookedFor(std::move(lookedFor)), Signal(signal) {
    QObject::connect(&Poll, &QTimer::timeout, [this] { Look(); });
    Poll.start(kPollMilliseconds);
  }

  bool Sent = false;

 private:
  static constexpr int kPollMilliseconds = 20;

  void Look() {
    QWidget* open = QApplication::activeModalWidget();
    if (open != nullptr && open->isVisible() && LookedFor(*open)) {
      Poll.stop();
      Sent = true;
      raise(Signal);
    }
  }

  std::function<bool(QWidget&)> LookedFor;
  int Signal;
  QTimer Poll;
};

std::function<bool(QWidget&)> Question(const QString& text) {
  return [text](QWidget& open) {
    const auto* box = qobject_cast<QMessageBox*>(&open);
    return box != nullptr && box->text() == text;
  };
}

class EndSignal : public WorkbenchTest {
 protected:
  // The sample drawing opened from the path tab and moved two to the right: changed, not saved.
  void OpenChangedSample() {
    CreateSettingsKey();
    Path = WriteDrawing("sample.cal", {0});
    Start(Path);
    SplashTimesOut();
    for (int step = 0; step < 2; ++step) {
      DataModule1->TransformCal(kMoveOrigin, 0, LPoint(-1, 0), 0);
    }
  }
  // Runs the command from the main loop, the workbench ended from outside as main() ends it;
  // the status it ends with.
  static int RunEndedBySignal(const std::function<void()>& command) {
    OutsideEnd outside;
    // A loop the signal does not end ends here.
    QTimer bound;
    bound.setSingleShot(true);
    QObject::connect(&bound, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
    bound.start(kWaitLimit);
    QTimer::singleShot(0, command);
    return outside.Exec();
  }
  static double X() { return DataModule1->NowCal->Points.Data[0].x; }
  // The x of the first point of the drawing file; NaN when it does not read.
  static double SavedX(const std::string& path) {
    TCal saved;
    if (LoadDrawing(&saved, path.c_str(), true) != 1 || saved.Points.Count == 0) {
      return std::nan("");
    }
    return saved.Points.Data[0].x;
  }

  std::string Path;
  std::string Other;
};

// A milling tool on the path tab's list, its program to be written to a file that exists.
void ChooseMillForOutput(OnScreenDialogs& dialogs, const std::string& program) {
  THOLE mill;
  mill.Drilling.Name = "EM10";
  TTOOLAT tool;
  tool.Name = "EM10";
  tool.Code = "MILL";
  tool.Diameter = 10;
  mill.Drilling.Steps.Add(tool);
  DataModule1->Work.Holes.Items.Add(mill);
  MainForm->PageControl1->setCurrentIndex(0);
  MainForm->PageControl1->setCurrentIndex(kPathPage);
  TRIMLINE line;
  line.Start = LPoint(0, 0);
  line.End = LPoint(10, 0);
  DataModule1->NowPlot->Path.Lines.Add(line);
  dialogs.Forms.push_back([program](QDialog& shown) {
    auto& form = dynamic_cast<TPlotOutForm&>(shown);
    form.FormShow();
    form.FileName->setText(QString::fromStdString(program));
    form.BitBtn1Click(form.BitBtn1);
    return form.result();
  });
}

// Every question the workbench can show while a signal comes, and a dialog that is no question:
// each ends without an answer, the command goes no further, and the drawing's file stays as it
// was while its crash backup keeps the changed drawing.
TEST_F(EndSignal, NoQuestionEndedByASignalIsTakenAsYes) {
  const QString closePrompt = QStringLiteral("CalFileが変更されているようです。\n上書きしますよ?");
  const auto nothing = [] {};
  const struct {
    const char* Name;
    QString Question;  // empty: the dialog is FormMirror
    // Prepares the command; returns the file that must keep the bytes "old", if any.
    std::function<std::string(OnScreenDialogs&)> Prepare;
    std::function<void()> Command;
    std::function<void()> ExpectNothingDone;
  } cases[] = {
      {"SaveCal's overwrite question", QStringLiteral("上書きしますよ?"),
       [](OnScreenDialogs&) { return std::string(); }, [] { DataModule1->SaveCal->trigger(); },
       [] { EXPECT_TRUE(DataModule1->NowCal->Modified); }},
      {"closing", closePrompt, [](OnScreenDialogs&) { return std::string(); },
       [] { MainForm->close(); }, [] { EXPECT_TRUE(MainForm->isVisible()); }},
      {"opening another drawing", closePrompt,
       [this](OnScreenDialogs&) {
         Other = WriteDrawing("other.cal", {7});
         return std::string();
       },
       [this] { DataModule1->OpenCalFile(Other); }, [] { EXPECT_EQ(X(), 2); }},
      {"Bye", closePrompt, [](OnScreenDialogs&) { return std::string(); },
       [] { MainForm->AllClearClick(); }, [this] { EXPECT_TRUE(SettingsKeyExists()); }},
      {"clearing the settings from the initial settings", closePrompt,
       [](OnScreenDialogs&) { return std::string(); }, [] { InitalaisFrom->BitBtn3Click(); },
       [this] { EXPECT_TRUE(SettingsKeyExists()); }},
      {"the drilling program's file exists", QStringLiteral("Update File?"),
       [this](OnScreenDialogs& dialogs) {
         const std::string program = (Folder / "holes.ncd").string();
         dialogs.Forms.push_back([program](QDialog&) {
           AnaPostForm->Edit5->setText(QString::fromStdString(program));
           AnaPostForm->Ok();
           return AnaPostForm->result();
         });
         return program;
       },
       [] { MainForm->FrameAna1->PlotOutButtonClick(); }, nothing},
      {"the path program's file exists", QStringLiteral("Update File?"),
       [this](OnScreenDialogs& dialogs) {
         const std::string program = (Folder / "path.ncd").string();
         ChooseMillForOutput(dialogs, program);
         return program;
       },
       [] { MainForm->PlotFrame1->PlotExecuteClick(MainForm->PlotFrame1->ToolButton3); }, nothing},
      {"a path file chosen that exists",
       QStringLiteral("「path.p2s」はすでにあります。\n上書きしますか?"),
       [this](OnScreenDialogs& dialogs) {
         const std::string file = (Folder / "path.p2s").string();
         dialogs.FileNames.push_back(QString::fromStdString(file));
         return file;
       },
       [] { MainForm->PlotFrame1->SavePassExecuteClick(MainForm->PlotFrame1->ToolButton16); },
       nothing},
      {"a mode change that erases the path", QStringLiteral("Change mode Erase Data OK?"),
       [](OnScreenDialogs&) {
         TRIMLINE line;
         line.End = LPoint(10, 0);
         DataModule1->NowPlot->Path.Lines.Add(line);
         MainForm->PlotFrame1->Edit2->setText(QStringLiteral("10"));
         MainForm->PlotFrame1->AraButton->setChecked(true);
         return std::string();
       },
       [] { MainForm->PlotFrame1->VextralModeClick(MainForm->PlotFrame1->AraButton); },
       [] {
         EXPECT_EQ(DataModule1->NowPlot->Path.Lines.Count, 1);
         EXPECT_EQ(DataModule1->NowPlot->Mode, PlotModeTrim);
       }},
      {"the mirror dialog", QString(), [](OnScreenDialogs&) { return std::string(); },
       [] { DataModule1->MirrorExecute(); },
       [] {
         EXPECT_EQ(X(), 2);
         EXPECT_EQ(DataModule1->History.HistoryNo, 3);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    OpenChangedSample();
    OnScreenDialogs dialogs;
    ScopedDialogHost onScreen(dialogs);
    const std::string kept = c.Prepare(dialogs);
    if (!kept.empty()) {
      WriteBytes(kept, "old");
    }
    SignalWhenShown signal(c.Question.isEmpty() ? [](QWidget& open) { return &open == FormMirror; }
                                                : Question(c.Question),
                           SIGTERM);
    EXPECT_EQ(RunEndedBySignal(c.Command), 128 + SIGTERM);
    EXPECT_TRUE(signal.Sent);
    // Nothing followed the question: no failure, no second question.
    EXPECT_EQ(dialogs.Messages,
              c.Question.isEmpty() ? std::vector<QString>{} : std::vector<QString>{c.Question});
    c.ExpectNothingDone();
    if (!kept.empty()) {
      EXPECT_EQ(ReadBytes(kept), "old");
    }
    Stop();
    EXPECT_EQ(SavedX(Path), 0);
    EXPECT_EQ(SavedX(kCrashBackupName), 2);
    std::filesystem::remove(kCrashBackupName);
  }
}

}  // namespace
