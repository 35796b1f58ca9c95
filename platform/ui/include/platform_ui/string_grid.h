// A string grid: cells by column and row, fixed rows and columns that are not editable, the
// selected cell, and the click, double-click, mouse-down and exit events. A column widens to
// show the whole text of its fixed cells (the headers). The grid is exited when the keyboard
// focus goes from it (or the cell being edited) to another control of its window; a message
// box, another window or the window's closing is no exit.
#pragma once

#include <QTableWidget>

#include "platform_ui/events.h"

class TStringGrid : public QTableWidget {
 public:
  explicit TStringGrid(QWidget* parent = nullptr);

  // Text of a cell; empty outside the grid.
  QString Cells(int col, int row) const;
  // Sets a cell's text; nothing outside the grid. A fixed cell widens its column to fit.
  void SetCell(int col, int row, const QString& text);

  int RowCount() const { return rowCount(); }
  void SetRowCount(int rows);
  int ColCount() const { return columnCount(); }
  void SetColCount(int cols);
  int FixedRows() const { return FixedRowCount; }
  void SetFixedRows(int rows);
  int FixedCols() const { return FixedColCount; }
  void SetFixedCols(int cols);

  // The selected cell (the selection's left column and top row); -1 when none.
  int SelectionLeft() const { return currentColumn(); }
  int SelectionTop() const { return currentRow(); }
  void SetSelection(int col, int row) { setCurrentCell(row, col); }
  // Ends the edit of a cell in progress, storing the text typed into the cell.
  void CommitEdit();

  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  TNotifyEvent OnExit;
  TMouseEvent OnMouseDown;

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  // The keyboard focus moved from old to now.
  void FocusChanged(QWidget* old, QWidget* now);
  // The grid itself or its cell editor.
  bool Holds(const QWidget* widget) const;
  // Every cell gets an item whose flags follow the fixed rows and columns.
  void UpdateItems();
  bool IsFixed(int col, int row) const { return row < FixedRowCount || col < FixedColCount; }
  // Widens the column, when it is narrower, to show the cell's whole text.
  void FitColumnTo(int col, int row);

  int FixedRowCount = 1;
  int FixedColCount = 1;
};
