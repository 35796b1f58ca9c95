// Answers the Qt dialogs that the code under test opens, as a user at the screen would.
#pragma once

#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <deque>

// While it lives, each Qt file dialog that opens gets the next queued name typed into its file
// name field, followed by Enter; with no name queued it is cancelled. A message box
// is noted and closed with the next queued button, or with its default button when none is
// queued. A file dialog that is still open after its name was accepted refused the name: it is
// cancelled.
class DialogUser {
 public:
  DialogUser();

  void TypeFileName(const QString& name);
  void PressInMessage(QMessageBox::StandardButton button);

  // The texts of the message boxes closed so far, in order.
  QStringList Messages;
  // The titles of the file dialogs seen so far, in order.
  QStringList FileDialogs;

 private:
  void Answer();
  void AnswerFileDialog(QFileDialog& dialog);

  QTimer Poll;
  std::deque<QString> Names;
  std::deque<QMessageBox::StandardButton> Buttons;
  // The dialog whose name is about to be typed, and the last one whose name was typed.
  QPointer<QFileDialog> Typing;
  QPointer<QFileDialog> Answered;
};
