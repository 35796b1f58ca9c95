/*
 * Works out where widgets go when they are laid out in rows that wrap at a given width.
 * ArrangeInRows gives a cell to each item that takes place, left to right, and starts a new row
 * when the next item would pass the width. All cells of a row share the height of the row's
 * tallest item. RowsHeight, OneRowSize and WidestMinimum give the sizes a container needs: the
 * height of the arranged rows, the size with every item in one row, and the widest minimum width.
 */
#include "platform_ui/row_arrangement.h"

#include <algorithm>

namespace {

// Shown, or shown as soon as its parent is.
bool TakesPlace(const QWidget* item) {
  return item->isVisibleTo(item->parentWidget());
}

// The width it wants, within the width it allows.
int PreferredWidth(const QWidget& item) {
  return std::clamp(item.sizeHint().width(), item.minimumWidth(), item.maximumWidth());
}

}  // namespace

int HeightAtWidth(const QWidget& item, int width) {
  // heightForWidth may give -1, meaning no answer; the size hint's height is used then, and a
  // negative result becomes 0.
  const int height = item.hasHeightForWidth() ? item.heightForWidth(width) : -1;
  return std::max(height >= 0 ? height : item.sizeHint().height(), 0);
}

std::vector<RowCell> ArrangeInRows(const std::vector<QWidget*>& items, int width, int spacing) {
  // A width of zero or less is taken as 1.
  width = std::max(width, 1);
  std::vector<RowCell> cells;
  size_t rowStart = 0;
  int x = 0;
  int y = 0;
  int rowHeight = 0;
  // Every cell of the finished row gets the row's height.
  const auto closeRow = [&] {
    for (size_t i = rowStart; i < cells.size(); ++i) {
      cells[i].Cell.setHeight(rowHeight);
    }
    rowStart = cells.size();
  };
  for (QWidget* item : items) {
    if (!TakesPlace(item)) {
      continue;
    }
    // An item wider than the whole width is narrowed to that width, and so gets a row of its own.
    const int itemWidth = std::min(PreferredWidth(*item), width);
    // The first item of a row never wraps. With width 100 and spacing 4, items 60 and 50 wide go
    // to x 0, and then, since 64 + 50 > 100, to x 0 of the next row.
    if (x > 0 && x + itemWidth > width) {
      closeRow();
      x = 0;
      y += rowHeight + spacing;
      rowHeight = 0;
    }
    cells.push_back({item, QRect(x, y, itemWidth, 0)});
    x += itemWidth + spacing;
    rowHeight = std::max(rowHeight, HeightAtWidth(*item, itemWidth));
  }
  closeRow();
  return cells;
}

int RowsHeight(const std::vector<RowCell>& cells) {
  // The last cell lies in the bottom row, whose cells share one height, so its bottom() plus one
  // is the total height.
  return cells.empty() ? 0 : cells.back().Cell.bottom() + 1;
}

QSize OneRowSize(const std::vector<QWidget*>& items, int spacing) {
  int width = 0;
  int height = 0;
  int count = 0;
  for (const QWidget* item : items) {
    if (TakesPlace(item)) {
      width += (count++ > 0 ? spacing : 0) + PreferredWidth(*item);
      height = std::max(height, item->sizeHint().height());
    }
  }
  return {width, height};
}

int WidestMinimum(const std::vector<QWidget*>& items) {
  int width = 0;
  for (const QWidget* item : items) {
    if (TakesPlace(item)) {
      width = std::max(width, item->minimumSizeHint().width());
    }
  }
  return width;
}
