// Path elements as curves. Lines are taken in point-and-direction form, which keeps its
// precision on steep lines; arcs by centre, radius, start angle and the angle they run.
#include "curve_math.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pocketing {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTwoPi = 2 * std::numbers::pi;
// Squared distances further than this share of the limit from its square decide a comparison
// with it, whatever the rounding of either.
constexpr double kClearShare = 1e-12;
// The share of a coordinate that the points made from it may stray by rounding: a few units of the
// last place of a double (2.2e-16).
constexpr double kRoundingShare = 2e-15;

double Cross(const XY& a, const XY& b) {
  return a.x * b.y - a.y * b.x;
}

double Dot(const XY& a, const XY& b) {
  return a.x * b.x + a.y * b.y;
}

XY Minus(const XY& a, const XY& b) {
  return {a.x - b.x, a.y - b.y};
}

// Angle in [0, 2pi).
double Wrap(double a) {
  a = std::fmod(a, kTwoPi);
  return a < 0 ? a + kTwoPi : a;
}

double AngleAbout(const XY& centre, const XY& p) {
  return std::atan2(p.y - centre.y, p.x - centre.x);
}

// Angle an arc runs from its start to direction a, in its own sense, in [0, 2pi).
double RunTo(const Curve& c, double a) {
  return Wrap(c.Sense * (a - c.A0));
}

XY OnCircle(const XY& centre, double r, double angle) {
  return {centre.x + r * std::cos(angle), centre.y + r * std::sin(angle)};
}

// Position along a line of a point taken to lie on it.
double LinePosition(const Curve& c, const XY& p) {
  const XY d = Minus(c.End, c.Start);
  const double dd = Dot(d, d);
  return dd == 0 ? 0 : Dot(Minus(p, c.Start), d) / dd;
}

int LineLineHits(const Curve& a, const Curve& b, CurveHit hits[2]) {
  const XY da = Minus(a.End, a.Start);
  const XY db = Minus(b.End, b.Start);
  const double den = Cross(da, db);
  // A length is never more than the sum of its legs: lines far from parallel need no lengths.
  const double most = 1e-12 * (std::fabs(da.x) + std::fabs(da.y)) *
                      (std::fabs(db.x) + std::fabs(db.y)) * (1 + 1e-9);
  if (!(std::fabs(den) > most) &&
      std::fabs(den) <= 1e-12 * std::hypot(da.x, da.y) * std::hypot(db.x, db.y)) {
    return 0;
  }
  const XY w = Minus(b.Start, a.Start);
  hits[0].Ta = Cross(w, db) / den;
  hits[0].Tb = Cross(w, da) / den;
  hits[0].Point = {a.Start.x + hits[0].Ta * da.x, a.Start.y + hits[0].Ta * da.y};
  return 1;
}

// Whether curves that lie gap apart (below 0 where they cross) near p touch: apart by no more than
// the point tests' reach, or crossing by no more than rounding.
bool Touching(double gap, const XY& p) {
  return gap <= kTouchReach && gap >= -TouchTolerance(p);
}

// The point halfway between p and q.
XY Midway(const XY& p, const XY& q) {
  return {(p.x + q.x) / 2, (p.y + q.y) / 2};
}

// The point at distance r from centre towards p (p not the centre).
XY Toward(const XY& centre, const XY& p, double r) {
  const double d = Distance(centre, p);
  return {centre.x + (p.x - centre.x) * r / d, centre.y + (p.y - centre.y) * r / d};
}

// Line a against the circle of arc b; positions as (line, arc). Where they touch, the hit lies
// halfway between the line and the circle where they come closest.
int LineArcHits(const Curve& line, const Curve& arc, CurveHit hits[2]) {
  const XY d = Minus(line.End, line.Start);
  const double length = std::hypot(d.x, d.y);
  if (length == 0) {
    return 0;
  }
  const XY u = {d.x / length, d.y / length};
  const double s = Dot(Minus(arc.Center, line.Start), u);
  const XY foot = {line.Start.x + s * u.x, line.Start.y + s * u.y};
  const double h = Distance(foot, arc.Center);
  if (h - arc.R > kTouchReach) {
    return 0;
  }
  int n = 0;
  if (Touching(h - arc.R, foot)) {
    hits[n++].Point = h > 0 ? Midway(foot, Toward(arc.Center, foot, arc.R)) : foot;
  } else {
    const double q = std::sqrt(arc.R * arc.R - h * h);
    hits[n++].Point = {foot.x - q * u.x, foot.y - q * u.y};
    hits[n++].Point = {foot.x + q * u.x, foot.y + q * u.y};
  }
  for (int i = 0; i < n; ++i) {
    hits[i].Ta = LinePosition(line, hits[i].Point);
    hits[i].Tb = PositionOf(arc, hits[i].Point);
  }
  return n;
}

