// Distances, direction angles and the factorial.
#include <cmath>

#include "numeric.h"
#include "tangrel/tangrel.h"

using namespace tangrel;

namespace {

// The foot of the perpendicular from p on l; false when none exists.
bool FootOnLine(const LINE* l, const LPoint* p, LPoint* foot) {
  LINE perpendicular;
  return _sl(&perpendicular, l, p) && _ss(foot, l, &perpendicular);
}

// The slopes differ: not parallel (two vertical lines share the largest-double slope).
bool NotParallel(const LINE* l1, const LINE* l2) {
  return l1->Slope != l2->Slope;
}

// (-c1/b1) - (-c2/b2): the signed gap between two horizontal lines.
double HorizontalGap(const LINE* l1, const LINE* l2) {
  return LineK(l1) - LineK(l2);
}

// l1's point at y = 0.
bool PointAtZeroY(const LINE* l1, LPoint* p) {
  return _spy(p, l1, 0);
}

}  // namespace

double _pplength(const LPoint* a, const LPoint* b) {
  const long double dx = static_cast<long double>(b->x) - a->x;
  const long double dy = static_cast<long double>(b->y) - a->y;
  return ZeroSnap(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
}

double _pllength(const LPoint* p, const LINE* l) {
  LPoint foot;
  if (!FootOnLine(l, p, &foot)) {
    return NoDistance;
  }
  return DistanceOrNone(_pplength(p, &foot));
}

double _sslength(const LINE* l1, const LINE* l2) {
  if (NotParallel(l1, l2) || !HasEquation(l1) || !HasEquation(l2)) {
    return NoDistance;
  }
  if (l1->A == 0) {
    return DistanceOrNone(ZeroSnap(std::fabs(HorizontalGap(l1, l2))));
  }
  LPoint p;
  if (!PointAtZeroY(l1, &p)) {
    return NoDistance;
  }
  return _pllength(&p, l2);
}

double _d_pllength(const LPoint* p, const LINE* l) {
  LPoint foot;
  if (!FootOnLine(l, p, &foot)) {
    return NoDistance;
  }
  const double d = _pplength(p, &foot);
  double side = ZeroSnap(p->y - foot.y);
  if (side == 0) {
    side = ZeroSnap(p->x - foot.x);
  }
  return DistanceOrNone(side < 0 ? -d : d);
}

double _d_sslength(const LINE* l1, const LINE* l2) {
  if (NotParallel(l1, l2) || !HasEquation(l1) || !HasEquation(l2)) {
    return NoDistance;
  }
  if (l1->A == 0) {
    return DistanceOrNone(ZeroSnap(HorizontalGap(l1, l2)));
  }
  LPoint p;
  if (!PointAtZeroY(l1, &p)) {
    return NoDistance;
  }
  return _d_pllength(&p, l2);
}

double _ppangle(const LPoint* from, const LPoint* to) {
  const double dx = ZeroSnap(to->x - from->x);
  const double dy = ZeroSnap(to->y - from->y);
  if (dx == 0) {
    if (dy > 0) {
      return 90;
    }
    return dy < 0 ? -90 : 0;
  }
  double a = ZeroSnap(DegreesFromRadians(std::atan(dy / dx)));
  if (dx < 0) {
    a += dy >= 0 ? 180 : -180;
  }
  return a;
}

double _langle(const LINE* l) {
  if (l->Segment) {
    return _ppangle(&l->Ps, &l->Pe);
  }
  if (l->Vertical) {
    return 90;
  }
  return ZeroSnap(DegreesFromRadians(std::atan(l->Slope)));
}

double _kaijou(double n) {
  double r = 1;
  // Stops once the product overflows, so huge n (where f - 1 == f) cannot loop forever.
  for (double f = n; f > 1 && std::isfinite(r); f -= 1) {
    r *= f;
  }
  return r;
}
