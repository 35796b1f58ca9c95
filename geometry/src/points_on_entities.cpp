// Points on a circle by angle or offset, on a line by x, y or distance, and at a bearing.
#include <cmath>

#include "numeric.h"
#include "tangrel/tangrel.h"

using namespace tangrel;

namespace {

// Half the chord at an offset from the centre: sqrt(r^2 - offset^2); false beyond the radius.
bool HalfChord(double r, double offset, double* h) {
  return RootOf(static_cast<double>(Square(r) - Square(offset)), h);
}

}  // namespace

bool _rp(LPoint* out, const CIRCLE* c, double deg) {
  const double x = ZeroSnap(c->cx + c->R * std::cos(deg * DEG));
  const double y = ZeroSnap(c->cy + c->R * std::sin(deg * DEG));
  return StoreXY(out, x, y);
}

bool _rpx(LPoint* out1, LPoint* out2, const CIRCLE* c, double dx) {
  double h = 0;
  if (!HalfChord(c->R, dx, &h)) {
    return false;
  }
  const double x = ZeroSnap(c->cx + dx);
  const double upper = ZeroSnap(c->cy + h);
  const double lower = ZeroSnap(c->cy - h);
  if (!AllFinite(x, upper, lower)) {
    return false;
  }
  SetXY(out1, x, upper);
  SetXY(out2, x, lower);
  return true;
}

bool _rpy(LPoint* out1, LPoint* out2, const CIRCLE* c, double dy) {
  double h = 0;
  if (!HalfChord(c->R, dy, &h)) {
    return false;
  }
  const double y = ZeroSnap(c->cy + dy);
  const double right = ZeroSnap(c->cx + h);
  const double left = ZeroSnap(c->cx - h);
  if (!AllFinite(y, right, left)) {
    return false;
  }
  SetXY(out1, right, y);
  SetXY(out2, left, y);
  return true;
}

bool _spx(LPoint* out, const LINE* l, double x) {
  if (IsVertical(l) || !HasEquation(l)) {
    return false;
  }
  return StoreXY0(out, x, ZeroSnap(ZeroSnap(LineK(l)) + ZeroSnap(LineM(l)) * x));
}

bool _spy(LPoint* out, const LINE* l, double y) {
  if (!HasEquation(l)) {
    return false;
  }
  if (IsVertical(l)) {
    return StoreXY0(out, ZeroSnap(LineX(l)), y);
  }
  // A horizontal line has no single point at a given y.
  if (l->A == 0) {
    return false;
  }
  return StoreXY0(out, ZeroSnap((-l->B / l->A) * y - l->C / l->A), y);
}

bool _spp(LPoint* out, const LINE* l, const LPoint* p, double dist) {
  if (!HasEquation(l)) {
    return false;
  }
  if (IsVertical(l)) {
    return StoreXY0(out, ZeroSnap(LineX(l)), ZeroSnap(p->y + dist));
  }
  // A positive distance moves towards +y, and along a horizontal line towards +x.
  const double s = ZeroSnap(LineM(l));
  if (s < 0) {
    dist = -dist;
  }
  const double a = std::atan(s);
  return StoreXY0(out, ZeroSnap(p->x + dist * std::cos(a)), ZeroSnap(p->y + dist * std::sin(a)));
}

bool _pbend(LPoint* out, const LPoint* p, double dist, double deg) {
  LINE bearing;
  LineFromAngle(&bearing, *p, deg, 1);
  return _spp(out, &bearing, p, dist);
}
