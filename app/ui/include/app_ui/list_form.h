// TListForm ("SerectLine"): picks one line of a text file, from a list or a drop-down.
#pragma once

#include <QDialog>
#include <cstdint>
#include <string>
#include <vector>

class QComboBox;
class QListWidget;

class TListForm : public QDialog {
 public:
  explicit TListForm(QWidget* owner = nullptr);

  // On entry the drop-down's text; after OK the picked line (CP932 bytes as in the file).
  std::string Line;
  // The text file whose lines are offered (a file-system path).
  std::string FileName;
  // 0 list mode, 1 drop-down mode.
  int32_t Mode = 0;

  QListWidget* ListBox1;
  QComboBox* ComboBox1;

  // Fills the control of the mode from the file; false, with the result cancel, when the file
  // is missing or cannot be read (a show then closes the dialog at once).
  bool FormShow();
  // The clicked list entry is the line; ends with OK.
  void ListBox1Click();
  // The chosen drop-down entry is the line; ends with OK.
  void ComboBox1Select();
  // Escape cancels; Enter takes the drop-down's text, typed or picked, and ends with OK.
  void ComboBox1KeyDown(int Key);
  // Escape cancels.
  void ListBox1KeyPress(char16_t Key);
  // Escape cancels; Enter takes the selected list entry (none: an empty line) and ends with OK.
  void FormKeyPress(char16_t Key);

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The file's lines, as the list and the drop-down offer them.
  std::vector<std::string> Lines;
  // The line of an entry; the typed text when it is no entry.
  std::string LineOf(int index, const QString& text) const;
};

// The dialog created at start-up.
extern TListForm* ListForm;
