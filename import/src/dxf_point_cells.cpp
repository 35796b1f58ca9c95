// The document points that arcs, circles and lines register, found again through a grid.
#include <algorithm>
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

// The slot of the cell with this key, or the free slot where it would go.
DxfPointCells::Cell& SlotOf(DxfPointCells& cells, uint64_t key) {
  const size_t mask = cells.Cells.size() - 1;
  const uint64_t spread = key * 0xBF58476D1CE4E5B9ull;
  for (size_t at = (spread ^ (spread >> 31)) & mask;; at = (at + 1) & mask) {
    DxfPointCells::Cell& cell = cells.Cells[at];
    if (cell.Last < 0 || cell.Key == key) {
      return cell;
    }
  }
}

// Room for one more cell with at least half of the slots free.
void MakeRoomForCell(DxfPointCells& cells) {
  constexpr size_t kFewestSlots = 64;
  if (2 * static_cast<size_t>(cells.Taken + 1) <= cells.Cells.size()) {
    return;
  }
  std::vector<DxfPointCells::Cell> old(std::max(kFewestSlots, 2 * cells.Cells.size()));
  old.swap(cells.Cells);
  for (const DxfPointCells::Cell& cell : old) {
    if (cell.Last >= 0) {
      SlotOf(cells, cell.Key) = cell;
    }
  }
}

// Enters the document points added since the last call.
void IndexNewPoints(DxfPointCells& cells, const TCal& doc) {
  for (int i = static_cast<int>(cells.Next.size()); i < doc.Points.Count; ++i) {
    const MPoint& q = doc.Points.Data[i];
    const uint64_t key = CellKey(CellOf(q.x), CellOf(q.y));
    MakeRoomForCell(cells);
    DxfPointCells::Cell& cell = SlotOf(cells, key);
    if (cell.Last < 0) {
      cell.Key = key;
      ++cells.Taken;
    }
    cells.Next.push_back(cell.Last);
    cell.Last = i;
  }
}

bool HasPointAt(DxfPointCells& cells, const TCal& doc, const LPoint& p) {
  if (cells.Cells.empty()) {
    return false;
  }
  for (int64_t x = CellOf(p.x - kReach); x <= CellOf(p.x + kReach); ++x) {
    for (int64_t y = CellOf(p.y - kReach); y <= CellOf(p.y + kReach); ++y) {
      for (int i = SlotOf(cells, CellKey(x, y)).Last; i >= 0; i = cells.Next[i]) {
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
  // Entered while its cell is at hand.
  IndexNewPoints(reader->PointCells, doc);
}
