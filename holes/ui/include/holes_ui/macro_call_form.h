// TMacroCallForm: picks one of the custom macros described beside the macro list file and
// offers its cycle template in CodeEdit.
#pragma once

#include <QDialog>
#include <array>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TMacroCallForm : public QDialog {
 public:
  explicit TMacroCallForm(QWidget* owner = nullptr);

  // BuildLetterSlots, the macro list path from SysSetting, CodeEdit and Edit27 emptied, then
  // ReadMacroList.
  void FormShow();
  // FormShow, then the dialog modally through the dialog host; the modal result.
  int Execute();
  void ComboBox1Select();

  void BuildLetterSlots();
  // Fills the combo box with the first lines of the listed files that exist and loads the
  // first; nothing when the list file cannot be read.
  void ReadMacroList();
  // Shows the description of the selected entry. A picture that cannot be loaded leaves the
  // image empty; the other items still fill.
  void LoadMacro();

  std::string MacroListPath;
  std::string MacroFolder;
  // Lines of the macro list.
  std::vector<std::string> MacroFiles;

  QComboBox* ComboBox1;
  QLabel* Label28;  // title
  QLabel* Image1;   // picture, at its own size from the top-left corner
  QLabel* Label29;
  QLineEdit* Edit27;  // call number
  QLabel* Label27;
  QLineEdit* CodeEdit;  // cycle template
  // Slot k (0-based here) is Label(k+1) and Edit(k+1): 1 to 13 the left column, 14 to 26 the
  // right one.
  std::array<QLabel*, 26> LetterLabels{};
  std::array<QLineEdit*, 26> LetterEdits{};
  QPushButton* BitBtn1;
  QPushButton* BitBtn2;

 private:
  void BuildControls();
  void HideLetterSlots();

  // Description file of each combo entry.
  std::vector<std::string> EntryFiles;
  std::array<QLabel*, 26> SlotLabels{};
  std::array<QLineEdit*, 26> SlotEdits{};
};
