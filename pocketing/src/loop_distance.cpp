// Grid of cells over the elements of loops.
#include "loop_distance.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace pocketing {

namespace {

// Cells along the longer side of the loops' bounds, at most, where the distances asked about set
// their size.
constexpr int kMostCellsAcross = 64;
// Mean element sizes across a cell, at least, so that few elements are listed in several cells.
constexpr double kSizesPerCell = 2;
// Cells for each element, at most, besides a grid of the above squared.
constexpr double kCellsPerElement = 1;
// Listings of elements in cells, at most, for each cell the grid may have, unless the cells have
// grown to the size the distances asked about need.
constexpr double kListingsPerCell = 8;
// The bounds of a cell as computed may be off by this much for each unit of the coordinates.
constexpr double kRoundingOfCells = 1e-12;
// The rounding of a distance to a line or a circle, for each unit of the lengths it comes from:
// its cross or squared products round by a few parts in 1e16 of them, and this lies a hundred
// times above, yet below the slack of a touch that the clean-up of an offset leaves its points
// (1e-10) for coordinates of a metre, so that such points are told by the bound, not measured.
constexpr double kCourseRounding = 1e-14;
// An element whose bounds lie this much beyond a distance asked about lies beyond it too, however
// its distance is rounded: far above the rounding of coordinates of a few metres.
constexpr double kClearOfBounds = 1e-9;

// Whether box a lies farther than limit from box b by the margin above.
bool ClearOf(const Box& a, const Box& b, double limit) {
  const double dx = std::max(std::max(a.Left - b.Right, b.Left - a.Right), 0.0);
  const double dy = std::max(std::max(a.Bottom - b.Top, b.Bottom - a.Top), 0.0);
  const double reach = limit + kClearOfBounds;
  return dx * dx + dy * dy > reach * reach;
}

// Whether points of a box lie farther than limit from the line or circle c runs on, by more than
// the rounding of that distance (allowed for twice, at the box's farthest corner) and than the ends
// of an arc stray from its circle (off): such a point lies farther than limit from c too.
class CourseBound {
 public:
  CourseBound(const Curve& c, double off, const Box& around, double limit)
      : From(c.Arc ? c.Center : c.Start),
        Arc(c.Arc),
        Ex(c.End.x - c.Start.x),
        Ey(c.End.y - c.Start.y) {
    const double ax = std::max(std::fabs(around.Left - From.x), std::fabs(around.Right - From.x));
    const double ay = std::max(std::fabs(around.Bottom - From.y), std::fabs(around.Top - From.y));
    const double reach = limit + off + 2 * kCourseRounding * (limit + ax + ay + c.Length + c.R);
    if (Arc) {
      const double outer = c.R + reach;
      const double inner = c.R - reach;
      Outer = outer * outer;
      Inner = inner > 0 ? inner * inner : -1;
    } else {
      // A line without length has no course to lie beyond.
      Outer = c.Length > 0 ? reach * c.Length : std::numeric_limits<double>::infinity();
    }
  }

  bool Beyond(const XY& p) const {
    const double dx = p.x - From.x;
    const double dy = p.y - From.y;
    if (Arc) {
      const double squared = dx * dx + dy * dy;
      return squared > Outer || squared < Inner;
    }
    return std::fabs(dx * Ey - dy * Ex) > Outer;
  }

