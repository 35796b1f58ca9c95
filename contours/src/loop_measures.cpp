// Lengths, distances, point tests and direction of path loops.
#include "contours/loop_measures.h"

#include <cmath>

#include "contours/edge_records.h"
#include "curve_segments.h"
#include "loop_segments.h"
#include "point_location.h"
#include "tangrel/tangrel.h"

namespace {

constexpr double kPi = 3.141592653589793;

// Direction of q about the centre in radians, as the arc length formula takes it.
double AngleAbout(const LPoint& centre, const LPoint& q) {
  const double dx = q.x - centre.x;
  const double dy = q.y - centre.y;
  if (dx == 0) {
    return dy >= 0 ? kPi / 2 : -kPi / 2;
  }
  const double a = std::atan(dy / dx);
  if (dx < 0) {
    return dy < 0 ? a - kPi : a + kPi;
  }
  return a;
}

}  // namespace

double ArcLength(const CIRCLE& circle, int g) {
  double d = AngleAbout(circle.Org, circle.Pe) - AngleAbout(circle.Org, circle.Ps);
  if (d == 0) {
    return 2 * kPi * circle.R;
  }
  // Code 3 runs counter-clockwise, so a negative sweep gains a turn, and code 2 a positive one
  // loses it; from 3π/4 to −3π/4 under code 3, −3π/2 + 2π = π/2, a quarter of the circumference.
  if (g == 3 && d < 0) {
    d += 2 * kPi;
  } else if (g == 2 && d > 0) {
    d -= 2 * kPi;
  }
  return std::fabs(d * circle.R);
}

double TrimLinesLength(const TrimLines& loop) {
  // A one-element loop counts as a whole circle of its radius, whatever its G code.
  if (loop.Lines.Count == 1) {
    return 2 * kPi * loop.Lines.Data[0].R;
  }
  double sum = 0;
  for (int i = 0; i < loop.Lines.Count; ++i) {
    const TRIMLINE& e = loop.Lines.Data[i];
    if (e.G > kFeedMotion) {
      CIRCLE arc;
      arc.Org = e.Center;
      arc.Ps = e.Start;
      arc.Pe = e.End;
      arc.R = e.R;
      arc.Arc = 1;
      arc.EndsSet = 1;
      sum += ArcLength(arc, e.G);
    } else {
      sum += _pplength(&e.Start, &e.End);
    }
  }
  return sum;
}

bool DistanceToElement(const TRIMLINE& element, const LPoint& p, double& distance) {
  // Arcs are measured like segments, through their chord; false when _sr2 fails, leaving distance
  // as it was.
  const LINE chord = ChordLine(element.Start, element.End);
  LPoint foot;
  if (!_sr2(&foot, &chord, &p)) {
    return false;
  }
  const double dp = _pplength(&p, &foot);
  const double ds = _pplength(&p, &element.Start);
  const double de = _pplength(&p, &element.End);
  const double nearerEnd = ds > de ? de : ds;
  // With the foot on the chord the perpendicular length is taken, bounded by the end distances;
  // off the chord, the nearer end is taken.
  if (_Onthisl(&chord, &foot, 0.0)) {
    distance = dp > ds ? nearerEnd : (dp > de ? de : dp);
  } else {
    distance = nearerEnd;
  }
  return true;
}

bool NearestElement(const TrimLines& loop, int& index, const LPoint& p) {
  bool found = false;
  double best = 0;
  for (int i = 0; i < loop.Lines.Count; ++i) {
    double d = 0;
    // Strict < keeps the earliest of equally near elements; index is written only for a measured
    // element, so it is unchanged when false is returned.
    if (DistanceToElement(loop.Lines.Data[i], p, d) && (!found || d < best)) {
      found = true;
      best = d;
      index = i;
    }
  }
  return found;
}

PreparedLoop::PreparedLoop(const TrimLines& loop) : Count(loop.Lines.Count) {
  if (Count == 1) {
    Center = loop.Lines.Data[0].Center;
    R = loop.Lines.Data[0].R;
  } else if (Count > 1) {
    Pieces = std::make_unique<const PiecesPointTest>(LoopPieces(loop));
  }
}

PreparedLoop::~PreparedLoop() = default;
PreparedLoop::PreparedLoop(PreparedLoop&&) noexcept = default;
PreparedLoop& PreparedLoop::operator=(PreparedLoop&&) noexcept = default;

