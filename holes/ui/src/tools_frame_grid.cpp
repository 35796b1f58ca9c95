// The tool-list tab's grid: showing the selected machining's steps, committing edits, the
// step commands and the cycle-cell pickers.
#include <QLineEdit>
#include <utility>

#include "holes_ui/macro_call_form.h"
#include "holes_ui/tools_frame.h"
#include "platform/paths.h"
#include "platform_ui/dialog_host.h"
#include "platform_ui/float_text.h"
#include "platform_ui/number_field.h"
#include "platform_ui/string_grid.h"
#include "platform_ui/text_convert.h"
#include "settings/setting.h"

namespace {

// Column 0 holds the row number, so the first field is column 1, and the diameter is column 11,
// after D.
enum Column { kName = 1, kT, kS, kCode, kZ, kR, kF, kQ, kP, kD, kDiameter };
// Double and right clicks on this column open the macro and cycle pickers.
constexpr int kCycleColumn = kCode;

// A number cell as it is converted: an empty cell gives 0.
TNumberField NumberCell(TNumberField field) {
  if (field.Text.isEmpty()) {
    field.Text = QStringLiteral("0");
  }
  return field;
}

}  // namespace

void TToolsFrame::WriteHeaders() {
  int column = kName;
  // Headers start at column 1; column 0 has no header.
  for (const char* header : {"名前", "T", "S", "加工ｺｰﾄﾞG", "Z", "R", "F", "Q", "P", "D", "直径"}) {
    StringGrid1->SetCell(column++, 0, QString::fromUtf8(header));
  }
}

void TToolsFrame::ShowNoStepRow() {
  // Clears row 1 up to kD and writes the no-tools text into the code column; FillStepRow
  // overwrites this row when there are steps.
  for (int column = 0; column <= kD; ++column) {
    StringGrid1->SetCell(column, 1, QString());
  }
  StringGrid1->SetCell(kCycleColumn, 1, QStringLiteral("工具がありません"));
}

// Shows the selected machining's steps, one per row from row 1. It records GridHole and GridSteps,
// which CommitGrid checks against the data before writing anything back.
void TToolsFrame::FillToolGrid() {
  WriteHeaders();
  ShowNoStepRow();
  const int index = SelectedHole();
  GridHole = index;
  // Zeroed before filling, so a fill that returns early leaves the grid marked as showing no
  // steps.
  GridSteps = 0;
  if (index < 0) {
    StringGrid1->SetRowCount(2);
    return;
  }
  const DRILLING& hole = Work->Holes.Items.Data[index].Drilling;
  const int n = hole.Steps.Count;
  Edit1->setText(QString::number(hole.CallNo));
  Edit2->setText(ToUnicode(hole.Name));
  // At least two rows are kept so that row 1 exists for the no-tools text. For example, three
  // steps give four rows and none give two.
  StringGrid1->SetRowCount(n >= 1 ? n + 1 : 2);
  if (n > 0) {
    StringGrid1->SetFixedRows(1);
  }
  for (int i = 0; i < n; ++i) {
    FillStepRow(i + 1, hole.Steps.Data[i]);
  }
  GridSteps = n;
}

void TToolsFrame::FillStepRow(int row, const TTOOLAT& step) {
  StringGrid1->SetCell(0, row, QString::number(row));
  StringGrid1->SetCell(kName, row, ToUnicode(step.Name));
  StringGrid1->SetCell(kT, row, QString::number(step.T));
  StringGrid1->SetCell(kS, row, QString::number(step.S));
  StringGrid1->SetCell(kCode, row, ToUnicode(step.Code));
  StringGrid1->SetCell(kZ, row, FloatToStr(step.Z));
  StringGrid1->SetCell(kR, row, FloatToStr(step.R));
  StringGrid1->SetCell(kF, row, FloatToStr(step.F));
  StringGrid1->SetCell(kQ, row, FloatToStr(step.Q));
  StringGrid1->SetCell(kP, row, QString::number(step.P));
  StringGrid1->SetCell(kD, row, QString::number(step.D));
  StringGrid1->SetCell(kDiameter, row, FloatToStr(step.Diameter));
}

