/*
 * Drives TMacMainForm inside the test process with a scripted dialog host, so message boxes and
 * file dialogs are recorded and answered from a queue instead of being shown. The fixture writes
 * sources into a temporary folder, fills the form's fields, presses the convert button and
 * processes events until the run has ended. Results are read back from the output file, the memo's
 * lines and the recorded messages. The tests cover the start-up fields, the command line, the
 * layout, dropping files and the file dialog, normal and failing runs, overwriting, Stop, closing
 * during a run and silent runs.
 */
#include "expander_ui/mac_main_form.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QRadioButton>
#include <QScreen>
#include <QUrl>
#include <filesystem>
#include <memory>

#include "platform_ui/scripted_dialog_host.h"
#include "test_support/file_bytes.h"
#include "test_support_ui/event_wait.h"
#include "test_support_ui/field_widths.h"
#include "ui_test_support.h"

namespace {

// Converted in dialect 0, only "G01X10.000" and "M30" reach the output; with all view on, the O
// and macro lines are written as well.
const std::vector<std::string> kO1000 = {"O1000", "#1=10", "G01X#1", "M30"};

class MacMainFormTest : public testing::Test {
 protected:
  void Show(const QStringList& parameters = {}) {
    // Replacing the pointer destroys any earlier form, so a test can show a fresh form, with an
    // empty memo, for each of its cases.
    Form = std::make_unique<TMacMainForm>(parameters);
    Form->show();
  }
  // Converts the source into "out.ncd" with called programs from the folder.
  void Convert(const std::string& source, int dialect = 0) {
    Form->Edit1->setText(QString::fromStdString(source));
    // Always the same output file, so a second conversion in one test meets an existing file and
    // asks to overwrite; the answer must be queued on the host first.
    Form->Edit2->setText(QFilePath(Folder, "out.ncd"));
    Form->Edit3->setText(QString::fromStdString(Folder.Path()));
    Form->RadioGroup1->SetItemIndex(dialect);
    // Returns once the worker has started; the batches then run as the event loop is processed in
    // WaitForRun.
    Form->Button1Click();
    // An ASSERT inside a helper only leaves this helper, but a timeout still marks the test as
    // failed.
    ASSERT_TRUE(WaitForRun(*Form));
  }
  QStringList MessageTexts() const {
    QStringList texts;
    for (const TMessageRequest& message : Host.Messages) {
      // Caption first, so each entry reads "caption|text" as the expected lists are written.
      texts.append(message.Caption + "|" + message.Text);
    }
    return texts;
  }
  std::string Output() const { return ReadBytes(Folder.File("out.ncd")); }
  // Starts a run that writes one line and then loops for ever without writing anything; the
  // source's path.
  std::string StartEndlessRun() {
    // The DO1..END1 loop only counts #1 up and never ends, so "G01X1." is the only line the run
    // ever writes.
    const std::string endless = Folder.Write("endless.nc", {"G01X1.", "DO1", "#1=#1+1", "END1"});
    Form->Edit1->setText(QString::fromStdString(endless));
    Form->Edit2->setText(QFilePath(Folder, "out.ncd"));
    Form->Button1Click();
    // EXPECT rather than ASSERT because this helper returns a value.
    EXPECT_TRUE(Form->Running());
    return endless;
  }
  // Processes events until the run's first batch has been done: the memo tells that the source
  // was opened, and the batch went on past the line it writes into the endless loop.
  bool WaitForTheLoop() {
    // ShowStep adds "Open :" with the driver's name for the step that opens the source, and that
    // name matches the path in the source field.
    return ProcessEventsUntil([this] {
      return MemoLines(*Form).contains(QStringLiteral("Open :") + Form->Edit1->text());
    });
  }

