// Which of many boxes a curve can come near, found through a grid of cells.
#pragma once

#include <vector>

#include "curve_math.h"
#include "grid_cells.h"

namespace pocketing {

class BoxGrid {
 public:
  // Files each box, grown by margin on every side, under the cells it covers.
  BoxGrid(const std::vector<Box>& boxes, double margin);

  // Replaces found by the boxes (their indices, each once) that may hold a point of the curve: a
  // superset of those whose grown box holds one. Not for use from two threads at once.
  void Near(const Curve& c, std::vector<int>& found) const;

 private:
  int Column(double x) const;
  int Row(double y) const;
  // Adds the boxes filed under cells column0..column1 of row.
  void Collect(int row, int column0, int column1, std::vector<int>& found) const;

  int Count = 0;
  double Margin = 0;
  // No grid where the boxes' coordinates are not all finite: every box is near, as for a curve
  // whose coordinates are not.
  bool Whole = true;
  Box Bounds;
  int Columns = 1;
  int Rows = 1;
  double Width = 1;
  double Height = 1;
  std::vector<std::vector<int>> Cells;
  mutable MetOnce Met;  // so that a box filed under several cells is found once
};

}  // namespace pocketing
