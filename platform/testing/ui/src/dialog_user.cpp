#include "test_support_ui/dialog_user.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

namespace {

// How often the open dialogs are looked at.
constexpr int kPollMilliseconds = 20;

}  // namespace

DialogUser::DialogUser() {
  QObject::connect(&Poll, &QTimer::timeout, [this] { Answer(); });
  Poll.start(kPollMilliseconds);
}

void DialogUser::TypeFileName(const QString& name) {
  Names.push_back(name);
}

void DialogUser::PressInMessage(QMessageBox::StandardButton button) {
  Buttons.push_back(button);
}

void DialogUser::Answer() {
  QWidget* modal = QApplication::activeModalWidget();
  if (auto* box = qobject_cast<QMessageBox*>(modal)) {
    Messages.append(box->text());
    QAbstractButton* pressed = box->defaultButton();
    if (!Buttons.empty()) {
      pressed = box->button(Buttons.front());
      Buttons.pop_front();
    }
    if (pressed != nullptr) {
      pressed->click();
    } else {
      box->reject();
    }
  } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
    AnswerFileDialog(*dialog);
  }
}

void DialogUser::AnswerFileDialog(QFileDialog& dialog) {
  if (Typing != nullptr) {
    return;
  }
  auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  if (Answered == &dialog || Names.empty() || field == nullptr) {
    dialog.reject();
    return;
  }
  FileDialogs.append(dialog.windowTitle());
  Typing = &dialog;
  const QString name = Names.front();
  Names.pop_front();
  // Typed from the event loop: a message the dialog answers with runs a loop of its own, in
  // which the poll must go on to close it.
  QTimer::singleShot(0, field, [this, field, name] {
    Answered = Typing;
    Typing = nullptr;
    field->clear();
    QTest::keyClicks(field, name);
    QTest::keyClick(field, Qt::Key_Return);
  });
}
