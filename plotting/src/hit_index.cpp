/*
 * Builds a uniform grid over the boxes of a drawing's points, circles and lines, so that a hit
 * test near a point only tries the entities filed in the cells its reach covers. Build boxes each
 * entity and sends those without a finite box, or with an index too large to pack, to Always; File
 * sizes the grid and packs the other entries cell by cell. Collect first rebuilds when IsCurrent
 * finds the drawing or its arrays changed. It then returns, per kind, the sorted and deduplicated
 * indices from Always and the covered cells.
 */
#include "plotting/hit_index.h"

#include <algorithm>
#include <cmath>

namespace {

// The kind sits in the top two bits of an entry. Collect also uses it as an index into byKind, so
// the order Points, Circles, Lines must match there.
enum Kind : uint32_t { kPoint = 0, kCircle = 1, kLine = 2 };

constexpr int kKindShift = 30;
// The low 30 bits hold the entity's index, so the largest index that can be packed is 1073741823;
// place sends any larger index to Always.
constexpr uint32_t kIndexMask = (1u << kKindShift) - 1;
// About this many entities share a cell of a drawing whose entities are spread evenly.
constexpr double kEntitiesPerCell = 4;
// The grid never exceeds 1024 by 1024 cells, however many entities there are.
constexpr int kMaxGridSide = 1024;
// An entity that would cover more cells is tried on every query instead.
constexpr long long kMaxCellsPerEntity = 16;
// A query reaching over more cells (a tiny zoom) tries every entity.
constexpr long long kMaxQueryCells = 4096;

// Packs an entry: kind kLine (2) with index 5 gives 0x80000005. The index must not exceed
// kIndexMask, which place checks before calling this.
uint32_t Entry(uint32_t kind, int index) {
  return (kind << kKindShift) | static_cast<uint32_t>(index);
}

bool Finite(double v) {
  return std::isfinite(v);
}

// Starts inverted and infinite, so the first Add sets all four bounds; an Extent that is never
// added to stays non-finite, which place treats as try always.
struct Extent {
  double MinX = INFINITY;
  double MinY = INFINITY;
  double MaxX = -INFINITY;
  double MaxY = -INFINITY;

  void Add(double x, double y) {
    MinX = std::min(MinX, x);
    MinY = std::min(MinY, y);
    MaxX = std::max(MaxX, x);
    MaxY = std::max(MaxY, y);
  }
  void Add(const LPoint& p) { Add(p.x, p.y); }
  bool IsFinite() const { return Finite(MinX) && Finite(MinY) && Finite(MaxX) && Finite(MaxY); }
};

// The box the circle's hit tests can succeed in: the whole circle, its centre record and, for an
// arc, its end points.
Extent CircleExtent(const CIRCLE& c) {
  Extent e;
  // The magnitude of R is used, so a negative radius still gives a box around the centre.
  const double r = std::fabs(c.R);
  e.Add(c.cx - r, c.cy - r);
  e.Add(c.cx + r, c.cy + r);
  e.Add(c.Org);
  if (c.Arc != 0) {
    e.Add(c.Ps);
    e.Add(c.Pe);
  }
  return e;
}

// The box of a segment's line over the range of its end points (the range the line test uses),
// with the end points; false for a line that has to be tried everywhere.
bool SegmentExtent(const LINE& l, Extent& e) {
  // A line that is not a segment is unbounded and has no box.
  if (l.Segment == 0) {
    return false;
  }
  e.Add(l.Ps);
  e.Add(l.Pe);
  // For a segment that is not vertical, the y at each end's x is worked out from A x + B y + C =
  // 0, so the box holds the line's own points over that x range even where the stored ends stray
  // from it. A zero B would divide by zero, so that case is refused.
  if (ZeroSnap(l.Pe.x - l.Ps.x) != 0) {
    if (l.B == 0) {
      return false;
    }
    for (double x : {l.Ps.x, l.Pe.x}) {
      e.Add(x, -(l.A * x + l.C) / l.B);
    }
  } else {
    if (l.A == 0) {
      return false;
    }
    for (double y : {l.Ps.y, l.Pe.y}) {
      e.Add(-(l.B * y + l.C) / l.A, y);
    }
  }
  // A tiny B or A can still overflow the quotient to infinity, and such a box is refused too.
  return e.IsFinite();
}

// Fills out with every index 0 to Count - 1 of one array, overwriting what the list held.
template <typename T>
void AddAll(const MARRY<T>& items, std::vector<int>& out) {
  out.resize(items.Count);
  for (int i = 0; i < items.Count; ++i) {
    out[i] = i;
  }
}

}  // namespace

