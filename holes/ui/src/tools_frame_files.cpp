// The tool-list tab's file commands: tool lists and machining files.
#include <QLabel>

#include "holes/list_files.h"
#include "holes_ui/tools_frame.h"
#include "platform_ui/failure_message.h"
#include "platform_ui/text_convert.h"

namespace {

// Each filter is a description and a pattern, separated by '|'.
const QString kToolListFilter = QStringLiteral("工具リスト|*.tools|すべてのファイル|*.*");
const QString kDrillingFilter = QStringLiteral("穴加工リスト|*.anas|すべてのファイル|*.*");

}  // namespace

// Sets up the shared OpenDialog1 for one use; load requires the file to exist. After a true
// return, callers read the chosen path from OpenDialog1.FileName.
bool TToolsFrame::AskFile(const QString& title, const QString& filter, const QString& ext,
                          const std::string& fileName, bool load) {
  OpenDialog1.Title = title;
  OpenDialog1.FileMustExist = load;
  OpenDialog1.Filter = filter;
  OpenDialog1.DefaultExt = ext;
  OpenDialog1.FileName = QString::fromStdString(fileName);
  return OpenDialog1.Execute();
}

// On success, the path becomes the tool list's file name and is shown in the tool bar label.
bool TToolsFrame::LoadToolList(const std::string& path) {
  if (!LoadToolsList(Work->Holes, path)) {
    return false;
  }
  Work->Holes.FileName = path;
  Label3->setText(QString::fromStdString(path));
  return true;
}

void TToolsFrame::ToolListLoadButtonClick() {
  // The dialog starts from the current tool list file name.
  if (Work == nullptr || !AskFile(QStringLiteral("工具リストの読み込み"), kToolListFilter,
                                  QStringLiteral("tools"), Work->Holes.FileName,
                                  /*load=*/true)) {
    return;
  }
  if (!LoadToolList(OpenDialog1.FileName.toStdString())) {
    ShowFailureMessage();
    return;
  }
  RefreshAll();
}

void TToolsFrame::ToolListSaveButtonClick() {
  // Grid edits are committed first so that the saved file holds them; a bad cell cancels the save.
  if (Work == nullptr || !StringGrid1Exit()) {
    return;
  }
  // The result is ignored: a clash is shown but does not stop the save. The call still copies the
  // check boxes into Checked, and with two or more machinings it sets Merge before writing.
  CheckToolList();
  if (!AskFile(QStringLiteral("工具リストの保存"), kToolListFilter, QStringLiteral("tools"),
               Work->Holes.FileName, /*load=*/false)) {
    return;
  }
  const std::string path = OpenDialog1.FileName.toStdString();
  if (!SaveToolsList(Work->Holes, path)) {
    ShowFailureMessage();
    return;
  }
  Work->Holes.FileName = path;
  Label3->setText(OpenDialog1.FileName);
}

void TToolsFrame::AnaListSaveButtonClick() {
  const int index = SelectedHole();
  // Work needs no separate test because SelectedHole returns -1 without data. The machining's name
  // is offered as the file name.
  if (index < 0 || !StringGrid1Exit()) {
    return;
  }
  const THOLE& hole = Work->Holes.Items.Data[index];
  if (AskFile(QStringLiteral("穴加工リストの保存"), kDrillingFilter, QStringLiteral("anas"),
              hole.Drilling.Name, /*load=*/false) &&
      !SaveDrillingFile(hole, OpenDialog1.FileName.toStdString())) {
    ShowFailureMessage();
  }
}

void TToolsFrame::AnaListLoadButtonClick() {
  if (Work == nullptr || !StringGrid1Exit() ||
      !AskFile(QStringLiteral("穴加工リストの読み込み"), kDrillingFilter, QStringLiteral("anas"),
               std::string(), /*load=*/true)) {
    return;
  }
  // The file is loaded into a fresh machining, so a failed load leaves the list unchanged. On
  // success it is added at the end.
  THOLE hole;
  if (!LoadDrillingFile(hole, OpenDialog1.FileName.toStdString())) {
    ShowFailureMessage();
    return;
  }
  Work->Holes.Items.Add(hole);
  RefreshAll();
}
