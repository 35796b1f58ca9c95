/*
 * Shows message boxes, file dialogs and modal forms with Qt widgets. ShowMessage builds a
 * QMessageBox with one button for each requested TMsgDlgBtn, in kMsgDlgButtonOrder order, and maps
 * the clicked button back to its modal result. ExecuteFileDialog copies a TFileDialog's settings
 * into a QFileDialog and, on acceptance, writes back the chosen file name and the one-based filter
 * index. ShowModal runs a QDialog and reports its rejection as mrCancel.
 */
#include "qt_dialog_host.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <utility>
#include <vector>

#include "platform_ui/file_dialog.h"

namespace {

QMessageBox::Icon IconOf(TMsgDlgType type) {
  switch (type) {
    case mtWarning:
      return QMessageBox::Warning;
    case mtError:
      return QMessageBox::Critical;
    case mtInformation:
      return QMessageBox::Information;
    case mtConfirmation:
      return QMessageBox::Question;
    default:
      // Any type without a case here gets a box with no icon.
      return QMessageBox::NoIcon;
  }
}

QAbstractButton* AddButton(QMessageBox& box, TMsgDlgBtn button) {
  switch (button) {
    case mbYes:
      return box.addButton(QMessageBox::Yes);
    case mbNo:
      return box.addButton(QMessageBox::No);
    case mbOK:
      return box.addButton(QMessageBox::Ok);
    case mbCancel:
      return box.addButton(QMessageBox::Cancel);
    case mbAbort:
      return box.addButton(QMessageBox::Abort);
    case mbRetry:
      return box.addButton(QMessageBox::Retry);
    case mbIgnore:
      return box.addButton(QMessageBox::Ignore);
    case mbAll:
      // Qt has no standard All button, so a custom one is added with the Yes role.
      return box.addButton(QStringLiteral("All"), QMessageBox::YesRole);
    case mbNoToAll:
      return box.addButton(QMessageBox::NoToAll);
    case mbYesToAll:
      return box.addButton(QMessageBox::YesToAll);
    case mbHelp:
      return box.addButton(QMessageBox::Help);
  }
  // A value outside the cases adds no button and gives nullptr.
  return nullptr;
}

}  // namespace

int TQtDialogHost::ShowMessage(const TMessageRequest& request) {
  // The active window is the parent, so the box is modal over it.
  QMessageBox box(IconOf(request.Type), request.Caption, request.Text, QMessageBox::NoButton,
                  QApplication::activeWindow());
  std::vector<std::pair<QAbstractButton*, int>> results;
  for (TMsgDlgBtn button : kMsgDlgButtonOrder) {
    if (!request.Buttons.Contains(button)) {
      continue;
    }
    QAbstractButton* added = AddButton(box, button);
    const int result = ModalResultOf(button);
    results.emplace_back(added, result);
    // The button whose result equals DefaultResult becomes the default; qobject_cast gives null if
    // that button is not a QPushButton.
    if (result == request.DefaultResult) {
      box.setDefaultButton(qobject_cast<QPushButton*>(added));
    }
  }
  box.exec();
  // The pairs map the clicked button back to its modal result; if no recorded button matches, the
  // result is mrCancel.
  for (const auto& [button, result] : results) {
    if (button == box.clickedButton()) {
      return result;
    }
  }
  return mrCancel;
}

bool TQtDialogHost::ExecuteFileDialog(TFileDialog& dialog) {
  QFileDialog qtDialog(QApplication::activeWindow(), dialog.Title, dialog.InitialDir);
  // Qt's own dialog on every desktop: a native open dialog would refuse a name typed for a
  // file that is yet to be written.
  qtDialog.setOption(QFileDialog::DontUseNativeDialog);
  qtDialog.setAcceptMode(dialog.IsSave() ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // Only an open dialog with FileMustExist insists on an existing file; a save dialog always
  // accepts new names.
  qtDialog.setFileMode(!dialog.IsSave() && dialog.FileMustExist ? QFileDialog::ExistingFile
                                                                : QFileDialog::AnyFile);
  // The dialog's caller asks before a file is replaced, whatever the host.
  qtDialog.setOption(QFileDialog::DontConfirmOverwrite);
  const QStringList filters = QtNameFilters(dialog.Filter);
  if (!filters.isEmpty()) {
    qtDialog.setNameFilters(filters);
    // FilterIndex is one-based: 2 selects filters[1]. An index outside 1 to the filter count
    // leaves Qt's own choice of filter.
    if (dialog.FilterIndex >= 1 && dialog.FilterIndex <= filters.size()) {
      qtDialog.selectNameFilter(filters[dialog.FilterIndex - 1]);
    }
  }
  if (!dialog.DefaultExt.isEmpty()) {
    qtDialog.setDefaultSuffix(dialog.DefaultExt);
  }
  if (!dialog.FileName.isEmpty()) {
    qtDialog.selectFile(dialog.FileName);
  }
  // A cancelled dialog, or one accepted with no file, leaves FileName and FilterIndex as they
  // were.
  if (qtDialog.exec() != QDialog::Accepted || qtDialog.selectedFiles().isEmpty()) {
    return false;
  }
  dialog.FileName = qtDialog.selectedFiles().first();
  // The chosen filter is written back one-based only when it is found in the list.
  const qsizetype filter = filters.indexOf(qtDialog.selectedNameFilter());
  if (filter >= 0) {
    dialog.FilterIndex = int(filter) + 1;
  }
  return true;
}

int TQtDialogHost::ShowModal(QDialog& form) {
  const int result = form.exec();
  // Rejected, which is 0, becomes mrCancel; any other code, such as a value given to done(),
  // passes through unchanged.
  return result == QDialog::Rejected ? mrCancel : result;
}
