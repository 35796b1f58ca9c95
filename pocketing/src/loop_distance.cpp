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
    const CellRange range = CellsOf(bounds[i]);
    for (int r = range.R0; r <= range.R1; ++r) {
      for (int c = range.C0; c <= range.C1; ++c) {
        cells_[static_cast<size_t>(r) * columns_ + c].push_back(i);
      }
    }
  }
}

LoopDistance::CellRange LoopDistance::CellsOf(const Box& b) const {
  return {
      Clamp((b.Left - box_.Left) / cell_, columns_), Clamp((b.Right - box_.Left) / cell_, columns_),
      Clamp((b.Bottom - box_.Bottom) / cell_, rows_), Clamp((b.Top - box_.Bottom) / cell_, rows_)};
}

template <typename Visit>
bool LoopDistance::VisitNear(const Box& b, Visit visit) const {
  if (curves_.empty() || !b.Meets(box_, 0)) {
    return false;
  }
  const CellRange range = CellsOf(b);
  for (int r = range.R0; r <= range.R1; ++r) {
    for (int c = range.C0; c <= range.C1; ++c) {
      for (int i : cells_[static_cast<size_t>(r) * columns_ + c]) {
        if (visit(i)) {
          return true;
        }
      }
    }
  }
  return false;
}

bool LoopDistance::Within(const XY& p, double limit) const {
  if (limit <= 0) {
    return false;
  }
  const Box query{p.x - limit, p.x + limit, p.y - limit, p.y + limit};
  return VisitNear(query, [&](int i) { return DistanceTo(curves_[i], p) < limit; });
}

std::vector<const Curve*> LoopDistance::Near(const Box& b) const {
  std::vector<int> found;
  VisitNear(b, [&](int i) {
    found.push_back(i);
    return false;
  });
  std::sort(found.begin(), found.end());
  found.erase(std::unique(found.begin(), found.end()), found.end());
  std::vector<const Curve*> near;
  for (int i : found) {
    near.push_back(&curves_[i]);
  }
  return near;
}

}  // namespace pocketing
