// Widgets laid left to right in rows of a given width: a widget that does not fit after the
// others of its row starts a new row, and one wider than the whole width gets the width. Used by
// the bars that wrap their contents instead of hiding what does not fit.
#pragma once

#include <QRect>
#include <QSize>
#include <QWidget>
#include <vector>

// The place of one widget: its x and width, and the top and height of its row.
struct RowCell {
  QWidget* Item;
  QRect Cell;
};

// The cells of the widgets that are not hidden, in their order, with spacing between the
// widgets of a row and between rows.
std::vector<RowCell> ArrangeInRows(const std::vector<QWidget*>& items, int width, int spacing);

// The height the cells take.
int RowsHeight(const std::vector<RowCell>& cells);

// The height a widget wants at a width (its height for that width where it wraps).
int HeightAtWidth(const QWidget& item, int width);

// The size of all widgets that are not hidden in one row.
QSize OneRowSize(const std::vector<QWidget*>& items, int spacing);

// The width of the widest widget that is not hidden, at its minimum size.
int WidestMinimum(const std::vector<QWidget*>& items);