std::vector<PreparedLoop> PreparedLoops(const MARRY<TrimLines>& loops) {
  std::vector<PreparedLoop> prepared;
  prepared.reserve(loops.Count);
  for (int i = 0; i < loops.Count; ++i) {
    prepared.emplace_back(loops.Data[i]);
  }
  return prepared;
}

int PreparedLoop::Where(const LPoint& p) const {
  if (Count == 0) {
    return -1;
  }
  if (Count == 1) {
    // A lone circle reports only strictly inside (1) or not (0); a point on it gives 0, never the
    // on-result 2 of the piece test.
    return R > _pplength(&p, &Center) ? 1 : 0;
  }
  return Pieces->Where(p);
}

bool PreparedLoop::InsideBounds(double& left, double& right, double& bottom, double& top) const {
  if (Count == 1) {
    // Inside lies nearer to the centre than the radius.
    left = Center.x - R;
    right = Center.x + R;
    bottom = Center.y - R;
    top = Center.y + R;
    return R > 0;
  }
  // Count is tested first because Pieces is null for an empty loop.
  if (Count == 0 || Pieces->InsideBounds().Empty) {
    return false;
  }
  const PieceBounds& b = Pieces->InsideBounds();
  left = b.Left;
  right = b.Right;
  bottom = b.Bottom;
  top = b.Top;
  return true;
}

int PointInLoop(const LPoint& p, const TrimLines& loop) {
  // A fresh test is built and used once per call, so it never reaches the cell grid prepared after
  // several tests; PreparedLoops keeps tests for reuse.
  return PreparedLoop(loop).Where(p);
}

LPoint& PointAtFraction(LPoint& out, const TRIMLINE& element, double x) {
  out = LPoint();
  // Straight elements give End + (Start − End) / x, 1/x of the way back from the end; x = 2 is the
  // midpoint.
  if (element.G == kRapidMotion || element.G == kFeedMotion) {
    out.x = element.End.x + (element.Start.x - element.End.x) / x;
    out.y = element.End.y + (element.Start.y - element.End.y) / x;
    return out;
  }
  // A clockwise arc is walked from its end so that the run from a1 to a2, in degrees, goes
  // counter-clockwise.
  const LPoint& from = element.G == kClockwiseArc ? element.End : element.Start;
  const LPoint& to = element.G == kClockwiseArc ? element.Start : element.End;
  const double a1 = _ppangle(&element.Center, &from);
  double a2 = _ppangle(&element.Center, &to);
  // Wrapping keeps the run positive: 350 to 10 becomes 350 to 370, whose middle at x = 2 is 360.
  if (a2 < a1) {
    a2 += 360;
  }
  CIRCLE circle;
  CircleFromXY(&circle, element.Center.x, element.Center.y, element.R, 1);
  _rp(&out, &circle, a1 + (a2 - a1) / x);
  return out;
}

int ElementInLoop(const TRIMLINE& element, const TrimLines& loop) {
  // Start, end, then midpoint are tested; the first result other than inside (1) or on (2) is
  // returned at once.
  int r = PointInLoop(element.Start, loop);
  if (r != 1 && r != 2) {
    return r;
  }
  r = PointInLoop(element.End, loop);
  if (r != 1 && r != 2) {
    return r;
  }
  LPoint middle;
  return PointInLoop(PointAtFraction(middle, element, 2.0), loop);
}

bool HasElementOutside(const TrimLines& a, const TrimLines& b) {
  const int count = a.Lines.Count;
  for (int i = 0; i < count; ++i) {
    if (ElementInLoop(a.Lines.Data[i], b) == 0) {
      return true;
    }
  }
  return false;
}

double LoopSignedArea(const TrimLines& loop) {
  double area = 0;
  for (int i = 0; i < loop.Lines.Count; ++i) {
    AddPieceSignedArea(area, ElementPiece(loop.Lines.Data[i]));
  }
  return area;
}

int LoopDirection(const TrimLines& loop) {
  const int n = loop.Lines.Count;
  if (n == 0 || !SamePoint(loop.Lines.Data[0].Start, loop.Lines.Data[n - 1].End)) {
    return -1;
  }
  if (n == 1) {
    // A lone element is judged by its G code; otherwise a negative signed area gives 1, as a
    // single clockwise arc does.
    return loop.Lines.Data[0].G == kClockwiseArc ? 1 : 0;
  }
  return LoopSignedArea(loop) < 0 ? 1 : 0;
}