 private:
  XY From;
  bool Arc;
  double Ex;
  double Ey;
  // Beyond the course: arcs farther from the centre than the square root of Outer or nearer than
  // that of Inner (-1 for none); lines where the size of the cross product with the line is above
  // Outer.
  double Outer = 0;
  double Inner = 0;
};

// How far p lies from the segment from a to b.
double SegmentDistance(const XY& p, const XY& a, const XY& b) {
  const double ex = b.x - a.x;
  const double ey = b.y - a.y;
  const double squared = ex * ex + ey * ey;
  const double t =
      squared > 0 ? std::clamp(((p.x - a.x) * ex + (p.y - a.y) * ey) / squared, 0.0, 1.0) : 0.0;
  const double dx = p.x - (a.x + t * ex);
  const double dy = p.y - (a.y + t * ey);
  return std::sqrt(dx * dx + dy * dy);
}

// Whether every point within stray of the segment from a to b lies farther than limit from the
// line or circle c runs on, by more than the rounding of those distances: judged at the segment's
// ends, the rounding allowed for twice.
bool RunBeyondCourse(const Curve& c, double off, const XY& a, const XY& b, double stray,
                     double limit) {
  const XY from = c.Arc ? c.Center : c.Start;
  const double ax = std::max(std::fabs(a.x - from.x), std::fabs(b.x - from.x)) + stray;
  const double ay = std::max(std::fabs(a.y - from.y), std::fabs(b.y - from.y)) + stray;
  const double reach = limit + off + 2 * kCourseRounding * (limit + ax + ay + c.Length + c.R);
  if (c.Arc) {
    const double inner = c.R - reach;
    return SegmentDistance(from, a, b) - stray > c.R + reach ||
           (inner > 0 && std::max(Distance(a, from), Distance(b, from)) + stray < inner);
  }
  if (!(c.Length > 0)) {
    return false;
  }
  const double ex = c.End.x - c.Start.x;
  const double ey = c.End.y - c.Start.y;
  const double crossA = (a.x - from.x) * ey - (a.y - from.y) * ex;
  const double crossB = (b.x - from.x) * ey - (b.y - from.y) * ex;
  const double bound = (reach + stray) * c.Length;
  return std::min(crossA, crossB) > bound || std::max(crossA, crossB) < -bound;
}

// How far the ends of c stray from its circle; 0 for a line.
double EndsOff(const Curve& c) {
  if (!c.Arc) {
    return 0;
  }
  return std::max(std::fabs(Distance(c.Start, c.Center) - c.R),
                  std::fabs(Distance(c.End, c.Center) - c.R));
}

}  // namespace

std::vector<const TrimLines*> LoopPointers(const std::vector<TrimLines>& loops) {
  std::vector<const TrimLines*> pointers;
  for (const TrimLines& loop : loops) {
    pointers.push_back(&loop);
  }
  return pointers;
}

LoopDistance::LoopDistance(const std::vector<const TrimLines*>& loops, double reach)
    : LoopDistance(ShapesOf(loops), reach) {}

LoopDistance::LoopDistance(LoopShapes loops, double reach)
    : Curves(std::move(loops.Curves)), CurveBounds(std::move(loops.Bounds)) {
  double sizes = 0;
  Off.reserve(Curves.size());
  for (size_t i = 0; i < Curves.size(); ++i) {
    const Box& b = CurveBounds[i];
    Off.push_back(EndsOff(Curves[i]));
    sizes += std::max(b.Right - b.Left, b.Top - b.Bottom);
  }
  if (Curves.empty()) {
    return;
  }
  Bounds = CurveBounds.front();
  for (const Box& b : CurveBounds) {
    Bounds.Include(b);
  }
  const double width = Bounds.Right - Bounds.Left;
  const double height = Bounds.Top - Bounds.Bottom;
  const double extent = std::max(width, height);
  const double count = static_cast<double>(Curves.size());
  // Cells of about twice the mean element's size, but no more of them than elements (beyond a
  // least grid), and none larger than the distances asked about need.
  const double most = kCellsPerElement * count + kMostCellsAcross * kMostCellsAcross;
  const double coarse = std::max({reach, extent / kMostCellsAcross, kPointTolerance});
  Cell = std::min(coarse, std::max({kSizesPerCell * sizes / count, std::sqrt(width * height / most),
                                    extent / most, kPointTolerance}));
  Slack = kRoundingOfCells * (1 + std::max({std::fabs(Bounds.Left), std::fabs(Bounds.Right),
                                            std::fabs(Bounds.Bottom), std::fabs(Bounds.Top)}));
  // Long elements among short ones are listed in many cells: the cells grow until the listings
  // are few for each element.
  const double mostListings = kListingsPerCell * most;
  const int across = static_cast<int>(std::min(most, 1e9));
  std::vector<CellRange>& ranges = CurveCells;
  ranges.resize(CurveBounds.size());
  while (true) {
    Columns = CellIndex(width / Cell, across) + 1;
    Rows = CellIndex(height / Cell, across) + 1;
    double listings = 0;
    for (size_t i = 0; i < CurveBounds.size(); ++i) {
      const CellRange& range = ranges[i] = CellsOf(CurveBounds[i]);
      listings += (range.C1 - range.C0 + 1.0) * (range.R1 - range.R0 + 1.0);
    }
    if (listings <= mostListings || !(Cell < coarse)) {
      break;
    }
    Cell = std::min(2 * Cell, coarse);
  }
  const size_t cells = static_cast<size_t>(Columns) * Rows;
  // Each cell's count, summed up to where its elements end.
  CellStart.assign(cells + 1, 0);
  for (const CellRange& range : ranges) {
    for (int r = range.R0; r <= range.R1; ++r) {
      for (int c = range.C0; c <= range.C1; ++c) {
        ++CellStart[static_cast<size_t>(r) * Columns + c];
      }
    }
  }
  for (size_t k = 1; k < cells; ++k) {
    CellStart[k] += CellStart[k - 1];
  }
  CellStart[cells] = CellStart[cells - 1];
  CellItems.resize(CellStart[cells]);
  Seen.Reset(Curves.size());
  // Filed from the last element back: each cell lists its elements in rising order and its entry
  // ends at their start.
  for (int i = static_cast<int>(ranges.size()) - 1; i >= 0; --i) {
    const CellRange& range = ranges[i];
    for (int r = range.R0; r <= range.R1; ++r) {
      for (int c = range.C0; c <= range.C1; ++c) {
        CellItems[--CellStart[static_cast<size_t>(r) * Columns + c]] = i;
      }
    }
  }
}

