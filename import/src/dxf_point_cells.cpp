// The document points that arcs, circles and lines register, found again through a grid.
#include <cmath>

#include "document/record_copy.h"
#include "dxf_reader.h"

namespace {

// Far above the 1e-8 within which two points are the same, far below the distance between the
// distinct points of a drawing: a point is looked for in one cell, or two next to a border.
constexpr double kCellSize = 1e-3;
// Cells beyond this (or of coordinates that are no number) share the outermost cell.
constexpr double kCellLimit = 1e15;
// Reaches every point within the sameness tolerance, with a margin for rounding.
constexpr double kReach = 2e-8;

int64_t CellOf(double v) {
  double cell = std::floor(v / kCellSize);
  if (!(cell > -kCellLimit)) {
    return static_cast<int64_t>(-kCellLimit);
  }
  return static_cast<int64_t>(cell < kCellLimit ? cell : kCellLimit);
}

uint64_t CellKey(int64_t x, int64_t y) {
  return static_cast<uint64_t>(x) * 0x9E3779B97F4A7C15ull ^ static_cast<uint64_t>(y);
}

// Enters the document points added since the last call.
void IndexNewPoints(DxfPointCells& cells, const TCal& doc) {
  for (int i = static_cast<int>(cells.Next.size()); i < doc.Points.Count; ++i) {
    const MPoint& q = doc.Points.Data[i];
    auto [first, added] = cells.First.try_emplace(CellKey(CellOf(q.x), CellOf(q.y)), i);
    cells.Next.push_back(added ? -1 : first->second);
    first->second = i;
  }
}

bool HasPointAt(const DxfPointCells& cells, const TCal& doc, const LPoint& p) {
  for (int64_t x = CellOf(p.x - kReach); x <= CellOf(p.x + kReach); ++x) {
    for (int64_t y = CellOf(p.y - kReach); y <= CellOf(p.y + kReach); ++y) {
      auto first = cells.First.find(CellKey(x, y));
      for (int i = first != cells.First.end() ? first->second : -1; i >= 0; i = cells.Next[i]) {
        if (SamePoint(doc.Points.Data[i], p)) {
          return true;
        }
      }
    }
  }
  return false;
}

}  // namespace

void AddDxfPointOnce(TDxfFile* reader, const LPoint& p) {
  if (reader->Option == 0) {
    return;
  }
  TCal& doc = *reader->Target;
  IndexNewPoints(reader->PointCells, doc);
  if (HasPointAt(reader->PointCells, doc, p)) {
    return;
  }
  MPoint point;
  AssignPoint(point, p);
  doc.RegisterPoint(point);
}
