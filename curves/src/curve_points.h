// A curve's points kept by their coordinates only, as a search over them reads them (internal).
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "tangrel/records.h"

class CurvePoints {
 public:
  // From x and y side by side, zero-snapped as a point list holds them.
  explicit CurvePoints(std::vector<double> xy) : XY(std::move(xy)) {
    for (double& v : XY) {
      v = ZeroSnap(v);
    }
  }

  int Count() const { return static_cast<int>(XY.size() / 2); }
  double X(int k) const { return XY[2 * static_cast<size_t>(k)]; }
  double Y(int k) const { return XY[2 * static_cast<size_t>(k) + 1]; }
  // Point k as a point list holds it: a fresh point with its coordinates.
  LPoint At(int k) const { return LPoint(X(k), Y(k)); }

 private:
  std::vector<double> XY;
};
