#include "uncut_area.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "drawn_elements.h"

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kInfinity = std::numeric_limits<double>::infinity();

using Point = PlanePoint;
using Piece = DrawnElement;

std::vector<Piece> PiecesOf(const TrimLines& loop, bool feedsOnly) {
  std::vector<Piece> pieces;
  for (int i = 0; i < loop.Lines.Count; ++i) {
    const TRIMLINE& e = loop.Lines.Data[i];
    if (e.G < kRapidMotion || e.G > kCounterClockwiseArc || (feedsOnly && e.G == kRapidMotion)) {
      continue;
    }
    pieces.push_back(DrawnElementOf(e));
  }
  return pieces;
}

// The x where a * x + b lies in [lo, hi], as an interval (empty when Low > High).
RowSpan SolveBetween(double a, double b, double lo, double hi) {
  if (std::fabs(a) < 1e-15) {
    return b >= lo && b <= hi ? RowSpan{-kInfinity, kInfinity} : RowSpan{1, 0};
  }
  const double x0 = (lo - b) / a;
  const double x1 = (hi - b) / a;
  return {std::min(x0, x1), std::max(x0, x1)};
}

RowSpan Meet(const RowSpan& a, const RowSpan& b) {
  return {std::max(a.Low, b.Low), std::min(a.High, b.High)};
}

bool Empty(const RowSpan& s) {
  return !(s.Low <= s.High);
}

RowSpan DiskRow(const Point& c, double r, double y) {
  const double dy = y - c.y;
  if (std::fabs(dy) > r) {
    return {1, 0};
  }
  const double s = std::sqrt(r * r - dy * dy);
  return {c.x - s, c.x + s};
}

void Hull(RowSpan& into, const RowSpan& s) {
  if (Empty(s)) {
    return;
  }
  into = Empty(into) ? s : RowSpan{std::min(into.Low, s.Low), std::max(into.High, s.High)};
}

// The row through y of the points within rho of the segment (a convex capsule: one interval).
RowSpan CapsuleRow(const Point& a, const Point& b, double rho, double y) {
  RowSpan span = DiskRow(a, rho, y);
  Hull(span, DiskRow(b, rho, y));
  const double length = std::hypot(b.x - a.x, b.y - a.y);
  if (length > 0) {
    const double ux = (b.x - a.x) / length;
    const double uy = (b.y - a.y) / length;
    // Along: (x - a.x) ux + (y - a.y) uy in [0, length]; across: -(x - a.x) uy + (y - a.y) ux.
    const RowSpan along = SolveBetween(ux, -a.x * ux + (y - a.y) * uy, 0, length);
    const RowSpan across = SolveBetween(-uy, a.x * uy + (y - a.y) * ux, -rho, rho);
    Hull(span, Meet(along, across));
  }
  return span;
}

// The row through y of the points within rho of an arc of at most a quarter turn, its end disks
// left out: the annulus about the centre inside the wedge of the arc.
void SectorRow(const Piece& p, double a0, double sweep, double rho, double y,
               std::vector<RowSpan>& out) {
  const RowSpan outer = DiskRow(p.C, p.R + rho, y);
  if (Empty(outer)) {
    return;
  }
  // Wedge: cross(u0, q - c) >= 0 and cross(q - c, u1) >= 0.
  const double u0x = std::cos(a0), u0y = std::sin(a0);
  const double u1x = std::cos(a0 + sweep), u1y = std::sin(a0 + sweep);
  const double dy = y - p.C.y;
  const RowSpan w0 = SolveBetween(-u0y, u0x * dy + u0y * p.C.x, 0, kInfinity);
  const RowSpan w1 = SolveBetween(u1y, -dy * u1x - u1y * p.C.x, 0, kInfinity);
  const RowSpan wedge = Meet(w0, w1);
  const RowSpan inner = p.R - rho > 0 ? DiskRow(p.C, p.R - rho, y) : RowSpan{1, 0};
  if (Empty(inner)) {
    out.push_back(Meet(outer, wedge));
    return;
  }
  out.push_back(Meet({outer.Low, inner.Low}, wedge));
  out.push_back(Meet({inner.High, outer.High}, wedge));
}

