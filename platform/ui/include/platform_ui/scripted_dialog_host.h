// A dialog host for tests: it records every request and answers from queues.
#pragma once

#include <QString>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "platform_ui/dialog_host.h"

struct TFileDialogRecord {
  bool Save = false;
  QString Title;
  QString Filter;
  QString InitialDir;
  QString DefaultExt;
  QString FileName;
  bool FileMustExist = false;
};

class TScriptedDialogHost : public TDialogHost {
 public:
  // Answers in order; a message with no queued answer gets its default button, a file dialog
  // with none is cancelled, a modal form with none is closed with mrCancel.
  void AnswerMessage(int modalResult);
  void AnswerFile(const QString& fileName);
  void CancelFile();
  // The action runs while the form is "shown" and returns its modal result.
  void AnswerModal(std::function<int(QDialog&)> action);

  std::vector<TMessageRequest> Messages;
  std::vector<TFileDialogRecord> FileDialogs;
  // Captions of the forms shown modally.
  std::vector<QString> ModalForms;

  int ShowMessage(const TMessageRequest& request) override;
  bool ExecuteFileDialog(TFileDialog& dialog) override;
  int ShowModal(QDialog& form) override;

 private:
  std::deque<int> MessageAnswers;
  std::deque<std::optional<QString>> FileAnswers;
  std::deque<std::function<int(QDialog&)>> ModalAnswers;
};