// Where they touch, the hit lies halfway between the circles where they come closest.
int ArcArcHits(const Curve& a, const Curve& b, CurveHit hits[2]) {
  const double d = Distance(a.Center, b.Center);
  if (d <= 1e-12) {
    return 0;
  }
  const double outerGap = d - (a.R + b.R);
  const double innerGap = std::fabs(a.R - b.R) - d;
  const bool outerTouch = Touching(outerGap, a.Center);
  const bool innerTouch = Touching(innerGap, a.Center);
  if (!outerTouch && !innerTouch && (outerGap > 0 || innerGap > 0)) {
    return 0;
  }
  const XY u = {(b.Center.x - a.Center.x) / d, (b.Center.y - a.Center.y) / d};
  const double along = (d * d + a.R * a.R - b.R * b.R) / (2 * d);
  const XY base = {a.Center.x + along * u.x, a.Center.y + along * u.y};
  const double h2 = a.R * a.R - along * along;
  int n = 0;
  if (outerTouch || innerTouch) {
    // Outside each other the circles come closest between the centres; one inside the other on
    // the far side of the smaller one.
    const double side = outerTouch || a.R > b.R ? 1 : -1;
    const double sideB = outerTouch ? -1 : side;
    hits[n++].Point = Midway({a.Center.x + side * a.R * u.x, a.Center.y + side * a.R * u.y},
                             {b.Center.x + sideB * b.R * u.x, b.Center.y + sideB * b.R * u.y});
  } else if (h2 <= 0) {
    hits[n++].Point = base;
  } else {
    const double h = std::sqrt(h2);
    hits[n++].Point = {base.x - h * u.y, base.y + h * u.x};
    hits[n++].Point = {base.x + h * u.y, base.y - h * u.x};
  }
  for (int i = 0; i < n; ++i) {
    hits[i].Ta = PositionOf(a, hits[i].Point);
    hits[i].Tb = PositionOf(b, hits[i].Point);
  }
  return n;
}

// Whether position t lies on a curve of the given length, within the point tolerance.
bool WithinCurve(double t, double length) {
  const double slack = length > 0 ? kPointTolerance / length : 0;
  return t >= -slack && t <= 1 + slack;
}

}  // namespace

double TouchTolerance(const XY& p) {
  const double rounding = kRoundingShare * std::max(std::fabs(p.x), std::fabs(p.y));
  return std::clamp(rounding, kTouchTolerance, kTouchReach / 2);
}

XY ToXY(const LPoint& p) {
  return {p.x, p.y};
}

LPoint ToPoint(const XY& p) {
  return LPoint(p.x, p.y, 0);
}