// The row through y of the points within rho of the piece.
void SweepRow(const Piece& p, double rho, double y, std::vector<RowSpan>& out) {
  if (!p.Arc) {
    out.push_back(CapsuleRow(p.A, p.B, rho, y));
    return;
  }
  out.push_back(DiskRow(p.A, rho, y));
  out.push_back(DiskRow(p.B, rho, y));
  const int parts = static_cast<int>(std::ceil(p.Sweep / (kPi / 2)));
  for (int k = 0; k < parts; ++k) {
    const double a0 = p.A0 + p.Sweep * k / parts;
    SectorRow(p, a0, p.Sweep / parts, rho, y, out);
  }
}

// Bottom and top of the points within rho of the piece.
void Extent(const Piece& p, double rho, double& low, double& high) {
  if (p.Arc) {
    low = p.C.y - p.R - rho;
    high = p.C.y + p.R + rho;
  } else {
    low = std::min(p.A.y, p.B.y) - rho;
    high = std::max(p.A.y, p.B.y) + rho;
  }
}

// Sorted and joined; empty intervals dropped.
void Merge(std::vector<RowSpan>& spans) {
  spans.erase(std::remove_if(spans.begin(), spans.end(), Empty), spans.end());
  std::sort(spans.begin(), spans.end(),
            [](const RowSpan& a, const RowSpan& b) { return a.Low < b.Low; });
  size_t n = 0;
  for (const RowSpan& s : spans) {
    if (n > 0 && s.Low <= spans[n - 1].High) {
      spans[n - 1].High = std::max(spans[n - 1].High, s.High);
    } else {
      spans[n++] = s;
    }
  }
  spans.resize(n);
}

// The parts of a (merged) outside b (merged).
std::vector<RowSpan> Without(const std::vector<RowSpan>& a, const std::vector<RowSpan>& b) {
  std::vector<RowSpan> out;
  size_t j = 0;
  for (const RowSpan& s : a) {
    double low = s.Low;
    while (j < b.size() && b[j].High < low) {
      ++j;
    }
    for (size_t k = j; k < b.size() && b[k].Low < s.High; ++k) {
      if (b[k].Low > low) {
        out.push_back({low, b[k].Low});
      }
      low = std::max(low, b[k].High);
    }
    if (low < s.High) {
      out.push_back({low, s.High});
    }
  }
  return out;
}

// The parts of a (merged) inside b (merged).
std::vector<RowSpan> Common(const std::vector<RowSpan>& a, const std::vector<RowSpan>& b) {
  std::vector<RowSpan> out;
  size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    const RowSpan s = Meet(a[i], b[j]);
    if (!Empty(s)) {
      out.push_back(s);
    }
    ++(a[i].High < b[j].High ? i : j);
  }
  return out;
}

// Where the walls cross the row through y, each crossing counted once: segments and y-monotone
// parts of arcs over [low, high) of their y.
void Crossings(const Piece& p, double y, std::vector<double>& xs) {
  if (!p.Arc) {
    if ((p.A.y <= y && y < p.B.y) || (p.B.y <= y && y < p.A.y)) {
      xs.push_back(p.A.x + (y - p.A.y) * (p.B.x - p.A.x) / (p.B.y - p.A.y));
    }
    return;
  }
  // Split at the top and bottom of the circle.
  std::vector<double> cuts = {p.A0, p.A0 + p.Sweep};
  for (double t = -1.5 * kPi; t < p.A0 + p.Sweep + 2 * kPi; t += kPi) {
    if (t > p.A0 && t < p.A0 + p.Sweep) {
      cuts.push_back(t);
    }
  }
  std::sort(cuts.begin(), cuts.end());
  for (size_t k = 0; k + 1 < cuts.size(); ++k) {
    const double y0 = p.C.y + p.R * std::sin(cuts[k]);
    const double y1 = p.C.y + p.R * std::sin(cuts[k + 1]);
    if ((y0 <= y && y < y1) || (y1 <= y && y < y0)) {
      const double dy = y - p.C.y;
      const double s = std::sqrt(std::max(0.0, p.R * p.R - dy * dy));
      const bool right = std::cos((cuts[k] + cuts[k + 1]) / 2) > 0;
      xs.push_back(right ? p.C.x + s : p.C.x - s);
    }
  }
}

// The parts of the row through y inside the loop of the pieces.
std::vector<RowSpan> InsideRow(const std::vector<Piece>& loop, double y) {
  std::vector<double> xs;
  for (const Piece& p : loop) {
    Crossings(p, y, xs);
  }
  std::sort(xs.begin(), xs.end());
  std::vector<RowSpan> inside;
  for (size_t k = 0; k + 1 < xs.size(); k += 2) {
    inside.push_back({xs[k], xs[k + 1]});
  }
  return inside;
}

}  // namespace

