// Rings and open stretches of a run.
#include "path_stretches.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "contours/loop_measures.h"
#include "curve_math.h"

namespace pocketing {

namespace {

// Finds the elements that begin at a point: their starts sorted by x, searched by a window of
// the point tolerance.
class StartsIndex {
 public:
  explicit StartsIndex(const TrimLines& run) : Run(run) {
    for (int i = 0; i < run.Lines.Count; ++i) {
      Starts.push_back({run.Lines.Data[i].Start.x, i});
    }
    std::sort(Starts.begin(), Starts.end());
  }

  // The elements from..to that begin at p, the latest first.
  std::vector<int> StartingAt(const LPoint& p, int from, int to) const {
    std::vector<int> found;
    auto it = std::lower_bound(Starts.begin(), Starts.end(), std::make_pair(p.x - kWindow, -1));
    for (; it != Starts.end() && it->first <= p.x + kWindow; ++it) {
      const int i = it->second;
      if (i >= from && i <= to && SamePoint(Run.Lines.Data[i].Start, p)) {
        found.push_back(i);
      }
    }
    std::sort(found.rbegin(), found.rend());
    return found;
  }

 private:
  static constexpr double kWindow = 1e-8;
  const TrimLines& Run;
  std::vector<std::pair<double, int>> Starts;
};

bool EnclosesArea(const TrimLines& run, int first, int last) {
  TrimLines ring;
  for (int i = first; i < last; ++i) {
    ring.Lines.Add(run.Lines.Data[i]);
  }
  return std::fabs(LoopSignedArea(ring)) > kPointTolerance * TrimLinesLength(ring);
}

// The first element of the shortest ring from open on that ends with element j, -1 when none.
int RingStart(const TrimLines& run, const StartsIndex& starts, int open, int j) {
  for (int i : starts.StartingAt(run.Lines.Data[j].End, open, j)) {
    if (EnclosesArea(run, i, j + 1)) {
      return i;
    }
  }
  return -1;
}

}  // namespace

std::vector<PathStretch> SplitIntoStretches(const TrimLines& run) {
  const StartsIndex starts(run);
  std::vector<PathStretch> stretches;
  int open = 0;
  for (int j = 0; j < run.Lines.Count; ++j) {
    const int first = RingStart(run, starts, open, j);
    if (first < 0) {
      continue;
    }
    if (open < first) {
      stretches.push_back({open, first, false});
    }
    stretches.push_back({first, j + 1, true});
    open = j + 1;
  }
  if (open < run.Lines.Count) {
    stretches.push_back({open, run.Lines.Count, false});
  }
  return stretches;
}

}  // namespace pocketing
