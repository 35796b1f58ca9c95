// The early estimate of a roughing's elements.
#include "ring_estimate.h"

#include <algorithm>
#include <map>

#include "pocketing/contour_offset.h"

namespace pocketing {

namespace {

// Elements of the offset of loop by k steps, all its loops together.
long long RingElements(const TrimLines& loop, double step, int side, long long k) {
  MARRY<TrimLines> rings;
  const int n = OffsetLoopRegions(loop, rings, "", side, static_cast<double>(k) * step);
  long long elements = 0;
  for (int i = 0; i < n; ++i) {
    elements += rings.Data[i].Lines.Count;
  }
  return elements;
}

// Rings between sampled depths counted at the deeper one's elements.
long long LowerSum(const std::map<long long, long long>& samples) {
  long long sum = 0;
  long long previous = 0;
  for (const auto& [k, elements] : samples) {
    sum += (k - previous) * elements;
    previous = k;
  }
  return sum;
}

}  // namespace

bool RingsSurelyOverBudget(const TrimLines& loop, double step, int side, int maximumCount,
                           const RoughBudget& budget) {
  const long long room = budget.ElementLimit - budget.Elements;
  const long long count = std::max(maximumCount, 0);
  if (count * loop.Lines.Count <= room) {
    return false;
  }
  // Depths double until the rings give out or the count is reached; then the last depth that
  // has a ring is looked for between the last two.
  std::map<long long, long long> samples;
  long long reached = 0;
  long long ended = count + 1;
  for (long long k = 1; k <= count; k = std::min(2 * k, count + 1)) {
    const long long elements = RingElements(loop, step, side, k);
    if (elements == 0) {
      ended = k;
      break;
    }
    samples[k] = elements;
    reached = k;
    if (LowerSum(samples) > 2 * room) {
      return true;
    }
    if (LowerSum(samples) + (count - k) * elements <= 2 * room) {
      return false;
    }
  }
  while (ended - reached > 1) {
    const long long k = reached + (ended - reached) / 2;
    const long long elements = RingElements(loop, step, side, k);
    if (elements == 0) {
      ended = k;
    } else {
      samples[k] = elements;
      reached = k;
    }
  }
  return LowerSum(samples) > 2 * room;
}

}  // namespace pocketing
