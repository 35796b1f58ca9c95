/*
 * Measures the least distance between two drawn path elements, and the bounding box of one.
 * ElementGap takes the least of several candidates: each end to the other element, the points of
 * an arc that may lie nearest the other element, and the summed distances of each crossing of the
 * full lines or circles. PointGap uses a clamped projection for a segment. For an arc it uses the
 * radial distance inside the sweep and the nearer end outside it. BoundsOfElement adds to an arc's
 * ends each axis point its sweep reaches.
 */
#include "element_gaps.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "drawn_elements.h"

namespace {

constexpr double kTwoPi = 2 * 3.141592653589793;

using P = PlanePoint;
using Shape = DrawnElement;

double Length(double x, double y) {
  return std::hypot(x, y);
}

double Angle(const P& centre, const P& p) {
  return std::atan2(p.y - centre.y, p.x - centre.x);
}

// Angle from a0 counter-clockwise to a, in [0, 2pi).
double Turn(double a0, double a) {
  // For example, a0 = 3 and a = -3 give fmod(-6, 2π) = -6, raised to about 0.283.
  double t = std::fmod(a - a0, kTwoPi);
  return t < 0 ? t + kTwoPi : t;
}

bool WithinSweep(const Shape& s, double a) {
  // A sweep of 2π or more accepts every angle; otherwise an angle is inside when its
  // counter-clockwise turn from A0 is at most Sweep.
  return s.Sweep >= kTwoPi || Turn(s.A0, a) <= s.Sweep;
}

P OnCircle(const Shape& s, double a) {
  return {s.C.x + s.R * std::cos(a), s.C.y + s.R * std::sin(a)};
}

}  // namespace

double PointGap(const P& p, const Shape& s) {
  if (s.Arc) {
    const double a = Angle(s.C, p);
    if (WithinSweep(s, a)) {
      // Inside the sweep, the nearest arc point lies on the ray through p, so the gap is the
      // difference between p's distance from the centre and R.
      return std::fabs(Length(p.x - s.C.x, p.y - s.C.y) - s.R);
    }
    // Outside the sweep, the nearest point is one of the arc's ends.
    return std::min(Length(p.x - s.A.x, p.y - s.A.y), Length(p.x - s.B.x, p.y - s.B.y));
  }
  const double dx = s.B.x - s.A.x;
  const double dy = s.B.y - s.A.y;
  const double l2 = dx * dx + dy * dy;
  // t is p's projection as a fraction of the segment, and a zero-length segment uses its start.
  // For example, A (0, 0), B (2, 0) and p (3, 1) give t 1.5, clamped to 1, so the gap to (2, 0) is
  // 1.
  double t = l2 > 0 ? ((p.x - s.A.x) * dx + (p.y - s.A.y) * dy) / l2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  return Length(p.x - s.A.x - t * dx, p.y - s.A.y - t * dy);
}

