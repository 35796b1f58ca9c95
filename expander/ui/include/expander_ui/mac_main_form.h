// The ruvelant window: source, output, macro folder and dialect, convert and stop, and the
// memo that the interpreter logs into. Every run is driven from the UI thread in batches that
// the worker TncThread asks for.
#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QWidget>

#include "expander/nc_driver.h"
#include "platform/text_file.h"
#include "platform_ui/edit.h"
#include "platform_ui/file_dialog.h"
#include "platform_ui/radio_group.h"

class TncThread;

// Exit status of the program after a silent run.
inline constexpr int kExitNormal = 0;
inline constexpr int kExitRefused = 1;
inline constexpr int kExitRunFailed = 2;
// Exit status of a run that needs the window on a machine without a display.
inline constexpr int kExitNoDisplay = 3;

class TMacMainForm : public QWidget {
 public:
  // parameters: the command-line parameters after the program's name.
  explicit TMacMainForm(QStringList parameters = {}, QWidget* parent = nullptr);
  ~TMacMainForm() override;

  QLabel* Label1;
  TEdit* Edit1;
  QPushButton* Button2;
  QLabel* Label2;
  TEdit* Edit2;
  QCheckBox* CheckBox1;
  TRadioGroup* RadioGroup1;
  QLabel* Label3;
  TEdit* Edit3;
  QPushButton* Button1;
  QPushButton* Button3;
  QPlainTextEdit* Memo1;
  TOpenDialog OpenDialog1;

  // A run started from the command line: notes go to the memo and the window closes at the
  // end.
  bool Silent = false;

  void FormShow();
  void ReadCommandLine(const QStringList& parameters);
  // Dropped files: each name goes into Edit1 in turn.
  void Dispatch(const QStringList& droppedFiles);
  // Convert.
  void Button1Click();
  // The file dialog for the source.
  void Button2Click();
  // Stop.
  void Button3Click();
  void AddMemoLine(const QString& text);

  // Runs steps until the run ends or the batch is full; true while the run goes on.
  bool RunBatch();
  void ShowStep(int result);
  void ShowEnd(int result);
  // After the worker has ended: forgets it; a stopped run has its output closed.
  void RunFinished();

  bool Running() const { return Worker != nullptr; }
  // The program's exit status: for a silent run kExitNormal, kExitRefused or kExitRunFailed,
  // otherwise kExitNormal.
  int ExitStatus() const { return Silent ? Status : kExitNormal; }
  // What a failed run tells: the memo's last lines, the refusal or the end message last, each
  // ended by a line feed.
  QString FailureReport() const;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void BuildControls();
  // A refusal before the run: a box captioned "error", or in a silent run a memo line after
  // which the window closes.
  void Refuse(const QString& text);
  // A message box with an OK button, or in a silent run a memo line.
  void Tell(const QString& text, const QString& caption);
  bool ConfirmOverwrite();
  void CloseSilently(int status);

  NC Driver;
  TextFileWriter Output;
  bool OutputOpen = false;
  TncThread* Worker = nullptr;
  QStringList Parameters;
  bool Shown = false;
  int Status = kExitNormal;
};