// Writes the row's cells into step field by field. It returns the first column whose number fails
// to convert, or 0 when all of them convert. The step may already be partly written at that point,
// which is why CommitGrid passes a copy.
int TToolsFrame::ReadStepRow(int row, TTOOLAT& step) const {
  const auto cell = [this, row](int column) { return StringGrid1->Cells(column, row); };
  step.Name = FromUnicode(cell(kName));
  // An empty code cell is stored as "non".
  step.Code = cell(kCode).isEmpty() ? std::string("non") : FromUnicode(cell(kCode));
  // Each TNumberField pairs a cell's text with the member it fills. The list order decides which
  // bad cell is reported: with bad T and Z cells, T is reported, and D is checked after the
  // diameter.
  const std::pair<int, TNumberField> numbers[] = {
      {kT, {cell(kT), step.T}}, {kS, {cell(kS), step.S}},
      {kZ, {cell(kZ), step.Z}}, {kR, {cell(kR), step.R}},
      {kF, {cell(kF), step.F}}, {kQ, {cell(kQ), step.Q}},
      {kP, {cell(kP), step.P}}, {kDiameter, {cell(kDiameter), step.Diameter}},
      {kD, {cell(kD), step.D}}};
  for (const auto& [column, field] : numbers) {
    // Nothing is shown here; StringGrid1Exit reports the bad cell.
    if (!ReadNumberFields({NumberCell(field)}, /*report=*/false)) {
      return column;
    }
  }
  return 0;
}

// Closes the grid's open cell editor and writes every row back into the shown machining. It
// returns the first bad cell, or a cell with column 0 when all rows were written or nothing was
// written.
TToolsFrame::GridCell TToolsFrame::CommitGrid() {
  StringGrid1->CommitEdit();
  const int index = SelectedHole();
  // The grid may only be written into the machining it shows, as it showed it.
  if (index < 0 || index != GridHole) {
    return {};
  }
  MARRY<TTOOLAT>& steps = Work->Holes.Items.Data[index].Drilling.Steps;
  // A step count that changed since the fill means the rows no longer match the steps, so nothing
  // is written.
  if (steps.Count != GridSteps) {
    return {};
  }
  for (int i = 0; i < steps.Count; ++i) {
    // Each row is read into a copy and stored only when the whole row converts. Rows above a bad
    // row are already stored; the bad row and the rows below it are not.
    TTOOLAT step = steps.Data[i];
    if (const int column = ReadStepRow(i + 1, step)) {
      return {column, i + 1};
    }
    steps.Data[i] = step;
  }
  return {};
}

// Returns true when the grid was committed or there was nothing to commit. Otherwise it shows the
// bad cell and returns false, and the commands that call it first then stop before changing steps
// or machinings.
bool TToolsFrame::StringGrid1Exit() {
  const GridCell bad = CommitGrid();
  if (bad.Column == 0) {
    return true;
  }
  ShowBadCell(bad.Column, bad.Row);
  return false;
}

// A plain click commits without reporting; a bad cell is neither shown nor written.
void TToolsFrame::StringGrid1Click() {
  CommitGrid();
}

void TToolsFrame::ShowBadCell(int column, int row) {
  // The message names the row, the column header and the cell text; the cell is then selected and
  // focused for correction.
  MessageDlg(QStringLiteral("%1行目「%2」の「%3」は数ではありません")
                 .arg(row)
                 .arg(StringGrid1->Cells(column, 0), StringGrid1->Cells(column, row)),
             mtError, {mbOK});
  StringGrid1->SetSelection(column, row);
  StringGrid1->setFocus();
}

// Maps the top selected grid row to a step index of the shown machining, with row 1 as step 0. It
// returns -1 for the header row, for rows past the steps, or when the grid shows another
// machining.
int TToolsFrame::SelectedStep() const {
  const int index = SelectedHole();
  const int row = StringGrid1->SelectionTop();
  if (index < 0 || index != GridHole || row < 1) {
    return -1;
  }
  return row - 1 < Work->Holes.Items.Data[index].Drilling.Steps.Count ? row - 1 : -1;
}