ReachableArea::ReachableArea(const CutterRegion& region, double radius, double pitch,
                             ReachKind kind, double margin)
    : Radius(radius), Pitch(pitch) {
  const std::vector<Piece> outer = PiecesOf(*region.Outer, false);
  std::vector<std::vector<Piece>> islands;
  std::vector<Piece> walls = outer;
  for (const TrimLines* island : region.Islands) {
    islands.push_back(PiecesOf(*island, false));
    walls.insert(walls.end(), islands.back().begin(), islands.back().end());
  }
  double low = kInfinity, high = -kInfinity;
  for (const Piece& p : walls) {
    double l = 0, h = 0;
    Extent(p, 0, l, h);
    low = std::min(low, l);
    high = std::max(high, h);
  }
  Bottom = low;
  const int rows = low < high ? static_cast<int>(std::ceil((high - low) / pitch)) : 0;
  // Where the cutter's centre may stand, row by row: inside the outer wall, outside every island
  // (which may reach across the outer wall), and the clearance from every wall.
  const double clearance = region.Clearance > 0 ? region.Clearance : radius;
  std::vector<std::vector<RowSpan>> centres(rows);
  for (int j = 0; j < rows; ++j) {
    const double y = Bottom + (j + 0.5) * pitch;
    std::vector<RowSpan> near;
    for (const Piece& p : walls) {
      SweepRow(p, clearance, y, near);
    }
    std::vector<RowSpan> covered;
    for (const std::vector<Piece>& island : islands) {
      const std::vector<RowSpan> inside = InsideRow(island, y);
      covered.insert(covered.end(), inside.begin(), inside.end());
    }
    Merge(covered);
    Merge(near);
    centres[j] = Without(Without(InsideRow(outer, y), covered), near);
  }
  // Every point within radius less margin of a centre (and, along the walls, within the
  // clearance and the radius less margin of a wall).
  const double reach = radius - margin;
  const int span = static_cast<int>(std::floor(reach / pitch));
  Reachable.resize(rows);
  for (int j = 0; j < rows; ++j) {
    std::vector<RowSpan>& out = Reachable[j];
    for (int k = std::max(0, j - span); k <= std::min(rows - 1, j + span); ++k) {
      const double dy = (k - j) * pitch;
      const double half = std::sqrt(std::max(0.0, reach * reach - dy * dy));
      for (const RowSpan& s : centres[k]) {
        out.push_back({s.Low - half, s.High + half});
      }
    }
    Merge(out);
    if (kind == ReachKind::AlongWalls) {
      std::vector<RowSpan> band;
      for (const Piece& p : walls) {
        SweepRow(p, clearance + radius - margin, Bottom + (j + 0.5) * pitch, band);
      }
      Merge(band);
      out = Common(out, band);
    }
  }
}

UncutArea ReachableArea::UncutBy(const TrimLines& moves) const {
  const int rows = static_cast<int>(Reachable.size());
  std::vector<std::vector<RowSpan>> swept(rows);
  for (const Piece& p : PiecesOf(moves, true)) {
    double low = 0, high = 0;
    Extent(p, Radius, low, high);
    const int first = std::max(0, static_cast<int>(std::floor((low - Bottom) / Pitch - 0.5)));
    const int last = std::min(rows - 1, static_cast<int>(std::ceil((high - Bottom) / Pitch)));
    for (int j = first; j <= last; ++j) {
      SweepRow(p, Radius, Bottom + (j + 0.5) * Pitch, swept[j]);
    }
  }
  UncutArea uncut;
  for (int j = 0; j < rows; ++j) {
    Merge(swept[j]);
    for (const RowSpan& s : Without(Reachable[j], swept[j])) {
      const double length = s.High - s.Low;
      uncut.Area += length * Pitch;
      if (length > uncut.Widest) {
        uncut.Widest = length;
        uncut.WidestX = (s.Low + s.High) / 2;
        uncut.WidestY = Bottom + (j + 0.5) * Pitch;
      }
    }
  }
  return uncut;
}

double ReachableArea::Area() const {
  double area = 0;
  for (const std::vector<RowSpan>& row : Reachable) {
    for (const RowSpan& s : row) {
      area += (s.High - s.Low) * Pitch;
    }
  }
  return area;
}
