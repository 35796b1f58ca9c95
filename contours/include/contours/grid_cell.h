// The cell of a grid a coordinate falls in, for the grids that file elements under cells.
#pragma once

// The cell that v (counted in cells from the grid's first) falls in, 0 to n - 1; clamped before it
// becomes an int, which a value far outside the grid (or no number) would overflow.
inline int CellIndex(double v, int n) {
  if (!(v > 0)) {
    return 0;
  }
  return v < n - 1 ? static_cast<int>(v) : n - 1;
}
