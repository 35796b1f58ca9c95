// The hole-position tab: work lists, the settings dialog and the drilling program.
#include "holes/hole_program.h"
#include "holes/list_files.h"
#include "holes_ui/ana_frame.h"
#include "holes_ui/ana_post_form.h"
#include "platform/paths.h"
#include "platform_ui/dialog_host.h"
#include "platform_ui/failure_message.h"
#include "platform_ui/status_bar.h"

// One dialog serves both loading and saving: the load flag also requires the chosen file to exist,
// and the current work list's file name is offered as the starting name. Work must be non-null,
// which both callers check first. Returns whether the user confirmed a name.
bool TAnaFrame::AskWorkListFile(const QString& title, bool load) {
  OpenDialog1.Title = title;
  OpenDialog1.FileMustExist = load;
  OpenDialog1.Filter = QStringLiteral("ワークリスト|*.ancad|すべてのファイル|*.*");
  OpenDialog1.DefaultExt = QStringLiteral("ancad");
  OpenDialog1.FileName = QString::fromStdString(Work->FileName);
  return OpenDialog1.Execute();
}

void TAnaFrame::ToolButton8Click() {
  if (Work == nullptr ||
      !AskWorkListFile(QStringLiteral("ワークリストの読み込み"), /*load=*/true)) {
    return;
  }
  const std::string path = OpenDialog1.FileName.toStdString();
  // Read into a copy first: a file that is not a work list changes nothing.
  WORK loaded = *Work;
  if (!LoadWorkList(loaded, path)) {
    ShowFailureMessage();
    return;
  }
  *Work = loaded;
  StatusBar1->SetPanelText(4, OpenDialog1.FileName);
  // After a load, the drawing named in the work list is opened, but only when a name is stored and
  // the OpenCalFile callback is set.
  if (!Work->CalName.empty() && OpenCalFile) {
    OpenCalFile(Work->CalName);
  }
  RefreshAll();
}

void TAnaFrame::ToolButton11Click() {
  if (Work == nullptr || !AskWorkListFile(QStringLiteral("ワークリストの保存"), /*load=*/false)) {
    return;
  }
  if (!SaveWorkList(*Work, OpenDialog1.FileName.toStdString())) {
    ShowFailureMessage();
    return;
  }
  StatusBar1->SetPanelText(4, OpenDialog1.FileName);
}

void TAnaFrame::ToolButton15Click() {
  // Opens the settings dialog alone; its result is not used here.
  if (AnaPostForm != nullptr) {
    AnaPostForm->Execute(Work);
  }
}

void TAnaFrame::PlotOutButtonClick() {
  // The settings must be confirmed first; cancelling them writes nothing.
  if (Work == nullptr || AnaPostForm == nullptr || AnaPostForm->Execute(Work) != mrOk) {
    return;
  }
  // Replacing an existing program needs a Yes; a file that does not exist yet is written without
  // asking.
  if (FileExists(Work->Post.FileName) &&
      MessageDlg(QStringLiteral("Update File?"), mtConfirmation, {mbYes, mbNo}) != mrYes) {
    return;
  }
  std::string error;
  // On failure, WriteHoleProgram's reason is passed to the failure box.
  if (!WriteHoleProgram(*Work, &error)) {
    ShowFailureMessage(error);
  }
}