void HitIndex::Invalidate() {
  Built = false;
}

// Current only when it was built from this same TCal and each array still has the same data
// pointer, count and stamp.
bool HitIndex::IsCurrent(const TCal& cal) const {
  if (!Built || Cal != &cal) {
    return false;
  }
  return ArrayStatesOf(cal) == Arrays;
}

HitIndex::States HitIndex::ArrayStatesOf(const TCal& cal) {
  return {{{cal.Points.Data, cal.Points.Count, cal.Points.Stamp()},
           {cal.Circles.Data, cal.Circles.Count, cal.Circles.Stamp()},
           {cal.Lines.Data, cal.Lines.Count, cal.Lines.Stamp()}}};
}

void HitIndex::Build(const TCal& cal) {
  // Always is cleared here and not in File, because both place and File append to it.
  Always.clear();
  std::vector<std::pair<uint32_t, Box>> boxed;
  // A non-finite box or an index too wide for 30 bits makes the entity one that every query tries.
  const auto place = [this, &boxed](uint32_t kind, int index, const Extent& e) {
    if (e.IsFinite() && index <= static_cast<int>(kIndexMask)) {
      boxed.emplace_back(Entry(kind, index), Box{e.MinX, e.MinY, e.MaxX, e.MaxY});
    } else {
      Always.push_back(Entry(kind, index));
    }
  };
  for (int i = 0; i < cal.Points.Count; ++i) {
    Extent e;
    e.Add(cal.Points.Data[i]);
    place(kPoint, i, e);
  }
  for (int i = 0; i < cal.Circles.Count; ++i) {
    place(kCircle, i, CircleExtent(cal.Circles.Data[i]));
  }
  for (int i = 0; i < cal.Lines.Count; ++i) {
    Extent e;
    if (!SegmentExtent(cal.Lines.Data[i], e)) {
      // SegmentExtent may have added the end points before refusing; resetting to empty sends the
      // line to Always instead of filing a partial box.
      e = Extent();
    }
    place(kLine, i, e);
  }
  File(boxed);
  Cal = &cal;
  Arrays = ArrayStatesOf(cal);
  Built = true;
}

// Clamping keeps a coordinate on the grid's upper edge in the last cell: x equal to MaxX gives
// floor(Columns), which is clamped to Columns - 1.
void HitIndex::CellRange(const Box& box, int& x0, int& y0, int& x1, int& y1) const {
  const auto column = [this](double x) {
    return static_cast<int>(std::clamp(std::floor((x - Left) / CellWidth), 0.0, Columns - 1.0));
  };
  const auto row = [this](double y) {
    return static_cast<int>(std::clamp(std::floor((y - Bottom) / CellHeight), 0.0, Rows - 1.0));
  };
  x0 = column(box.MinX);
  x1 = column(box.MaxX);
  y0 = row(box.MinY);
  y1 = row(box.MaxY);
}

