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
  std::vector<int> order;
  order.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    const Box& b = boxOf(i);
    if (!std::isnan(b.Left) && !std::isnan(b.Right) && !std::isnan(b.Bottom) &&
        !std::isnan(b.Top)) {
      order.push_back(static_cast<int>(i));
    }
  }
  std::sort(order.begin(), order.end(),
            [&](int a, int b) { return boxOf(a).Left < boxOf(b).Left; });
  for (size_t p = 0; p < order.size(); ++p) {
    const Box& a = boxOf(order[p]);
    for (size_t q = p + 1; q < order.size(); ++q) {
      const Box& b = boxOf(order[q]);
      if (b.Left > a.Right + margin) {
        break;
      }
      if (a.Meets(b, margin) && visit(order[p], order[q])) {
        return true;
      }
    }
  }
  return false;
}

}  // namespace pocketing
