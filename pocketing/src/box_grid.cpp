// A uniform grid of cells over boxes.
#include "box_grid.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace pocketing {

namespace {

// How many cells of about side fit along length, 1..most; clamped before the conversion so that
// a nearly flat area cannot overflow it.
int CellsAlong(double length, double side, int most) {
  return static_cast<int>(std::clamp(std::ceil(length / side), 1.0, static_cast<double>(most)));
}

}  // namespace

BoxGrid::BoxGrid(const std::vector<Box>& boxes, double margin)
    : Count(static_cast<int>(boxes.size())), Margin(margin) {
  Met.Reset(boxes.size());
  if (boxes.empty()) {
    return;
  }
  Bounds = boxes[0];
  for (const Box& b : boxes) {
    Bounds.Include(b);
  }
  // Grown by the margin, so every grown box lies within the grid's bounds.
  Bounds = {Bounds.Left - margin, Bounds.Right + margin, Bounds.Bottom - margin,
            Bounds.Top + margin};
  // Non-finite bounds leave Whole true, and Near then returns every index.
  if (!std::isfinite(Bounds.Left) || !std::isfinite(Bounds.Right) ||
      !std::isfinite(Bounds.Bottom) || !std::isfinite(Bounds.Top)) {
    return;
  }
  Whole = false;
  // About one box to a cell, in cells as near square as the bounds allow.
  const double width = Bounds.Right - Bounds.Left;
  const double height = Bounds.Top - Bounds.Bottom;
  // Square cells of this side give about Count cells: bounds 100 by 25 with 4 boxes give side 25,
  // so 4 columns and 1 row.
  const double side = std::sqrt(width * height / Count);
  // Where the bounds are flat in either direction, side is 0 and the grid is a single cell.
  Columns = side > 0 ? CellsAlong(width, side, Count) : 1;
  Rows = side > 0 ? CellsAlong(height, side, Count) : 1;
  // A zero extent keeps the cell size at 1, so that Column and Row never divide by zero.
  Width = width > 0 ? width / Columns : 1;
  Height = height > 0 ? height / Rows : 1;
  Cells.resize(static_cast<size_t>(Columns) * Rows);
  for (int i = 0; i < Count; ++i) {
    const Box& b = boxes[i];
    // Each box is filed under every cell its margin-grown box covers, so one index may sit in
    // several cells.
    const int column1 = Column(b.Right + margin);
    const int row1 = Row(b.Top + margin);
    for (int row = Row(b.Bottom - margin); row <= row1; ++row) {
      for (int column = Column(b.Left - margin); column <= column1; ++column) {
        Cells[static_cast<size_t>(row) * Columns + column].push_back(i);
      }
    }
  }
}

int BoxGrid::Column(double x) const {
  return CellIndex((x - Bounds.Left) / Width, Columns);
}

int BoxGrid::Row(double y) const {
  return CellIndex((y - Bounds.Bottom) / Height, Rows);
}

void BoxGrid::Collect(int row, int column0, int column1, std::vector<int>& found) const {
  for (int column = column0; column <= column1; ++column) {
    for (const int i : Cells[static_cast<size_t>(row) * Columns + column]) {
      if (Met.First(i)) {
        found.push_back(i);
      }
    }
  }
}

void BoxGrid::Near(const Curve& c, std::vector<int>& found) const {
  found.clear();
  // A curve with non-finite bounds is treated as near every box, as with a whole grid.
  const Box box = BoundsOf(c);
  if (Whole || !std::isfinite(box.Left) || !std::isfinite(box.Right) ||
      !std::isfinite(box.Bottom) || !std::isfinite(box.Top)) {
    found.resize(Count);
    std::iota(found.begin(), found.end(), 0);
    return;
  }
  // Starts a new query, so that a box filed under several scanned cells is added to found only
  // once.
  Met.NextQuery();
  const int row0 = Row(box.Bottom - Margin);
  const int row1 = Row(box.Top + Margin);
  const double dy = c.End.y - c.Start.y;
  for (int row = row0; row <= row1; ++row) {
    double left = box.Left;
    double right = box.Right;
    // For a sloped line, only the x-span of the line within each margin-grown row is scanned; arcs
    // and horizontal lines scan their whole box width. From (0,0) to (10,10), a row over y 4 to 6
    // with margin 0 gives ta 0.4 and tb 0.6, so x runs 4 to 6.
    if (!c.Arc && dy != 0) {
      // The part of the line within the row, its ends' positions kept within the line.
      const double low = Bounds.Bottom + row * Height - Margin;
      const double high = low + Height + 2 * Margin;
      const double ta = std::clamp((low - c.Start.y) / dy, 0.0, 1.0);
      const double tb = std::clamp((high - c.Start.y) / dy, 0.0, 1.0);
      const double xa = c.Start.x + ta * (c.End.x - c.Start.x);
      const double xb = c.Start.x + tb * (c.End.x - c.Start.x);
      left = std::min(xa, xb);
      right = std::max(xa, xb);
    }
    Collect(row, Column(left - Margin), Column(right + Margin), found);
  }
}

}  // namespace pocketing
