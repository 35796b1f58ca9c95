// What the grids that file elements under cells share.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace pocketing {

// The cell that v (counted in cells from the grid's first) falls in, 0 to n - 1; clamped before it
// becomes an int, which a value far outside the grid (or no number) would overflow.
inline int CellIndex(double v, int n) {
  if (!(v > 0)) {
    return 0;
  }
  return v < n - 1 ? static_cast<int>(v) : n - 1;
}

// Which items a query has met, so that an item filed under several cells is met once in it.
class MetOnce {
 public:
  // For items 0 to count - 1, none met.
  void Reset(size_t count) { MetIn.assign(count, 0); }
  // Starts a query that has met no item yet.
  void NextQuery() {
    if (++Query == 0) {
      std::fill(MetIn.begin(), MetIn.end(), 0);
      Query = 1;
    }
  }
  // Whether the query meets item i for the first time.
  bool First(int i) {
    if (MetIn[i] == Query) {
      return false;
    }
    MetIn[i] = Query;
    return true;
  }

 private:
  std::vector<unsigned> MetIn;  // the query in which each item was last met
  unsigned Query = 0;
};

}  // namespace pocketing