  // Members are destroyed in reverse order: the form goes first, while the scope still installs
  // the host.
  TempFolder Folder;
  TScriptedDialogHost Host;
  ScopedDialogHost Scope{Host};
  std::unique_ptr<TMacMainForm> Form;
};

TEST_F(MacMainFormTest, ShowsItsFieldsAtStart) {
  Show();
  // The title and the defaults below are what a form shown without parameters starts with.
  EXPECT_EQ(Form->windowTitle(), "Ruvelant");
  EXPECT_EQ(Form->Edit1->text(), "");
  // The default output and macro folder are relative, so they resolve against the working folder.
  EXPECT_EQ(Form->Edit2->text(), "default.ncd");
  EXPECT_EQ(Form->Edit3->text(), "./");
  // The radio group starts at dialect 0, even though a parser result with no dialect letter holds
  // -1.
  EXPECT_EQ(Form->RadioGroup1->ItemIndex(), 0);
  EXPECT_EQ(Form->RadioGroup1->Item(2), "Tosnac");
  EXPECT_FALSE(Form->CheckBox1->isChecked());
  EXPECT_TRUE(Form->Button1->isEnabled());
  // Stop is only enabled while a run is going on.
  EXPECT_FALSE(Form->Button3->isEnabled());
  EXPECT_EQ(Form->Button1->text(), QStringLiteral("変換"));
  EXPECT_TRUE(MemoLines(*Form).isEmpty());
  EXPECT_FALSE(Form->Silent);
}

TEST_F(MacMainFormTest, CommandLineFillsTheFieldsAndWaitsForTheUser) {
  // No "s" among the letters, so the form only fills its fields and starts nothing.
  Show({"prog.ncd", "out.ncd", "d", "/mac"});
  EXPECT_EQ(Form->Edit1->text(), "prog.ncd");
  EXPECT_EQ(Form->Edit2->text(), "out.ncd");
  EXPECT_EQ(Form->Edit3->text(), "/mac");
  // The parser's -1 leaves the radio group at its default of 0.
  EXPECT_EQ(Form->RadioGroup1->ItemIndex(), 0);
  EXPECT_FALSE(Form->Running());
  EXPECT_TRUE(Host.Messages.empty());
}

TEST_F(MacMainFormTest, OpensCentredAndWideEnoughAndTheLogGrowsWithTheWindow) {
  // A long source path checks that the fields are wide enough for the text they are given.
  Show({"/work/programs/a rather long program name.ncd", "outputmac.ncd", "d", "./macro"});
  QCoreApplication::processEvents();
  const QRect screen = Form->screen()->availableGeometry();
  EXPECT_GE(Form->width(), 481);
  EXPECT_GE(Form->height(), 278);
  // Centred within the screen's available geometry, outer frame included.
  EXPECT_EQ(Form->frameGeometry().center(), screen.center());
  // NarrowFields names each field whose text does not fit; they are joined into the failure
  // message.
  EXPECT_TRUE(NarrowFields(*Form).isEmpty()) << NarrowFields(*Form).join(", ").toStdString();

  // The dialects side by side.
  const auto dialects = Form->RadioGroup1->findChildren<QRadioButton*>();
  ASSERT_EQ(dialects.size(), 3);
  EXPECT_EQ(dialects[1]->y(), dialects[0]->y());
  EXPECT_EQ(dialects[2]->y(), dialects[0]->y());
  EXPECT_GT(dialects[2]->x(), dialects[1]->x());

  const QSize memo = Form->Memo1->size();
  Form->resize(Form->width() + 150, Form->height() + 120);
  QCoreApplication::processEvents();
  // The memo takes all of the window's growth, in both width and height.
  EXPECT_EQ(Form->Memo1->size(), memo + QSize(150, 120));
}

TEST_F(MacMainFormTest, TheLastDroppedFileStaysInTheSourceField) {
  Show();
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile("/a/1.ncd"), QUrl::fromLocalFile("/a/2.ncd"),
                QUrl::fromLocalFile("/a/3.ncd")});
  // A drag enter is sent first, as a real drag would send it before the drop.
  QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(Form.get(), &enter);
  QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(Form.get(), &drop);
  // Three files dropped at once: the field holds the last of them.
  EXPECT_EQ(Form->Edit1->text(), "/a/3.ncd");
}