double Distance(const XY& a, const XY& b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

bool Near(const XY& a, const XY& b) {
  // The distance is never below either of its legs.
  if (std::fabs(a.x - b.x) > kPointTolerance || std::fabs(a.y - b.y) > kPointTolerance) {
    return false;
  }
  return Distance(a, b) <= kPointTolerance;
}

void Box::Include(const XY& p) {
  Left = std::min(Left, p.x);
  Right = std::max(Right, p.x);
  Bottom = std::min(Bottom, p.y);
  Top = std::max(Top, p.y);
}

void Box::Include(const Box& b) {
  Left = std::min(Left, b.Left);
  Right = std::max(Right, b.Right);
  Bottom = std::min(Bottom, b.Bottom);
  Top = std::max(Top, b.Top);
}

bool Box::Meets(const Box& b, double margin) const {
  return Left <= b.Right + margin && b.Left <= Right + margin && Bottom <= b.Top + margin &&
         b.Bottom <= Top + margin;
}

Curve CurveOf(const TRIMLINE& e) {
  Curve c;
  c.Start = ToXY(e.Start);
  c.End = ToXY(e.End);
  if (IsArcCode(e.G) && e.R > 0) {
    c.Arc = true;
    c.Center = ToXY(e.Center);
    c.R = e.R;
    c.Sense = e.G == kCounterClockwiseArc ? 1 : -1;
    c.A0 = AngleAbout(c.Center, c.Start);
    c.Sweep = SamePoint(e.Start, e.End) ? kTwoPi : RunTo(c, AngleAbout(c.Center, c.End));
    if (c.Sweep == 0) {
      c.Sweep = kTwoPi;
    }
    c.Length = c.Sweep * c.R;
  } else {
    c.Length = Distance(c.Start, c.End);
  }
  return c;
}

XY PointAt(const Curve& c, double t) {
  if (t == 0) {
    return c.Start;
  }
  if (t == 1) {
    return c.End;
  }
  if (!c.Arc) {
    return {c.Start.x + t * (c.End.x - c.Start.x), c.Start.y + t * (c.End.y - c.Start.y)};
  }
  return OnCircle(c.Center, c.R, c.A0 + c.Sense * c.Sweep * t);
}

XY TangentAt(const Curve& c, double t) {
  if (!c.Arc) {
    const XY d = Minus(c.End, c.Start);
    const double length = std::hypot(d.x, d.y);
    return length == 0 ? XY{1, 0} : XY{d.x / length, d.y / length};
  }
  const double a = c.A0 + c.Sense * c.Sweep * t;
  return {-c.Sense * std::sin(a), c.Sense * std::cos(a)};
}

double PositionOf(const Curve& c, const XY& p) {
  if (!c.Arc) {
    return LinePosition(c, p);
  }
  const double run = RunTo(c, AngleAbout(c.Center, p));
  if (run <= c.Sweep) {
    return run / c.Sweep;
  }
  const double past = run - c.Sweep;
  const double before = kTwoPi - run;
  return past < before ? run / c.Sweep : -before / c.Sweep;
}

double PositionAtAngle(const Curve& c, double angle) {
  return RunTo(c, angle) / c.Sweep;
}

double NearestPosition(const Curve& c, const XY& p) {
  const double t = PositionOf(c, p);
  if (t >= 0 && t <= 1) {
    return t;
  }
  if (!c.Arc) {
    return t < 0 ? 0 : 1;
  }
  return Distance(p, c.Start) <= Distance(p, c.End) ? 0 : 1;
}

double DistanceTo(const Curve& c, const XY& p) {
  const double t = NearestPosition(c, p);
  if (c.Arc && t > 0 && t < 1) {
    return std::fabs(Distance(p, c.Center) - c.R);
  }
  return Distance(p, PointAt(c, t));
}

bool CloserThan(const Curve& c, const XY& p, double limit) {
  const double t = NearestPosition(c, p);
  if (c.Arc && t > 0 && t < 1) {
    return DistanceTo(c, p) < limit;
  }
  const XY q = PointAt(c, t);
  const double dx = p.x - q.x;
  const double dy = p.y - q.y;
  const double squared = dx * dx + dy * dy;
  const double below = limit * (1 - kClearShare);
  const double above = limit * (1 + kClearShare);
  if (squared < below * below) {
    return true;
  }
  if (squared > above * above) {
    return false;
  }
  return std::hypot(dx, dy) < limit;
}

Box BoundsOf(const Curve& c) {
  Box box{c.Start.x, c.Start.x, c.Start.y, c.Start.y};
  box.Include(c.End);
  if (c.Arc) {
    for (int k = 0; k < 4; ++k) {
      const double a = k * kPi / 2;
      if (RunTo(c, a) <= c.Sweep) {
        box.Include(OnCircle(c.Center, c.R, a));
      }
    }
  }
  return box;
}

bool LineMeetsBox(const Curve& line, const Box& box, double margin) {
  // The positions where the line runs inside each pair of box sides, narrowed axis by axis.
  double t0 = 0;
  double t1 = 1;
  const double starts[] = {line.Start.x, line.Start.y};
  const double runs[] = {line.End.x - line.Start.x, line.End.y - line.Start.y};
  const double lows[] = {box.Left - margin, box.Bottom - margin};
  const double highs[] = {box.Right + margin, box.Top + margin};
  for (int axis = 0; axis < 2; ++axis) {
    if (runs[axis] == 0) {
      if (starts[axis] < lows[axis] || starts[axis] > highs[axis]) {
        return false;
      }
      continue;
    }
    const double a = (lows[axis] - starts[axis]) / runs[axis];
    const double b = (highs[axis] - starts[axis]) / runs[axis];
    t0 = std::max(t0, std::min(a, b));
    t1 = std::min(t1, std::max(a, b));
    if (t0 > t1) {
      return false;
    }
  }
  return true;
}

void RangeAlong(const Curve& c, int axis, double t0, double t1, double& low, double& high) {
  const XY a = PointAt(c, t0);
  const XY b = PointAt(c, t1);
  low = axis == 0 ? std::min(a.x, b.x) : std::min(a.y, b.y);
  high = axis == 0 ? std::max(a.x, b.x) : std::max(a.y, b.y);
  if (!c.Arc) {
    return;
  }
  for (int k = axis == 0 ? 0 : 1; k < 4; k += 2) {
    const double angle = k * kPi / 2;
    const double t = PositionAtAngle(c, angle);
    if (t > t0 && t < t1) {
      const XY p = OnCircle(c.Center, c.R, angle);
      const double v = axis == 0 ? p.x : p.y;
      low = std::min(low, v);
      high = std::max(high, v);
    }
  }
}

int LineCircleHits(const Curve& a, const Curve& b, CurveHit hits[2]) {
  if (!a.Arc && !b.Arc) {
    return LineLineHits(a, b, hits);
  }
  if (a.Arc && b.Arc) {
    return ArcArcHits(a, b, hits);
  }
  const int n = a.Arc ? LineArcHits(b, a, hits) : LineArcHits(a, b, hits);
  if (a.Arc) {
    for (int i = 0; i < n; ++i) {
      std::swap(hits[i].Ta, hits[i].Tb);
    }
  }
  return n;
}

namespace {

// Whether two straight curves turn from each other so little that over the longer one they part
// by no more than their ends may have been moved onto the points of touches (a spread each): where
// they cross cannot be told, and near there they run along each other.
bool RunAlong(const Curve& a, const Curve& b) {
  const XY da = Minus(a.End, a.Start);
  const XY db = Minus(b.End, b.Start);
  return std::fabs(Cross(da, db)) * std::max(a.Length, b.Length) <=
         2 * kTouchSpread * a.Length * b.Length;
}

}  // namespace

int CurveHits(const Curve& a, const Curve& b, CurveHit hits[2]) {
  if (!a.Arc && !b.Arc && RunAlong(a, b)) {
    return 0;
  }
  CurveHit all[2];
  const int n = LineCircleHits(a, b, all);
  int kept = 0;
  for (int i = 0; i < n; ++i) {
    if (WithinCurve(all[i].Ta, a.Length) && WithinCurve(all[i].Tb, b.Length)) {
      hits[kept] = all[i];
      hits[kept].Ta = std::clamp(all[i].Ta, 0.0, 1.0);
      hits[kept].Tb = std::clamp(all[i].Tb, 0.0, 1.0);
      ++kept;
    }
  }
  return kept;
}

TRIMLINE ElementPiece(const TRIMLINE& e, const Curve& c, double t0, double t1) {
  TRIMLINE piece = e;
  if (t0 > 0) {
    const XY p = PointAt(c, t0);
    piece.Start.x = p.x;
    piece.Start.y = p.y;
  }
  if (t1 < 1) {
    const XY p = PointAt(c, t1);
    piece.End.x = p.x;
    piece.End.y = p.y;
  }
  return piece;
}

TRIMLINE Reversed(const TRIMLINE& e) {
  TRIMLINE r = e;
  r.Start = e.End;
  r.End = e.Start;
  r.G = ReversedMotion(e.G);
  return r;
}

}  // namespace pocketing
