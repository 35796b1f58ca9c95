// Grid of cells over the elements of loops.
#include "loop_distance.h"

#include <algorithm>
#include <cmath>

namespace pocketing {

namespace {

// Cells along the longer side of the loops' bounds, at most.
constexpr int kMostCellsAcross = 64;

int Clamp(double v, int n) {
  return std::clamp(static_cast<int>(std::floor(v)), 0, n - 1);
}

}  // namespace

LoopDistance::LoopDistance(const std::vector<const TrimLines*>& loops, double reach) {
  std::vector<Box> bounds;
  for (const TrimLines* loop : loops) {
    for (int i = 0; i < loop->Lines.Count; ++i) {
      curves_.push_back(CurveOf(loop->Lines.Data[i]));
      bounds.push_back(BoundsOf(curves_.back()));
    }
  }
  if (curves_.empty()) {
    return;
  }
  box_ = bounds.front();
  for (const Box& b : bounds) {
    box_.Include(b);
  }
  const double extent = std::max(box_.Right - box_.Left, box_.Top - box_.Bottom);
  cell_ = std::max({reach, extent / kMostCellsAcross, kPointTolerance});
  columns_ = Clamp((box_.Right - box_.Left) / cell_, kMostCellsAcross + 1) + 1;
  rows_ = Clamp((box_.Top - box_.Bottom) / cell_, kMostCellsAcross + 1) + 1;
  cells_.resize(static_cast<size_t>(columns_) * rows_);
  for (int i = 0; i < static_cast<int>(bounds.size()); ++i) {
    const Box& b = bounds[i];
    const int c0 = Clamp((b.Left - box_.Left) / cell_, columns_);
    const int c1 = Clamp((b.Right - box_.Left) / cell_, columns_);
    const int r0 = Clamp((b.Bottom - box_.Bottom) / cell_, rows_);
    const int r1 = Clamp((b.Top - box_.Bottom) / cell_, rows_);
    for (int r = r0; r <= r1; ++r) {
      for (int c = c0; c <= c1; ++c) {
        cells_[static_cast<size_t>(r) * columns_ + c].push_back(i);
      }
    }
  }
}

bool LoopDistance::Within(const XY& p, double limit) const {
  if (curves_.empty() || limit <= 0) {
    return false;
  }
  const Box query{p.x - limit, p.x + limit, p.y - limit, p.y + limit};
  if (!query.Meets(box_, 0)) {
    return false;
  }
  const int c0 = Clamp((query.Left - box_.Left) / cell_, columns_);
  const int c1 = Clamp((query.Right - box_.Left) / cell_, columns_);
  const int r0 = Clamp((query.Bottom - box_.Bottom) / cell_, rows_);
  const int r1 = Clamp((query.Top - box_.Bottom) / cell_, rows_);
  for (int r = r0; r <= r1; ++r) {
    for (int c = c0; c <= c1; ++c) {
      for (int i : cells_[static_cast<size_t>(r) * columns_ + c]) {
        if (DistanceTo(curves_[i], p) < limit) {
          return true;
        }
      }
    }
  }
  return false;
}

}  // namespace pocketing
