// Grid of cells over the elements of loops.
#include "loop_distance.h"

#include <algorithm>

namespace pocketing {

namespace {

// Cells along the longer side of the loops' bounds, at most.
constexpr int kMostCellsAcross = 64;

// The cell v falls in, 0 to n - 1; clamped before it becomes an int, which a point far outside
// the grid (or no number) would overflow.
int Clamp(double v, int n) {
  if (!(v > 0)) {
    return 0;
  }
  return v < n - 1 ? static_cast<int>(v) : n - 1;
}

}  // namespace

LoopDistance::LoopDistance(const std::vector<const TrimLines*>& loops, double reach) {
  std::vector<Box> bounds;
  for (const TrimLines* loop : loops) {
    for (int i = 0; i < loop->Lines.Count; ++i) {
      Curves.push_back(CurveOf(loop->Lines.Data[i]));
      bounds.push_back(BoundsOf(Curves.back()));
    }
  }
  if (Curves.empty()) {
    return;
  }
  Bounds = bounds.front();
  for (const Box& b : bounds) {
    Bounds.Include(b);
  }
  const double extent = std::max(Bounds.Right - Bounds.Left, Bounds.Top - Bounds.Bottom);
  Cell = std::max({reach, extent / kMostCellsAcross, kPointTolerance});
  Columns = Clamp((Bounds.Right - Bounds.Left) / Cell, kMostCellsAcross + 1) + 1;
  Rows = Clamp((Bounds.Top - Bounds.Bottom) / Cell, kMostCellsAcross + 1) + 1;
  Cells.resize(static_cast<size_t>(Columns) * Rows);
  for (int i = 0; i < static_cast<int>(bounds.size()); ++i) {
    const CellRange range = CellsOf(bounds[i]);
    for (int r = range.R0; r <= range.R1; ++r) {
      for (int c = range.C0; c <= range.C1; ++c) {
        Cells[static_cast<size_t>(r) * Columns + c].push_back(i);
      }
    }
  }
}

LoopDistance::CellRange LoopDistance::CellsOf(const Box& b) const {
  return {
      Clamp((b.Left - Bounds.Left) / Cell, Columns), Clamp((b.Right - Bounds.Left) / Cell, Columns),
      Clamp((b.Bottom - Bounds.Bottom) / Cell, Rows), Clamp((b.Top - Bounds.Bottom) / Cell, Rows)};
}

template <typename Visit>
bool LoopDistance::VisitNear(const Box& b, Visit visit) const {
  if (Curves.empty() || !b.Meets(Bounds, 0)) {
    return false;
  }
  const CellRange range = CellsOf(b);
  for (int r = range.R0; r <= range.R1; ++r) {
    for (int c = range.C0; c <= range.C1; ++c) {
      for (int i : Cells[static_cast<size_t>(r) * Columns + c]) {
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
  return VisitNear(query, [&](int i) { return DistanceTo(Curves[i], p) < limit; });
}

std::vector<int> LoopDistance::NearIndices(const Box& b) const {
  std::vector<int> found;
  VisitNear(b, [&](int i) {
    found.push_back(i);
    return false;
  });
  std::sort(found.begin(), found.end());
  found.erase(std::unique(found.begin(), found.end()), found.end());
  return found;
}

std::vector<const Curve*> LoopDistance::Near(const Box& b) const {
  std::vector<const Curve*> near;
  for (int i : NearIndices(b)) {
    near.push_back(&Curves[i]);
  }
  return near;
}

}  // namespace pocketing