TEST_F(MacMainFormTest, TheOpenButtonAndADoubleClickChooseTheSource) {
  Show();
  Form->Edit1->setText("start.ncd");
  // The answer is queued before the click, since the dialog is answered when it opens.
  Host.AnswerFile("/x/chosen.ncd");
  Form->Button2->click();
  ASSERT_EQ(Host.FileDialogs.size(), 1u);
  EXPECT_FALSE(Host.FileDialogs[0].Save);
  // The source is read: only a file that exists can be chosen.
  EXPECT_TRUE(Host.FileDialogs[0].FileMustExist);
  // The dialog starts from the text already in the source field.
  EXPECT_EQ(Host.FileDialogs[0].FileName, "start.ncd");
  EXPECT_EQ(Host.FileDialogs[0].Filter, QStringLiteral("すべて|*.*|nctxt|*.ncd;*.dnc;*.txt"));
  EXPECT_EQ(Host.FileDialogs[0].InitialDir, ".");
  EXPECT_EQ(Form->Edit1->text(), "/x/chosen.ncd");

  // A cancelled dialog leaves the field as it was, which the second check below shows.
  Host.CancelFile();
  Form->Edit1->OnDblClick(Form->Edit1);
  EXPECT_EQ(Host.FileDialogs.size(), 2u);
  EXPECT_EQ(Form->Edit1->text(), "/x/chosen.ncd");
}

TEST_F(MacMainFormTest, ConvertsAProgramAndReportsTheEnd) {
  Show();
  const std::string source = Folder.Write("O1000.nc", kO1000);
  Convert(source);
  // Lines end in CR LF, and #1's value 10 is written with three decimals.
  EXPECT_EQ(Output(), CrlfLines({"G01X10.000", "M30"}));
  const QString path = QString::fromStdString(source);
  // The "Open :" line comes from the step that opened the source, and "NCEND" ends the memo of a
  // normal run.
  EXPECT_EQ(MemoLines(*Form), (QStringList{"Open file: " + path, "Open :" + path, "NCEND"}));
  // Exactly one message: the normal end text, with no error before it.
  EXPECT_EQ(MessageTexts(), QStringList{QStringLiteral("End Message|終わりだよー(Standart Fin)")});
  // After the run, Stop is disabled again and convert is enabled.
  EXPECT_FALSE(Form->Button3->isEnabled());
  EXPECT_TRUE(Form->Button1->isEnabled());
}

TEST_F(MacMainFormTest, AllViewAlsoWritesTheMacroLines) {
  Show();
  Form->CheckBox1->setChecked(true);
  Convert(Folder.Write("O1000.nc", kO1000));
  // All view writes each macro line, each followed by an empty line, as well as the lines the run
  // writes.
  EXPECT_EQ(Output(), CrlfLines({"O1000", "", "#1=10", "", "G01X10.000", "M30"}));
}

