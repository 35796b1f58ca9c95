// Pairs of boxes that come near each other, found by a sweep over their left bounds: for items
// that lie apart along x, near linear in their number without a grid to build.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "curve_math.h"

namespace pocketing {

// Calls visit(a, b) with the indices of each pair of the count boxes boxOf(i) that come within
// margin of each other (Box::Meets), once for each pair, until it returns true; returns whether
// it did. Within a pair, a is the one whose left bound comes first. A box with a bound that is not
// a number meets none.
template <typename BoxOf, typename Visit>
bool ForMeetingPairs(size_t count, BoxOf boxOf, double margin, Visit visit) {
  // The left bounds beside the indices, so that the sort compares without looking the boxes up.
  struct Entry {
    double Left;
    int Index;
  };
  std::vector<Entry> order;
  order.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    const Box& b = boxOf(i);
    if (!std::isnan(b.Left) && !std::isnan(b.Right) && !std::isnan(b.Bottom) &&
        !std::isnan(b.Top)) {
      order.push_back({b.Left, static_cast<int>(i)});
    }
  }
  std::sort(order.begin(), order.end(),
            [](const Entry& a, const Entry& b) { return a.Left < b.Left; });
  for (size_t p = 0; p < order.size(); ++p) {
    const Box& a = boxOf(order[p].Index);
    for (size_t q = p + 1; q < order.size(); ++q) {
      if (order[q].Left > a.Right + margin) {
        break;
      }
      if (a.Meets(boxOf(order[q].Index), margin) && visit(order[p].Index, order[q].Index)) {
        return true;
      }
    }
  }
  return false;
}

}  // namespace pocketing