void HitIndex::File(const std::vector<std::pair<uint32_t, Box>>& boxed) {
  Extent all;
  for (const auto& [entry, box] : boxed) {
    all.Add(box.MinX, box.MinY);
    all.Add(box.MaxX, box.MaxY);
  }
  // With 100 boxes, sqrt(100 / 4) = 5 gives a 5 by 5 grid; with no boxes, side is 0 and is clamped
  // to 1.
  const double side = std::ceil(std::sqrt(boxed.size() / kEntitiesPerCell));
  Columns = static_cast<int>(std::clamp(side, 1.0, double(kMaxGridSide)));
  Rows = Columns;
  Left = all.IsFinite() ? all.MinX : 0;
  Bottom = all.IsFinite() ? all.MinY : 0;
  // When every box shares one x (or there are none), the cell width is 1 so that the divisions in
  // CellRange and Collect never divide by zero.
  CellWidth = all.IsFinite() && all.MaxX > all.MinX ? (all.MaxX - all.MinX) / Columns : 1;
  CellHeight = all.IsFinite() && all.MaxY > all.MinY ? (all.MaxY - all.MinY) / Rows : 1;

  // Count the entries of each cell, then file them.
  CellStart.assign(static_cast<size_t>(Columns) * Rows + 1, 0);
  std::vector<bool> spread(boxed.size(), false);
  for (size_t i = 0; i < boxed.size(); ++i) {
    int x0, y0, x1, y1;
    CellRange(boxed[i].second, x0, y0, x1, y1);
    // An entity over more than 16 cells, such as 5 by 4 = 20, goes to Always; spread makes the
    // second pass skip it.
    if (static_cast<long long>(x1 - x0 + 1) * (y1 - y0 + 1) > kMaxCellsPerEntity) {
      spread[i] = true;
      Always.push_back(boxed[i].first);
      continue;
    }
    for (int y = y0; y <= y1; ++y) {
      for (int x = x0; x <= x1; ++x) {
        ++CellStart[static_cast<size_t>(y) * Columns + x + 1];
      }
    }
  }
  for (size_t c = 1; c < CellStart.size(); ++c) {
    CellStart[c] += CellStart[c - 1];
  }
  Entries.assign(CellStart.back(), 0);
  // Holds one write cursor per cell, each starting at that cell's offset.
  std::vector<uint32_t> next(CellStart.begin(), CellStart.end() - 1);
  for (size_t i = 0; i < boxed.size(); ++i) {
    if (spread[i]) {
      continue;
    }
    int x0, y0, x1, y1;
    CellRange(boxed[i].second, x0, y0, x1, y1);
    for (int y = y0; y <= y1; ++y) {
      for (int x = x0; x <= x1; ++x) {
        Entries[next[static_cast<size_t>(y) * Columns + x]++] = boxed[i].first;
      }
    }
  }
}

void HitIndex::CollectAll(const TCal& cal, HitCandidates& out) const {
  AddAll(cal.Points, out.Points);
  AddAll(cal.Circles, out.Circles);
  AddAll(cal.Lines, out.Lines);
}

// The lists are emptied first; a non-finite point or reach cannot be placed on the grid, so every
// entity is returned.
void HitIndex::Collect(const TCal& cal, const LPoint& p, double reach, HitCandidates& out) {
  if (!IsCurrent(cal)) {
    Build(cal);
  }
  out.Points.clear();
  out.Circles.clear();
  out.Lines.clear();
  if (!Finite(p.x) || !Finite(p.y) || !Finite(reach)) {
    CollectAll(cal, out);
    return;
  }
  std::vector<int>* byKind[3] = {&out.Points, &out.Circles, &out.Lines};
  const auto add = [&byKind](uint32_t entry) {
    byKind[entry >> kKindShift]->push_back(static_cast<int>(entry & kIndexMask));
  };
  for (uint32_t entry : Always) {
    add(entry);
  }
  // The cells are kept as doubles until after clamping, so a query far off the grid cannot
  // overflow an int.
  const double x0 = std::floor((p.x - reach - Left) / CellWidth);
  const double x1 = std::floor((p.x + reach - Left) / CellWidth);
  const double y0 = std::floor((p.y - reach - Bottom) / CellHeight);
  const double y1 = std::floor((p.y + reach - Bottom) / CellHeight);
  // A query box that misses the grid entirely returns only the Always entries.
  if (x1 >= 0 && y1 >= 0 && x0 < Columns && y0 < Rows) {
    const int c0 = static_cast<int>(std::max(x0, 0.0));
    const int c1 = static_cast<int>(std::min(x1, Columns - 1.0));
    const int r0 = static_cast<int>(std::max(y0, 0.0));
    const int r1 = static_cast<int>(std::min(y1, Rows - 1.0));
    // A reach over more than 4096 cells, such as 70 by 70 = 4900, takes every entity. AddAll
    // overwrites the lists, so the Always entries added above are not doubled.
    if (static_cast<long long>(c1 - c0 + 1) * (r1 - r0 + 1) > kMaxQueryCells) {
      CollectAll(cal, out);
      return;
    }
    for (int y = r0; y <= r1; ++y) {
      const size_t row = static_cast<size_t>(y) * Columns;
      // The cells c0 to c1 of a row lie next to each other in Entries, so one run from
      // CellStart[row + c0] to CellStart[row + c1 + 1] covers all of them.
      for (uint32_t e = CellStart[row + c0]; e < CellStart[row + c1 + 1]; ++e) {
        add(Entries[e]);
      }
    }
  }
  // An entity filed in several cells is found once per cell, so sorting and unique leave each
  // index once, in ascending order.
  for (std::vector<int>* list : byKind) {
    std::sort(list->begin(), list->end());
    list->erase(std::unique(list->begin(), list->end()), list->end());
  }
}
