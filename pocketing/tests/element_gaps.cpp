/*
 * Measures gaps between path elements, straight segments or arcs, and boxes them. Each TRIMLINE
 * becomes a Shape: a segment, or a counter-clockwise arc given as a start angle and a sweep, so a
 * clockwise arc is stored from its end. PointGap measures a point to one element. ElementGap takes
 * the least gap over the endpoints, the arc points facing the other element, and the crossings of
 * their whole lines and circles. BoundsOfElement boxes the endpoints plus every axis extreme the
 * arc sweeps through.
 */
#include "element_gaps.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double kTwoPi = 2 * 3.141592653589793;

struct P {
  double x = 0;
  double y = 0;
};

P Of(const LPoint& p) {
  return {p.x, p.y};
}

double Length(double x, double y) {
  return std::hypot(x, y);
}

// An element as a segment, or as the counter-clockwise arc from angle A0 through Sweep.
struct Shape {
  bool Arc = false;
  P Start;
  P End;
  P Centre;
  double R = 0;
  double A0 = 0;
  double Sweep = 0;
};

double Angle(const P& centre, const P& p) {
  return std::atan2(p.y - centre.y, p.x - centre.x);
}

// Angle from a0 counter-clockwise to a, in [0, 2pi).
double Turn(double a0, double a) {
  // fmod keeps the sign of a - a0, so a negative rest is lifted by 2pi; e.g. a0 = 3, a = -3 gives
  // -6, then about 0.283.
  double t = std::fmod(a - a0, kTwoPi);
  return t < 0 ? t + kTwoPi : t;
}

Shape ShapeOf(const TRIMLINE& e) {
  Shape s;
  s.Start = Of(e.Start);
  s.End = Of(e.End);
  // Anything not an arc code, or an arc with a radius of zero or less, is measured as the straight
  // segment Start to End.
  if (!IsArcCode(e.G) || e.R <= 0) {
    return s;
  }
  s.Arc = true;
  s.Centre = Of(e.Center);
  s.R = e.R;
  const bool ccw = e.G == kCounterClockwiseArc;
  // A clockwise arc covers the same points as the counter-clockwise arc from End to Start, so its
  // angles are taken the other way round.
  s.A0 = Angle(s.Centre, ccw ? s.Start : s.End);
  const double a1 = Angle(s.Centre, ccw ? s.End : s.Start);
  // Equal ends mean a full circle; a sweep that comes out 0 is read the same way.
  s.Sweep = SamePoint(e.Start, e.End) ? kTwoPi : Turn(s.A0, a1);
  if (s.Sweep == 0) {
    s.Sweep = kTwoPi;
  }
  return s;
}

bool WithinSweep(const Shape& s, double a) {
  // A full circle holds every angle; otherwise the angle must lie within Sweep counter-clockwise
  // of A0.
  return s.Sweep >= kTwoPi || Turn(s.A0, a) <= s.Sweep;
}

P OnCircle(const Shape& s, double a) {
  return {s.Centre.x + s.R * std::cos(a), s.Centre.y + s.R * std::sin(a)};
}

double Gap(const P& p, const Shape& s) {
  if (s.Arc) {
    const double a = Angle(s.Centre, p);
    if (WithinSweep(s, a)) {
      // Within the sweep the nearest arc point lies on the ray through p, so the gap is the radial
      // difference; outside it, the nearer endpoint wins.
      return std::fabs(Length(p.x - s.Centre.x, p.y - s.Centre.y) - s.R);
    }
    const P a0 = OnCircle(s, s.A0);
    const P a1 = OnCircle(s, s.A0 + s.Sweep);
    return std::min(Length(p.x - a0.x, p.y - a0.y), Length(p.x - a1.x, p.y - a1.y));
  }
  const double dx = s.End.x - s.Start.x;
  const double dy = s.End.y - s.Start.y;
  const double l2 = dx * dx + dy * dy;
  // t projects p onto the segment and is clamped so points past an end measure to that end; a
  // zero-length segment measures to Start.
  double t = l2 > 0 ? ((p.x - s.Start.x) * dx + (p.y - s.Start.y) * dy) / l2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  return Length(p.x - s.Start.x - t * dx, p.y - s.Start.y - t * dy);
}

