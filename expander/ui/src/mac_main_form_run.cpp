// Conversion runs: starting one, its batches of steps, its end and Stop.
#include <QFile>
#include <algorithm>

#include "expander_ui/end_texts.h"
#include "expander_ui/mac_main_form.h"
#include "expander_ui/nc_thread.h"
#include "platform/paths.h"
#include "platform_ui/dialog_host.h"

namespace {

// A batch yields to the event loop after this many steps, so that a loop of macro lines
// that writes nothing keeps the window and Stop working.
constexpr int kStepsPerBatch = 1000;
// Lines of the memo in a failure report: the interpreter's messages that led to the end.
constexpr qsizetype kReportLines = 10;

// Paths are file-system bytes.
std::string PathOf(const QString& text) {
  return QFile::encodeName(text).toStdString();
}

QString NameText(const char* name) {
  return QFile::decodeName(name);
}

}  // namespace

void TMacMainForm::Button1Click() {
  // One run at a time.
  if (Running()) {
    return;
  }
  Driver.CloseAll();
  Driver.SelectDialect(RadioGroup1->ItemIndex());
  const std::string source = PathOf(Edit1->text());
  const std::string output = PathOf(Edit2->text());
  const std::string folder = PathOf(Edit3->text());
  if (!FileExists(source)) {
    Refuse(QStringLiteral("Can not Fined the file!"));
    return;
  }
  if (FileExists(output) && !ConfirmOverwrite()) {
    return;
  }
  if (!Output.Open(output)) {
    Refuse(QStringLiteral("Can not Open Output file!"));
    return;
  }
  OutputOpen = true;
  if (Driver.Start(source, -1) != 0) {
    Output.Abandon();
    OutputOpen = false;
    Refuse(QStringLiteral("Can not Fined the file!"));
    return;
  }
  Driver.SetMacroFolder(folder);
  Driver.CloseAll();
  Memo1->clear();
  Button3->setEnabled(true);
  Button1->setEnabled(false);
  Worker = new TncThread(*this);
  Worker->Start();
}

bool TMacMainForm::ConfirmOverwrite() {
  if (Silent) {
    AddMemoLine(QStringLiteral("File is Exists Over write"));
    return true;
  }
  return MessageBox(QStringLiteral("File is Exists Over write?"), QStringLiteral("confarm"),
                    MB_YESNO) == IDYES;
}

void TMacMainForm::Refuse(const QString& text) {
  Tell(text, QStringLiteral("error"));
  if (Silent) {
    CloseSilently(kExitRefused);
  }
}

void TMacMainForm::Tell(const QString& text, const QString& caption) {
  if (Silent) {
    AddMemoLine(text);
  } else {
    MessageBox(text, caption, MB_OK);
  }
}

void TMacMainForm::CloseSilently(int status) {
  Status = status;
  // Closed from the event loop: a refusal can come while the window is being shown.
  QMetaObject::invokeMethod(
      this, [this] { close(); }, Qt::QueuedConnection);
}

bool TMacMainForm::RunBatch() {
  for (int step = 0; step < kStepsPerBatch; ++step) {
    const int result = Driver.Step();
    ShowStep(result);
    if (result <= 0) {
      return false;
    }
  }
  return true;
}

void TMacMainForm::ShowStep(int result) {
  if (result <= kStepEnd) {
    ShowEnd(result);
    return;
  }
  WriteStepOutput(Driver, result, CheckBox1->isChecked(), Output);
  if (result == kStepOpened) {
    AddMemoLine(QStringLiteral("Open :") + NameText(Driver.Name));
  } else if (result == kStepClosed) {
    AddMemoLine(QStringLiteral("Close :") + NameText(Driver.Name));
  }
}

void TMacMainForm::ShowEnd(int result) {
  const bool written = Output.Commit();
  OutputOpen = false;
  if (!written) {
    Tell(QStringLiteral("Can not Write Output file!"), QStringLiteral("error"));
  }
  Status = result == kStepEnd && written ? kExitNormal : kExitRunFailed;
  Tell(EndText(result), QStringLiteral("End Message"));
}

void TMacMainForm::Button3Click() {
  if (Worker != nullptr) {
    Worker->Terminate();
  }
}

void TMacMainForm::RunFinished() {
  Worker = nullptr;
  Button3->setEnabled(false);
  Button1->setEnabled(true);
  if (OutputOpen) {
    // Stopped between batches: what was written is kept and the next run can start.
    Output.Commit();
    OutputOpen = false;
    Driver.CloseAll();
    AddMemoLine(QStringLiteral("Stop :") + NameText(Driver.Name));
    Status = kExitRunFailed;
  }
  if (Silent) {
    CloseSilently(Status);
  }
}

QString TMacMainForm::FailureReport() const {
  const QStringList lines = Memo1->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  return lines.mid(std::max<qsizetype>(0, lines.size() - kReportLines)).join(QLatin1Char('\n')) +
         QLatin1Char('\n');
}
