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

uint64_t Spread(uint64_t key) {
  const uint64_t spread = key * 0xBF58476D1CE4E5B9ull;
  return spread ^ (spread >> 31);
}

// The chain of the cell with this key.
int& HeadOf(DxfPointCells& cells, uint64_t key) {
  return cells.Heads[Spread(key) & (cells.Heads.size() - 1)];
}

// Chains of at least two heads a point: most cells have a chain of their own.
void MakeRoomForPoints(DxfPointCells& cells, size_t points) {
  constexpr size_t kFewestHeads = 64;
  size_t size = std::max(kFewestHeads, cells.Heads.size());
  while (size < 2 * points) {
    size *= 4;
  }
  if (size == cells.Heads.size()) {
    return;
  }
  cells.Heads.assign(size, -1);
  for (size_t i = 0; i < cells.Next.size(); ++i) {
    int& head = HeadOf(cells, cells.Keys[i]);
    cells.Next[i] = head;
    head = static_cast<int>(i);
  }
}

// Marks per noted point: a cell without points is taken for one with about one time in 16.
constexpr size_t kMarksPerPoint = 16;

// Marks every noted point again in words enough for all of them.
void RemakeMarks(DxfPointCells& cells) {
  size_t words = std::max<size_t>(64, cells.Marks.Bits() / 64);
  while (64 * words < kMarksPerPoint * cells.Keys.size()) {
    words *= 2;
  }
  cells.Marks.Reset(words);
  for (uint64_t key : cells.Keys) {
    cells.Marks.Mark(Spread(key));
  }
}

// Notes the document points added since the last call.
void NoteNewPoints(DxfPointCells& cells, const TCal& doc) {
  for (int i = static_cast<int>(cells.Keys.size()); i < doc.Points.Count; ++i) {
    const MPoint& q = doc.Points.Data[i];
    const uint64_t key = CellKey(CellOf(q.x), CellOf(q.y));
    cells.Keys.push_back(key);
    if (cells.Marks.Bits() < kMarksPerPoint * cells.Keys.size()) {
      RemakeMarks(cells);
    } else {
      cells.Marks.Mark(Spread(key));
    }
  }
}

// Points entered together: their heads are fetched before any is read.
constexpr size_t kEnteredTogether = 64;

// Enters the noted points into their chains.
void EnterNotedPoints(DxfPointCells& cells) {
  const size_t noted = cells.Keys.size();
  if (cells.Next.size() == noted) {
    return;
  }
  MakeRoomForPoints(cells, noted);
  while (cells.Next.size() < noted) {
    const size_t from = cells.Next.size();
    const size_t to = std::min(noted, from + kEnteredTogether);
    for (size_t i = from; i < to; ++i) {
      __builtin_prefetch(&HeadOf(cells, cells.Keys[i]), 1);
    }
    for (size_t i = from; i < to; ++i) {
      int& head = HeadOf(cells, cells.Keys[i]);
      cells.Next.push_back(head);
      head = static_cast<int>(i);
    }
  }
}

bool HasPointAt(DxfPointCells& cells, const TCal& doc, const LPoint& p) {
  for (int64_t x = CellOf(p.x - kReach); x <= CellOf(p.x + kReach); ++x) {
    for (int64_t y = CellOf(p.y - kReach); y <= CellOf(p.y + kReach); ++y) {
      const uint64_t key = CellKey(x, y);
      if (!cells.Marks.Marked(Spread(key))) {
        continue;
      }
      EnterNotedPoints(cells);
      for (int i = HeadOf(cells, key); i >= 0; i = cells.Next[i]) {
        if (cells.Keys[i] == key && SamePoint(doc.Points.Data[i], p)) {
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
  DxfPointCells& cells = reader->PointCells;
  NoteNewPoints(cells, doc);
  if (HasPointAt(cells, doc, p)) {
    return;
  }
  MPoint point;
  AssignPoint(point, p);
  doc.RegisterPoint(point);
  // Noted while its record is at hand.
  NoteNewPoints(cells, doc);
  if (cells.Keys.size() - cells.Next.size() >= kEnteredTogether) {
    EnterNotedPoints(cells);
  }
}