LoopDistance::CellRange LoopDistance::CellsOf(const Box& b) const {
  return {CellIndex((b.Left - Bounds.Left) / Cell, Columns),
          CellIndex((b.Right - Bounds.Left) / Cell, Columns),
          CellIndex((b.Bottom - Bounds.Bottom) / Cell, Rows),
          CellIndex((b.Top - Bounds.Bottom) / Cell, Rows)};
}

template <typename Visit>
bool LoopDistance::VisitRow(int r, int c0, int c1, Visit visit) const {
  const size_t row = static_cast<size_t>(r) * Columns;
  for (size_t k = CellStart[row + c0]; k < CellStart[row + c1 + 1]; ++k) {
    if (visit(CellItems[k])) {
      return true;
    }
  }
  return false;
}

template <typename Visit>
bool LoopDistance::VisitNear(const Box& b, Visit visit) const {
  if (Curves.empty() || !b.Meets(Bounds, 0)) {
    return false;
  }
  const CellRange range = CellsOf(b);
  for (int r = range.R0; r <= range.R1; ++r) {
    if (VisitRow(r, range.C0, range.C1, visit)) {
      return true;
    }
  }
  return false;
}

template <typename Visit>
bool LoopDistance::VisitWithin(const Box& b, double limit, Visit visit) const {
  const double reach = limit + kClearOfBounds + Slack;
  const Box query{b.Left - reach, b.Right + reach, b.Bottom - reach, b.Top + reach};
  if (Curves.empty() || !query.Meets(Bounds, 0)) {
    return false;
  }
  const CellRange range = CellsOf(query);
  constexpr double kOpen = std::numeric_limits<double>::infinity();
  for (int r = range.R0; r <= range.R1; ++r) {
    // The first and the last row also hold what lies beyond the grid.
    const double low = r == 0 ? -kOpen : Bounds.Bottom + r * Cell;
    const double high = r == Rows - 1 ? kOpen : Bounds.Bottom + (r + 1) * Cell;
    const double dy = std::max({b.Bottom - high, low - b.Top, 0.0}) - Slack;
    if (dy > reach) {
      continue;
    }
    const double dx = dy > 0 ? std::sqrt((reach - dy) * (reach + dy)) + Slack : reach;
    const int c0 = CellIndex((b.Left - dx - Bounds.Left) / Cell, Columns);
    const int c1 = CellIndex((b.Right + dx - Bounds.Left) / Cell, Columns);
    if (VisitRow(r, c0, c1, visit)) {
      return true;
    }
  }
  return false;
}

bool LoopDistance::Within(const XY& p, double limit) const {
  return WithinAny(&p, 1, limit);
}

bool LoopDistance::WithinAny(const XY* points, int count, double limit) const {
  if (limit <= 0 || count <= 0) {
    return false;
  }
  Box around{points[0].x, points[0].x, points[0].y, points[0].y};
  for (int k = 1; k < count; ++k) {
    around.Include(points[k]);
  }
  // Points that follow each other along a ring lie close to the segment from the first to the
  // last: an element whose course they all lie beyond is judged once for all of them.
  const XY& first = points[0];
  const XY& last = points[count - 1];
  double stray = 0;
  for (int k = 1; k + 1 < count; ++k) {
    stray = std::max(stray, SegmentDistance(points[k], first, last));
  }
  Seen.NextQuery();
  return VisitWithin(around, limit, [&](int i) {
    if (!Seen.First(i)) {
      return false;
    }
    if (ClearOf(CurveBounds[i], around, limit) ||
        (count > 2 && RunBeyondCourse(Curves[i], Off[i], first, last, stray, limit))) {
      return false;
    }
    const CourseBound course(Curves[i], Off[i], around, limit);
    for (int k = 0; k < count; ++k) {
      const XY& p = points[k];
      if (!course.Beyond(p) && !ClearOf(CurveBounds[i], Box{p.x, p.x, p.y, p.y}, limit) &&
          CloserThan(Curves[i], p, limit)) {
        return true;
      }
    }
    return false;
  });
}

