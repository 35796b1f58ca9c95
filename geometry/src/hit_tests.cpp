// Whether a point lies on a point, a line or segment, a circle or arc, within a tolerance.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "numeric.h"
#include "tangrel/tangrel.h"

using namespace tangrel;

namespace {

bool Between(double v, double a, double b) {
  return std::min(a, b) <= v && v <= std::max(a, b);
}

// Angle of (dx, dy) in (-pi, pi]; 0 for the centre itself.
double AngleAboutCentre(double dx, double dy) {
  constexpr double pi = std::numbers::pi;
  if (dx == 0) {
    if (dy > 0) {
      return pi / 2;
    }
    return dy < 0 ? -pi / 2 : 0;
  }
  const double t = std::atan(dy / dx);
  if (dx < 0) {
    return t > 0 ? t - pi : t + pi;
  }
  return t;
}

// Whether the foot f of a point on the segment's line lies within the segment's range.
bool WithinSegmentRange(const LINE* l, const LPoint& f) {
  LPoint ps;
  LPoint pe;
  CopyPoint(&ps, &l->Ps);
  CopyPoint(&pe, &l->Pe);
  if (ZeroSnap(pe.x - ps.x) != 0) {
    return Between(f.x, ps.x, pe.x);
  }
  return Between(f.y, ps.y, pe.y);
}

bool WithinArc(const CIRCLE* c, const LPoint* p) {
  constexpr double pi = std::numbers::pi;
  const double as = AngleAboutCentre(c->Ps.x - c->cx, c->Ps.y - c->cy);
  const double ae = AngleAboutCentre(c->Pe.x - c->cx, c->Pe.y - c->cy);
  const double ap = AngleAboutCentre(p->x - c->cx, p->y - c->cy);
  if (as <= ae) {
    return as <= ap && ap <= ae;
  }
  // The arc passes through the angle pi.
  return (as <= ap && ap <= pi) || (-pi <= ap && ap <= ae);
}

}  // namespace

bool _Onthisp(const LPoint* a, const LPoint* b, double tol) {
  const long double dx = static_cast<long double>(b->x) - a->x;
  const long double dy = static_cast<long double>(b->y) - a->y;
  return ZeroSnap(std::sqrt(static_cast<double>(dx * dx + dy * dy))) <= tol;
}

bool _Onthisl(const LINE* l, const LPoint* p, double tol) {
  LINE perpendicular;
  LPoint foot;
  if (!_sl(&perpendicular, l, p) || !_ss(&foot, &perpendicular, l)) {
    return false;
  }
  if (!(ZeroSnap(_pplength(p, &foot)) <= tol)) {
    return false;
  }
  if (l->Segment == 0) {
    return true;
  }
  if (_Onthisp(&l->Ps, p, tol) || _Onthisp(&l->Pe, p, tol)) {
    return true;
  }
  return WithinSegmentRange(l, foot);
}

bool _Onthisc(const CIRCLE* c, const LPoint* p, double tol) {
  const long double dx = static_cast<long double>(p->x) - c->cx;
  const long double dy = static_cast<long double>(p->y) - c->cy;
  const double distance = ZeroSnap(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
  if (!(ZeroSnap(std::fabs(distance - c->R)) <= tol)) {
    return false;
  }
  if (c->Arc == 0) {
    return true;
  }
  if (_Onthisp(&c->Ps, p, tol) || _Onthisp(&c->Pe, p, tol)) {
    return true;
  }
  return WithinArc(c, p);
}
