/*
 * A table of text cells with fixed rows and columns and event handlers, built on QTableWidget.
 * Whenever the row, column or fixed counts change, UpdateItems gives every cell an item, so Cells
 * and SetCell find one; cells that IsFixed accepts are not editable. Setting the text of such a
 * cell widens its column to fit. Clicks, double clicks and mouse presses go to the handlers, and
 * OnExit fires when focus moves from the grid or its editors to another widget in the same window.
 */
#include "platform_ui/string_grid.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>

TStringGrid::TStringGrid(QWidget* parent) : QTableWidget(parent) {
  // Focus changes are watched for the whole application, because focus can leave from an open cell
  // editor rather than from the grid itself.
  connect(qApp, &QApplication::focusChanged, this,
          [this](QWidget* old, QWidget* now) { FocusChanged(old, now); });
  horizontalHeader()->hide();
  verticalHeader()->hide();
  setSelectionMode(QAbstractItemView::SingleSelection);
  connect(this, &QTableWidget::cellClicked, this, [this] {
    if (OnClick) {
      OnClick(this);
    }
  });
  connect(this, &QTableWidget::cellDoubleClicked, this, [this] {
    if (OnDblClick) {
      OnDblClick(this);
    }
  });
}

QString TStringGrid::Cells(int col, int row) const {
  // item takes the row first, while this grid's own methods take the column first.
  const QTableWidgetItem* cell = item(row, col);
  return cell != nullptr ? cell->text() : QString();
}

void TStringGrid::SetCell(int col, int row, const QString& text) {
  if (QTableWidgetItem* cell = item(row, col)) {
    cell->setText(text);
    if (IsFixed(col, row)) {
      FitColumnTo(col, row);
    }
  }
}

void TStringGrid::FitColumnTo(int col, int row) {
  // One pixel is added when grid lines are drawn.
  const int width = sizeHintForIndex(model()->index(row, col)).width() + (showGrid() ? 1 : 0);
  // A column is only ever widened here, never narrowed.
  if (columnWidth(col) < width) {
    setColumnWidth(col, width);
  }
}

void TStringGrid::SetRowCount(int rows) {
  setRowCount(rows);
  UpdateItems();
}

void TStringGrid::SetColCount(int cols) {
  setColumnCount(cols);
  UpdateItems();
}

void TStringGrid::SetFixedRows(int rows) {
  FixedRowCount = rows;
  UpdateItems();
}

void TStringGrid::SetFixedCols(int cols) {
  FixedColCount = cols;
  UpdateItems();
}

void TStringGrid::UpdateItems() {
  for (int row = 0; row < rowCount(); ++row) {
    for (int col = 0; col < columnCount(); ++col) {
      QTableWidgetItem* cell = item(row, col);
      if (cell == nullptr) {
        cell = new QTableWidgetItem;
        setItem(row, col, cell);
      }
      Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
      if (!IsFixed(col, row)) {
        flags |= Qt::ItemIsEditable;
      }
      cell->setFlags(flags);
    }
  }
}

void TStringGrid::mousePressEvent(QMouseEvent* event) {
  // The base class handles the press first, so the selection is already updated when OnMouseDown
  // runs.
  QTableWidget::mousePressEvent(event);
  TMouseButton button;
  if (OnMouseDown && MouseButtonOf(event->button(), button)) {
    const QPoint at = event->position().toPoint();
    OnMouseDown(this, button, ShiftStateOf(event->buttons(), event->modifiers()), at.x(), at.y());
  }
}

void TStringGrid::CommitEdit() {
  // Writes an open editor's text into its cell and closes the editor, so a value typed but not yet
  // confirmed can be read from the cell.
  if (state() != QAbstractItemView::EditingState) {
    return;
  }
  if (QWidget* editor = indexWidget(currentIndex())) {
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
  }
}

bool TStringGrid::Holds(const QWidget* widget) const {
  return widget == this || isAncestorOf(widget);
}

void TStringGrid::FocusChanged(QWidget* old, QWidget* now) {
  // now is null when focus leaves the application, and a widget in another window does not count,
  // so neither raises OnExit.
  if (OnExit && old != nullptr && Holds(old) && now != nullptr && !Holds(now) &&
      now->window() == window()) {
    OnExit(this);
  }
}