// Each case ends a run with an error: the memo's last lines and the one end message are checked.
TEST_F(MacMainFormTest, ErrorsOfTheRunEndItWithTheirEndText) {
  const struct {
    std::vector<std::string> Source;
    int Dialect;
    QStringList MemoEnd;
    QString EndText;
  } cases[] = {
      {{"G01X1.", "#1=5/0", "M30"},
       0,
       {"divijon by 0 error 5.000000 / 0.000000", "let error #1=5/0"},
       "macro error!"},
      {{"G02X10.Y0.R4.9"}, 0, {"arc check error G02X10.Y0.R4.9"}, "失敗しましたmemory err!"},
      {{"M98P1"}, 1, {"Open :O7"}, "proguram nest over!"},
      {{"G01X1.", "M98P555"},
       1,
       {"Can't Open file" + QFilePath(Folder, "O555")},
       "ファイルが見つかりません"},
      {{"G66P9010"}, 1, {"Open :" + QFilePath(Folder, "main.nc")}, "このメッセージは出るはずない"},
  };
  // O1 to O8 each call the next program, so "M98P1" nests deeper with each call; the nesting limit
  // ends the run after O7 is opened, before O9 would be needed.
  for (int i = 1; i <= 8; ++i) {
    Folder.Write("O" + std::to_string(i), {"M98P" + std::to_string(i + 1)});
  }
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Source[0]);
    Host.Messages.clear();
    // Removing the last case's output keeps the overwrite question, and its message, out of the
    // next case.
    std::filesystem::remove(Folder.File("out.ncd"));
    Show();
    Convert(Folder.Write("main.nc", c.Source), c.Dialect);
    const QStringList memo = MemoLines(*Form);
    ASSERT_GE(memo.size(), c.MemoEnd.size());
    // Only the memo's tail is compared, since the earlier lines depend on the programs opened.
    EXPECT_EQ(memo.mid(memo.size() - c.MemoEnd.size()), c.MemoEnd);
    EXPECT_EQ(MessageTexts(), QStringList{"End Message|" + c.EndText});
    // Only a silent run ends the program with a failure status.
    EXPECT_EQ(Form->ExitStatus(), kExitNormal);
  }
}

TEST_F(MacMainFormTest, RefusesToStartWithoutSourceOrOutput) {
  Show();
  // A missing source is refused before the output file is opened.
  Form->Edit1->setText(QFilePath(Folder, "missing.nc"));
  Form->Button1Click();
  const std::string source = Folder.Write("O1000.nc", kO1000);
  Form->Edit1->setText(QString::fromStdString(source));
  // The subfolder "no" does not exist, so the output cannot be opened and the run is refused.
  Form->Edit2->setText(QFilePath(Folder, "no/out.ncd"));
  Form->Button1Click();
  EXPECT_EQ(MessageTexts(),
            (QStringList{"error|Can not Fined the file!", "error|Can not Open Output file!"}));
  // After both refusals no worker is left running.
  EXPECT_FALSE(Form->Running());
}

TEST_F(MacMainFormTest, AnExistingOutputIsOverwrittenOnlyOnYes) {
  Show();
  const std::string source = Folder.Write("O1000.nc", kO1000);
  // An output already on disk, to see whether it is replaced.
  WriteBytes(Folder.File("out.ncd"), "old\r\n");
  // Answering No returns from Button1Click before the output is opened, so WaitForRun finds no run
  // and the old bytes remain.
  Host.AnswerMessage(mrNo);
  Convert(source);
  // Only the question: no run started, so there is no end message.
  EXPECT_EQ(MessageTexts(), QStringList{"confarm|File is Exists Over write?"});
  EXPECT_EQ(Output(), "old\r\n");

  // Yes opens the output and the run replaces the old content.
  Host.AnswerMessage(mrYes);
  Convert(source);
  EXPECT_EQ(Output(), CrlfLines({"G01X10.000", "M30"}));
}

// A loop of macro lines that writes nothing: the batches still yield, so Stop works.
TEST_F(MacMainFormTest, StopEndsARunThatNeverEndsAndTheNextRunStarts) {
  Show();
  const std::string endless = StartEndlessRun();
  // During the run, convert is disabled and Stop enabled.
  EXPECT_FALSE(Form->Button1->isEnabled());
  EXPECT_TRUE(Form->Button3->isEnabled());
  ASSERT_TRUE(WaitForTheLoop());
  ASSERT_TRUE(Form->Running());
  // A second press while running starts nothing.
  Form->Button1Click();
  // Running() is checked before any field or dialog, so the second press records nothing.
  EXPECT_TRUE(Host.Messages.empty());

  // Stop terminates the worker, which leaves its loop between batches; RunFinished then finds the
  // output still open, keeps what was written and adds the "Stop :" line.
  Form->Button3->click();
  ASSERT_TRUE(WaitForRun(*Form));
  EXPECT_EQ(MemoLines(*Form).last(), "Stop :" + QString::fromStdString(endless));
  // Only the line written before the endless loop is in the output.
  EXPECT_EQ(Output(), CrlfLines({"G01X1."}));
  // Stopping shows no message, and no end message is shown either.
  EXPECT_TRUE(Host.Messages.empty());
  EXPECT_TRUE(Form->Button1->isEnabled());
  EXPECT_FALSE(Form->Button3->isEnabled());

  // The stopped run left out.ncd behind, so the next conversion asks to overwrite it.
  Host.AnswerMessage(mrYes);
  Convert(Folder.Write("O1000.nc", kO1000));
  EXPECT_EQ(Output(), CrlfLines({"G01X10.000", "M30"}));
}

