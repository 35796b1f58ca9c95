// TStrokTextForm ("線文字"): the stroke-text dialog. It keeps one text record, has the path tab
// preview it on every change, and commits or drops the preview; it stays on top and does not
// block the main window.
#pragma once

#include <QDialog>
#include <functional>

#include "document/entities.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TStrokTextForm : public QDialog {
 public:
  explicit TStrokTextForm(QWidget* owner = nullptr);

  // Shows the record and labels the position edits with the axis letters; previews the text.
  void FormShow();
  // Reads the controls into the record (x and y divided by the display factors); false, with
  // the record unchanged, when a number field holds no number (shown when report is set).
  bool ReadDialog(bool report = false);
  // Every edit's change and the check box: previews the record when the text is not empty and
  // the fields read.
  void LabeledEdit1Change();
  // OK: commits the preview when the fields read; the dialog stays open for further texts.
  void BitBtn1Click();
  // Cancel: drops the preview and closes the dialog.
  void BitBtn2Click();
  // Puts the point, in display units, into the position edits and previews.
  void SetPosition(const LPoint& point);

  // The path tab's services, reached through the main window.
  std::function<void(MText&)> PreviewStrokeText;
  std::function<void()> CommitStrokeText;
  std::function<void()> CancelStrokeText;

  // The text to engrave; lives as long as the form, so the last values are shown again.
  MText Record;

  QLineEdit* LabeledEdit1;
  QLineEdit* LabeledEdit2;
  QLineEdit* LabeledEdit3;
  QCheckBox* CheckBox1;
  QLabel* LabeledEdit4Label;
  QLineEdit* LabeledEdit4;
  QLabel* LabeledEdit5Label;
  QLineEdit* LabeledEdit5;
  QLineEdit* LabeledEdit6;
  QPushButton* BitBtn1;
  QPushButton* BitBtn2;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // Sets an edit's text without running the change handler.
  static void Fill(QLineEdit* edit, const QString& text);
};

// The dialog created at start-up.
extern TStrokTextForm* StrokTextForm;