namespace {

// The points where the whole lines and circles of a and b meet.
std::vector<P> Crossings(const Shape& a, const Shape& b) {
  std::vector<P> points;
  if (!a.Arc && !b.Arc) {
    const P u = {a.B.x - a.A.x, a.B.y - a.A.y};
    const P v = {b.B.x - b.A.x, b.B.y - b.A.y};
    const double cross = u.x * v.y - u.y * v.x;
    // Parallel lines, with a cross product of 0, give no crossing; otherwise t is the crossing's
    // position along a in units of its length.
    if (cross != 0) {
      const double t = ((b.A.x - a.A.x) * v.y - (b.A.y - a.A.y) * v.x) / cross;
      points.push_back({a.A.x + t * u.x, a.A.y + t * u.y});
    }
    return points;
  }
  if (a.Arc && b.Arc) {
    const double dx = b.C.x - a.C.x;
    const double dy = b.C.y - a.C.y;
    const double d = Length(dx, dy);
    // Concentric circles, circles too far apart and one circle inside the other give no points.
    if (d == 0 || d > a.R + b.R || d < std::fabs(a.R - b.R)) {
      return points;
    }
    // along is the distance from a's centre to the chord through the crossings, and h is half that
    // chord. For example, radii 5 and 5 at d 8 give along 4 and h 3.
    const double along = (d * d + a.R * a.R - b.R * b.R) / (2 * d);
    // Clamped at 0, so rounding just below zero on touching circles cannot give a NaN.
    const double h = std::sqrt(std::max(0.0, a.R * a.R - along * along));
    const P m = {a.C.x + along * dx / d, a.C.y + along * dy / d};
    points.push_back({m.x - h * dy / d, m.y + h * dx / d});
    points.push_back({m.x + h * dy / d, m.y - h * dx / d});
    return points;
  }
  const Shape& line = a.Arc ? b : a;
  const Shape& arc = a.Arc ? a : b;
  const double dx = line.B.x - line.A.x;
  const double dy = line.B.y - line.A.y;
  const double l = Length(dx, dy);
  if (l == 0) {
    return points;
  }
  const P u = {dx / l, dy / l};
  const double t = (arc.C.x - line.A.x) * u.x + (arc.C.y - line.A.y) * u.y;
  const P foot = {line.A.x + t * u.x, line.A.y + t * u.y};
  const double h = Length(arc.C.x - foot.x, arc.C.y - foot.y);
  // The foot is the point of the line nearest the centre. A line farther than R away gives no
  // points; otherwise the crossings lie w either side of the foot.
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
    u = {other.C.x - s.C.x, other.C.y - s.C.y};
  } else {
    // For a line, u is its direction turned a quarter counter-clockwise, its normal; the arc
    // points nearest and farthest from the line lie along ±u from the centre.
    u = {-(other.B.y - other.A.y), other.B.x - other.A.x};
  }
  // A zero-length line, or arcs sharing a centre, give no direction, so there is no candidate.
  if (u.x == 0 && u.y == 0) {
    return points;
  }
  const double a = std::atan2(u.y, u.x);
  // Both the angle and its opposite are tried, since either may be the nearer point and only those
  // within the sweep count.
  for (double angle : {a, a + kTwoPi / 2}) {
    if (WithinSweep(s, angle)) {
      points.push_back(OnCircle(s, angle));
    }
  }
  return points;
}

}  // namespace

double ElementGap(const TRIMLINE& a, const TRIMLINE& b) {
  const Shape sa = DrawnElementOf(a);
  const Shape sb = DrawnElementOf(b);
  // The end distances cover every case where the nearest point is an end of either element.
  double least =
      std::min({PointGap(sa.A, sb), PointGap(sa.B, sb), PointGap(sb.A, sa), PointGap(sb.B, sa)});
  for (const P& p : NearestCandidates(sa, sb)) {
    least = std::min(least, PointGap(p, sb));
  }
  for (const P& p : NearestCandidates(sb, sa)) {
    least = std::min(least, PointGap(p, sa));
  }
  // A crossing point of the lines and circles lies on both elements where the two meet; elsewhere
  // its distances to both still bound the gap from above.
  for (const P& p : Crossings(sa, sb)) {
    least = std::min(least, PointGap(p, sa) + PointGap(p, sb));
  }
  return least;
}

ElementBounds BoundsOfElement(const TRIMLINE& e) {
  const Shape s = DrawnElementOf(e);
  std::vector<P> points = {s.A, s.B};
  if (s.Arc) {
    // The points at 0, π/2, π and 3π/2 are where a circle reaches its x or y extremes. For
    // example, a half circle from (1, 0) to (-1, 0) about the origin gains its top (0, 1).
    for (int quarter = 0; quarter < 4; ++quarter) {
      const double a = quarter * kTwoPi / 4;
      if (WithinSweep(s, a)) {
        points.push_back(OnCircle(s, a));
      }
    }
  }
  // The box starts at the first point, so Left equal to Right marks an element with no width.
  ElementBounds b{points[0].x, points[0].x, points[0].y, points[0].y};
  for (const P& p : points) {
    b.Left = std::min(b.Left, p.x);
    b.Right = std::max(b.Right, p.x);
    b.Bottom = std::min(b.Bottom, p.y);
    b.Top = std::max(b.Top, p.y);
  }
  return b;
}