void TToolsFrame::ToolButton14Click() {
  const int index = SelectedHole();
  if (index < 0) {
    MessageDlg(QStringLiteral("穴が選択されていません"), mtInformation, {mbOK});
    return;
  }
  if (!StringGrid1Exit()) {
    return;
  }
  // A blank step is added at the end, and the refill adds its row.
  Work->Holes.Items.Data[index].Drilling.Steps.Add(TTOOLAT());
  FillToolGrid();
}

void TToolsFrame::ToolButton15Click() {
  const int step = SelectedStep();
  if (step < 0) {
    return;
  }
  // The grid is not committed before deleting; the refill replaces every cell from the data.
  Work->Holes.Items.Data[SelectedHole()].Drilling.Steps.Delete(step);
  FillToolGrid();
}

void TToolsFrame::SwapSteps(int a, int b) {
  // Works on the selected machining; callers have already got a step from SelectedStep, which
  // requires a valid selection.
  MARRY<TTOOLAT>& steps = Work->Holes.Items.Data[SelectedHole()].Drilling.Steps;
  std::swap(steps.Data[a], steps.Data[b]);
}

void TToolsFrame::ToolListUpButtonClick() {
  const int step = SelectedStep();
  if (step < 1 || !StringGrid1Exit()) {
    return;
  }
  const int column = StringGrid1->SelectionLeft();
  SwapSteps(step, step - 1);
  FillToolGrid();
  // Step index step-1 sits in grid row step, so the selection follows the moved step; for example,
  // step 2 in row 3 moves to step 1 in row 2.
  StringGrid1->SetSelection(column, step);
}

void TToolsFrame::ToolListDownButtonClick() {
  const int step = SelectedStep();
  if (step < 0 || step + 1 >= GridSteps || !StringGrid1Exit()) {
    return;
  }
  const int column = StringGrid1->SelectionLeft();
  SwapSteps(step, step + 1);
  FillToolGrid();
  // The step moves to index step+1, which is grid row step+2.
  StringGrid1->SetSelection(column, step + 2);
}

void TToolsFrame::StringGrid1DblClick() {
  const int step = SelectedStep();
  // The macro dialog opens only on a step's code cell, only when the form exists and only when the
  // macro list file exists. After OK, the grid is committed and the dialog's code text replaces
  // the step's code.
  if (step < 0 || StringGrid1->SelectionLeft() != kCycleColumn || MacroCallForm == nullptr ||
      !FileExists(SysSetting.MacroListFilePath)) {
    return;
  }
  if (MacroCallForm->Execute() != mrOk || !StringGrid1Exit()) {
    return;
  }
  Work->Holes.Items.Data[SelectedHole()].Drilling.Steps.Data[step].Code =
      FromUnicode(MacroCallForm->CodeEdit->text());
  FillToolGrid();
}

void TToolsFrame::StringGrid1MouseDown(bool rightButton) {
  const int step = SelectedStep();
  if (step < 0 || StringGrid1->SelectionLeft() != kCycleColumn || !rightButton || !PickFixedCycle) {
    return;
  }
  // Adds up the widths of the columns before the code column and the heights of rows 0 to step.
  // This gives the top-left corner of the step's code cell in screen coordinates, counted from the
  // grid's origin without scrolling.
  QPoint at = StringGrid1->mapToGlobal(QPoint(0, 0));
  for (int column = 0; column < kCycleColumn; ++column) {
    at.rx() += StringGrid1->columnWidth(column);
  }
  for (int row = 0; row <= step; ++row) {
    at.ry() += StringGrid1->rowHeight(row);
  }
  const std::string& listPath = SysSetting.FixedCycleListFilePath;
  // The current code is passed in as the starting line. It is replaced only when the picker
  // returns true and the grid commits.
  std::string line = Work->Holes.Items.Data[SelectedHole()].Drilling.Steps.Data[step].Code;
  if (!FileExists(listPath) || !PickFixedCycle(at, listPath, line) || !StringGrid1Exit()) {
    return;
  }
  Work->Holes.Items.Data[SelectedHole()].Drilling.Steps.Data[step].Code = line;
  FillToolGrid();
}