// The points where the whole lines and circles of a and b meet.
std::vector<P> Crossings(const Shape& a, const Shape& b) {
  std::vector<P> points;
  if (!a.Arc && !b.Arc) {
    const P u = {a.End.x - a.Start.x, a.End.y - a.Start.y};
    const P v = {b.End.x - b.Start.x, b.End.y - b.Start.y};
    const double cross = u.x * v.y - u.y * v.x;
    // Parallel or collinear lines give no crossing.
    if (cross != 0) {
      const double t = ((b.Start.x - a.Start.x) * v.y - (b.Start.y - a.Start.y) * v.x) / cross;
      points.push_back({a.Start.x + t * u.x, a.Start.y + t * u.y});
    }
    return points;
  }
  if (a.Arc && b.Arc) {
    const double dx = b.Centre.x - a.Centre.x;
    const double dy = b.Centre.y - a.Centre.y;
    const double d = Length(dx, dy);
    // Concentric circles, and circles too far apart or nested without touching, give no points.
    if (d == 0 || d > a.R + b.R || d < std::fabs(a.R - b.R)) {
      return points;
    }
    // along is the distance from a's centre to the chord of the crossings; radii 5 and 5 with d =
    // 6 give along 3 and h 4.
    const double along = (d * d + a.R * a.R - b.R * b.R) / (2 * d);
    const double h = std::sqrt(std::max(0.0, a.R * a.R - along * along));
    const P m = {a.Centre.x + along * dx / d, a.Centre.y + along * dy / d};
    points.push_back({m.x - h * dy / d, m.y + h * dx / d});
    points.push_back({m.x + h * dy / d, m.y - h * dx / d});
    return points;
  }
  const Shape& line = a.Arc ? b : a;
  const Shape& arc = a.Arc ? a : b;
  const double dx = line.End.x - line.Start.x;
  const double dy = line.End.y - line.Start.y;
  const double l = Length(dx, dy);
  if (l == 0) {
    return points;
  }
  const P u = {dx / l, dy / l};
  const double t = (arc.Centre.x - line.Start.x) * u.x + (arc.Centre.y - line.Start.y) * u.y;
  const P foot = {line.Start.x + t * u.x, line.Start.y + t * u.y};
  const double h = Length(arc.Centre.x - foot.x, arc.Centre.y - foot.y);
  // A line tangent to the circle gives w = 0, two equal points.
  if (h <= arc.R) {
    const double w = std::sqrt(arc.R * arc.R - h * h);
    points.push_back({foot.x - w * u.x, foot.y - w * u.y});
    points.push_back({foot.x + w * u.x, foot.y + w * u.y});
  }
  return points;
}

// The points of arc s where it may come nearest to other: along other's normal (a line) or the
// line through both centres (an arc), within the arc.
std::vector<P> NearestCandidates(const Shape& s, const Shape& other) {
  std::vector<P> points;
  if (!s.Arc) {
    return points;
  }
  P u;
  if (other.Arc) {
    u = {other.Centre.x - s.Centre.x, other.Centre.y - s.Centre.y};
  } else {
    // Turning the line's direction by a quarter gives its normal.
    u = {-(other.End.y - other.Start.y), other.End.x - other.Start.x};
  }
  if (u.x == 0 && u.y == 0) {
    return points;
  }
  const double a = std::atan2(u.y, u.x);
  // The circle is nearest and farthest the other shape along u in both directions, so both ends
  // are kept when the sweep holds them.
  for (double angle : {a, a + kTwoPi / 2}) {
    if (WithinSweep(s, angle)) {
      points.push_back(OnCircle(s, angle));
    }
  }
  return points;
}

}  // namespace

double PointGap(const LPoint& p, const TRIMLINE& e) {
  return Gap(Of(p), ShapeOf(e));
}

double ElementGap(const TRIMLINE& a, const TRIMLINE& b) {
  const Shape sa = ShapeOf(a);
  const Shape sb = ShapeOf(b);
  double least = std::min({Gap(sa.Start, sb), Gap(sa.End, sb), Gap(sb.Start, sa), Gap(sb.End, sa)});
  for (const P& p : NearestCandidates(sa, sb)) {
    least = std::min(least, Gap(p, sb));
  }
  for (const P& p : NearestCandidates(sb, sa)) {
    least = std::min(least, Gap(p, sa));
  }
  // A crossing point of the lines and circles lies on both elements where the two meet; elsewhere
  // its distances to both still bound the gap from above.
  for (const P& p : Crossings(sa, sb)) {
    least = std::min(least, Gap(p, sa) + Gap(p, sb));
  }
  return least;
}

ElementBounds BoundsOfElement(const TRIMLINE& e) {
  const Shape s = ShapeOf(e);
  std::vector<P> points = {s.Start, s.End};
  if (s.Arc) {
    // At 0, 90, 180 and 270 degrees a circle reaches its extreme x or y, so these widen the box
    // only when the arc passes them.
    for (int quarter = 0; quarter < 4; ++quarter) {
      const double a = quarter * kTwoPi / 4;
      if (WithinSweep(s, a)) {
        points.push_back(OnCircle(s, a));
      }
    }
  }
  ElementBounds b{points[0].x, points[0].x, points[0].y, points[0].y};
  for (const P& p : points) {
    b.Left = std::min(b.Left, p.x);
    b.Right = std::max(b.Right, p.x);
    b.Bottom = std::min(b.Bottom, p.y);
    b.Top = std::max(b.Top, p.y);
  }
  return b;
}
