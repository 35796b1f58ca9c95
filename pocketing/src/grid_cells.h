// What the grids that file elements under cells share.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "contours/grid_cell.h"

namespace pocketing {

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
