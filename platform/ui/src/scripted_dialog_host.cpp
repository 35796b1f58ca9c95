/*
 * A dialog host for tests that shows nothing: it records each request and answers from queues
 * filled beforehand, in order. Each Answer call or CancelFile appends to a queue, and each Show or
 * Execute call records its request and takes the front answer. When its queue is empty, a message
 * gets its DefaultResult, a file dialog is cancelled and a modal form gets mrCancel.
 */
#include "platform_ui/scripted_dialog_host.h"

#include <QDialog>

#include "platform_ui/file_dialog.h"

void TScriptedDialogHost::AnswerMessage(int modalResult) {
  MessageAnswers.push_back(modalResult);
}

void TScriptedDialogHost::AnswerFile(const QString& fileName) {
  FileAnswers.push_back(fileName);
}

void TScriptedDialogHost::CancelFile() {
  // An empty answer makes the next file dialog report cancellation.
  FileAnswers.push_back(std::nullopt);
}

void TScriptedDialogHost::AnswerModal(std::function<int(QDialog&)> action) {
  ModalAnswers.push_back(std::move(action));
}

int TScriptedDialogHost::ShowMessage(const TMessageRequest& request) {
  Messages.push_back(request);
  if (MessageAnswers.empty()) {
    return request.DefaultResult;
  }
  const int answer = MessageAnswers.front();
  MessageAnswers.pop_front();
  return answer;
}

bool TScriptedDialogHost::ExecuteFileDialog(TFileDialog& dialog) {
  FileDialogs.push_back({dialog.IsSave(), dialog.Title, dialog.Filter, dialog.InitialDir,
                         dialog.DefaultExt, dialog.FileName, dialog.FileMustExist});
  if (FileAnswers.empty()) {
    return false;
  }
  const std::optional<QString> answer = FileAnswers.front();
  FileAnswers.pop_front();
  if (!answer) {
    return false;
  }
  dialog.FileName = *answer;
  return true;
}

int TScriptedDialogHost::ShowModal(QDialog& form) {
  // Only the form's window title is recorded.
  ModalForms.push_back(form.windowTitle());
  if (ModalAnswers.empty()) {
    return mrCancel;
  }
  // The action receives the form itself, so it can fill in fields before its result is returned.
  const std::function<int(QDialog&)> action = std::move(ModalAnswers.front());
  ModalAnswers.pop_front();
  return action(form);
}