size_t LoopDistance::Listings(const CellRange& range) const {
  size_t listings = 0;
  for (int r = range.R0; r <= range.R1; ++r) {
    const size_t row = static_cast<size_t>(r) * Columns;
    listings += CellStart[row + range.C1 + 1] - CellStart[row + range.C0];
  }
  return listings;
}

bool LoopDistance::Lists(const Box& b) const {
  return !Curves.empty() && b.Meets(Bounds, 0) && Listings(CellsOf(b)) > 0;
}

std::vector<int> LoopDistance::NearIndices(const Box& b) const {
  std::vector<int> found;
  NearIndices(b, found);
  return found;
}

void LoopDistance::NearIndices(const Box& b, std::vector<int>& found) const {
  found.clear();
  if (Curves.empty() || !b.Meets(Bounds, 0)) {
    return;
  }
  const CellRange range = CellsOf(b);
  const size_t listings = Listings(range);
  if (listings == 0) {
    return;
  }
  // Where the cells list the elements more often than there are elements (long arcs about one
  // centre each listed in many cells), the elements' own cells are looked at instead.
  if (listings > Curves.size()) {
    for (size_t i = 0; i < CurveCells.size(); ++i) {
      const CellRange& cells = CurveCells[i];
      if (cells.C0 <= range.C1 && range.C0 <= cells.C1 && cells.R0 <= range.R1 &&
          range.R0 <= cells.R1) {
        found.push_back(static_cast<int>(i));
      }
    }
    return;
  }
  Seen.NextQuery();
  VisitNear(b, [&](int i) {
    if (Seen.First(i)) {
      found.push_back(i);
    }
    return false;
  });
  std::sort(found.begin(), found.end());
}

template <typename Visit>
bool LoopDistance::VisitMeeting(const Box& b, double margin, Visit visit) const {
  const Box around{b.Left - margin, b.Right + margin, b.Bottom - margin, b.Top + margin};
  if (Curves.empty() || !around.Meets(Bounds, 0)) {
    return false;
  }
  if (Listings(CellsOf(around)) > Curves.size()) {
    for (size_t i = 0; i < CurveBounds.size(); ++i) {
      if (CurveBounds[i].Meets(b, margin) && visit(static_cast<int>(i))) {
        return true;
      }
    }
    return false;
  }
  Seen.NextQuery();
  return VisitNear(
      around, [&](int i) { return Seen.First(i) && CurveBounds[i].Meets(b, margin) && visit(i); });
}

void LoopDistance::MeetingIndices(const Box& b, double margin, std::vector<int>& found) const {
  found.clear();
  VisitMeeting(b, margin, [&](int i) {
    found.push_back(i);
    return false;
  });
}

bool LoopDistance::MeetsAny(const Box& b, double margin) const {
  return VisitMeeting(b, margin, [](int) { return true; });
}

LoopShapes LoopDistance::ShapesBetween(int first, int last) const {
  LoopShapes shapes;
  shapes.Curves.assign(Curves.begin() + first, Curves.begin() + last);
  shapes.Bounds.assign(CurveBounds.begin() + first, CurveBounds.begin() + last);
  return shapes;
}

bool LoopDistance::ListsOnly(const Box& b, double margin, int first, int last) const {
  const Box around{b.Left - margin, b.Right + margin, b.Bottom - margin, b.Top + margin};
  if (Curves.empty() || !around.Meets(Bounds, 0)) {
    return true;
  }
  // Each cell lists its elements in rising order: its first and its last tell whether all of them
  // lie from first to last - 1.
  const CellRange range = CellsOf(around);
  for (int r = range.R0; r <= range.R1; ++r) {
    const size_t row = static_cast<size_t>(r) * Columns;
    for (int c = range.C0; c <= range.C1; ++c) {
      const size_t from = CellStart[row + c];
      const size_t to = CellStart[row + c + 1];
      if (from < to && (CellItems[from] < first || CellItems[to - 1] >= last)) {
        return false;
      }
    }
  }
  return true;
}

bool LoopDistance::AnyMeeting(const Box& b, double margin,
                              const std::function<bool(const Curve&)>& test) const {
  return VisitMeeting(b, margin, [&](int i) { return test(Curves[i]); });
}

std::vector<const Curve*> LoopDistance::Near(const Box& b) const {
  std::vector<const Curve*> near;
  for (int i : NearIndices(b)) {
    near.push_back(&Curves[i]);
  }
  return near;
}

}  // namespace pocketing