TEST_F(MacMainFormTest, ClosingTheWindowDuringARunKeepsTheOutput) {
  Show();
  StartEndlessRun();
  ASSERT_TRUE(WaitForTheLoop());
  // The form is destroyed while its run is still looping.
  Form.reset();
  // The line written before the loop is on disk even though the run never ended.
  EXPECT_EQ(Output(), CrlfLines({"G01X1."}));
}

TEST_F(MacMainFormTest, ASilentRunWritesItsNotesIntoTheMemoAndCloses) {
  const std::string source = Folder.Write("O1000.nc", kO1000);
  const struct {
    QStringList Parameters;
    QString LastMemoLine;
    int Status;
  } cases[] = {
      {{QString::fromStdString(source), QFilePath(Folder, "out.ncd"), "s"},
       QStringLiteral("終わりだよー(Standart Fin)"),
       kExitNormal},
      {{QFilePath(Folder, "missing.nc"), QFilePath(Folder, "out.ncd"), "s"},
       "Can not Fined the file!",
       kExitRefused},
      {{QString::fromStdString(source), QFilePath(Folder, "no/out.ncd"), "s"},
       "Can not Open Output file!",
       kExitRefused},
      {{QString::fromStdString(Folder.Write("bad.nc", {"#1=5/0"})), QFilePath(Folder, "out.ncd"),
        "s"},
       "macro error!",
       kExitRunFailed},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Parameters.join(' ').toStdString());
    Show(c.Parameters);
    EXPECT_TRUE(Form->Silent);
    // First the run ends; the window closes later from the event loop, so its closing is waited
    // for on its own.
    ASSERT_TRUE(WaitForRun(*Form));
    ASSERT_TRUE(ProcessEventsUntil([&] { return !Form->isVisible(); }));
    // When silent, the end text or the refusal goes to the memo instead of a message box, as its
    // last line.
    EXPECT_EQ(MemoLines(*Form).last(), c.LastMemoLine);
    // A refusal gives kExitRefused, an error of the run kExitRunFailed and a normal end
    // kExitNormal.
    EXPECT_EQ(Form->ExitStatus(), c.Status);
    // A silent run shows no dialog at all.
    EXPECT_TRUE(Host.Messages.empty());
  }
}

TEST_F(MacMainFormTest, TheDialectOfTheCommandLineIsUsed) {
  Folder.Write("O9010", {"X[V1]", "M99"});
  const std::string source = Folder.Write("main.nc", {"G65O9010A2.", "M30"});
  // "d" with the folder makes O9010 found there, "s" starts the run and the final "t" chooses
  // dialect 2.
  Show({QString::fromStdString(source), QFilePath(Folder, "out.ncd"), "d",
        QString::fromStdString(Folder.Path()), "s", "t"});
  ASSERT_TRUE(WaitForRun(*Form));
  // The radio group shows the command line's dialect.
  EXPECT_EQ(Form->RadioGroup1->ItemIndex(), 2);
  // In this dialect the value passed with A2. is written with six decimals.
  EXPECT_EQ(Output(), CrlfLines({"X2.000000", "M30"}));
}

}  // namespace
