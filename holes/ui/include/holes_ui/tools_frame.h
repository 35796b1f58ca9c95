// TToolsFrame: the tool-list tab. It edits the machinings of the hole job (names, sub-program
// numbers, check marks) and the tool steps of the selected machining in a grid, and loads and
// saves tool lists (".tools") and machining files (".anas").
#pragma once

#include <QWidget>
#include <functional>
#include <string>

#include "holes/hole_records.h"
#include "platform_ui/file_dialog.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QToolButton;
class TCheckListBox;
class TMacroCallForm;
class TStatusBar;
class TStringGrid;

class TToolsFrame : public QWidget {
 public:
  // Picks a fixed-cycle line from the list file for a dialog placed at the screen position;
  // true with the line when the pick was confirmed.
  using FixedCyclePicker =
      std::function<bool(const QPoint& at, const std::string& listPath, std::string& line)>;

  explicit TToolsFrame(QWidget* owner = nullptr);

  // Binds the job (borrowed, never freed), resets the grid and loads "default.tools" from the
  // current folder or from beside the macro list.
  void InitFromData(WORK* work);
  // The page was entered: the lists are rebuilt from the job, which may have been replaced
  // elsewhere (a work list loaded on the hole tab).
  void EnterPage();
  // Takes the check marks over into the machinings, sets the steps' Merge and reports tool
  // numbers used with different names in checked machinings; false after such a report.
  bool CheckToolList();

  void RefreshAll();
  // Rebuilds the machining list with its check marks from Checked, keeping the selection.
  void FillMachiningList();
  // Shows the selected machining's steps.
  void FillToolGrid();
  // The selected machining, -1 when none.
  int SelectedHole() const;

  void ToolButton4Click();
  void ToolButton5Click();
  void AnaListUpButtonClick();
  void AnaListDownClick();
  void ListBox1Click();
  void ListBox1ClickCheck();
  void Edit1Exit();
  void Edit2Exit();
  void ToolButton14Click();
  void ToolButton15Click();
  void ToolListUpButtonClick();
  void ToolListDownButtonClick();
  // Commits the grid (a cell being edited included) into the machining it shows. A number cell
  // whose text is no number stops it: the rows before are stored, a message names the cell's row
  // and column, the cell takes the focus, and the result is false. The commands that commit
  // first stop there too.
  bool StringGrid1Exit();
  // A click on the grid commits it as its exit does, but quietly: a cell whose text is no number
  // is told when the grid is left or a command needs its rows, so that it can be clicked on and
  // mended.
  void StringGrid1Click();
  void StringGrid1DblClick();
  void StringGrid1MouseDown(bool rightButton);
  void ToolListLoadButtonClick();
  void ToolListSaveButtonClick();
  void AnaListLoadButtonClick();
  void AnaListSaveButtonClick();

  WORK* Work = nullptr;
  // The macro-call dialog of the cycle cells; none: the double click does nothing.
  TMacroCallForm* MacroCallForm = nullptr;
  // The fixed-cycle pick of the cycle cells; none: the right-button pick does nothing.
  FixedCyclePicker PickFixedCycle;

  QToolButton* ToolListLoadButton;
  QToolButton* ToolListSaveButton;
  QLabel* Label3;
  QToolButton* ToolButton4;
  QToolButton* ToolButton5;
  QToolButton* AnaListUpButton;
  QToolButton* AnaListDown;
  TCheckListBox* ListBox1;
  QToolButton* AnaListLoadButton;
  QToolButton* AnaListSaveButton;
  QToolButton* ToolButton14;
  QToolButton* ToolButton15;
  QToolButton* ToolListUpButton;
  QToolButton* ToolListDownButton;
  QLineEdit* Edit2;  // name
  QLineEdit* Edit1;  // sub-program number
  TStringGrid* StringGrid1;
  QListWidget* ListBox2;  // used tools, sorted
  TStatusBar* StatusBar1;
  TOpenDialog OpenDialog1;

 private:
  void BuildControls();
  void ConnectHandlers();
  void WriteHeaders();
  // Empties row 1 and shows "工具がありません" in the cycle column.
  void ShowNoStepRow();
  void FillStepRow(int row, const TTOOLAT& step);
  // Reads a grid row into the step; the first column whose text is no number, else 0.
  int ReadStepRow(int row, TTOOLAT& step) const;
  // A cell of the grid; column 0 for none.
  struct GridCell {
    int Column = 0;
    int Row = 0;
  };
  // Commits the grid (a cell being edited included) into the machining it shows, up to the first
  // number cell whose text is no number, which it returns.
  GridCell CommitGrid();
  // The message naming the cell that holds no number; the cell takes the focus.
  void ShowBadCell(int column, int row);
  // The selected step's index when a machining is selected and the grid's selected row holds
  // one of its steps; -1 otherwise.
  int SelectedStep() const;
  void SwapHoles(int a, int b);
  void SwapSteps(int a, int b);
  // Shows the file dialog with the title, filter, extension and name; false when cancelled.
  // A dialog that loads takes only a file that exists, one that saves a new name too.
  bool AskFile(const QString& title, const QString& filter, const QString& ext,
               const std::string& fileName, bool load);
  // Loads a tool list into the job; false (nothing changed) when the file is not one.
  bool LoadToolList(const std::string& path);

  // The machining whose steps the grid shows and their count then; -1 when none.
  int GridHole = -1;
  int GridSteps = 0;
};
