// How circles, lines and points meet: the discriminant tests and the side of a line.
#include "chord_cuts.h"
#include "numeric.h"
#include "tangrel/tangrel.h"

using namespace tangrel;

// Cuts c1 with the radical axis of the two circles and turns the discriminant of that cut into a
// code; -2 when RadicalAxis yields no axis.
int _hanbetucc(const CIRCLE* c1, const CIRCLE* c2) {
  Chord axis;
  if (!RadicalAxis(c1, c2, &axis)) {
    return -2;
  }
  return DiscriminantCode(CutCircle(axis, c1->cx, c1->cy, c1->R).d);
}

int _hanbetucl(const CIRCLE* c, const LINE* l) {
  if (!HasEquation(l)) {
    return -1;
  }
  if (IsVertical(l)) {
    // A linear margin, not a squared one.
    return DiscriminantCode(ZeroSnap(c->R - std::fabs(LineX(l) - c->cx)));
  }
  return DiscriminantCode(CutCircleByLine(l, c->cx, c->cy, c->R).d);
}

int _hanbetucp(const CIRCLE* c, const LPoint* p) {
  const long double dx = static_cast<long double>(c->cx) - p->x;
  const long double dy = static_cast<long double>(c->cy) - p->y;
  return DiscriminantCode(Snap(dx * dx + dy * dy - Square(c->R)));
}

// Returns 0 when p lies above the line (or right of a vertical one), 2 when it is on the line, and
// 1 when it is below or left; -1 when the line has no equation, no foot is found, or d is NaN.
int _plwhitch(const LPoint* p, const LINE* l) {
  if (!HasEquation(l)) {
    return -1;
  }
  double d = 0;
  if (IsVertical(l)) {
    d = ZeroSnap(p->x - ZeroSnap(LineX(l)));
  } else if (l->A == 0) {
    d = ZeroSnap(p->y - ZeroSnap(LineK(l)));
  } else {
    // Slope of the perpendicular: the line's slope is -A/B, so the perpendicular's is B/A; A=1,
    // B=-1 (slope 1) gives m=-1.
    const double m = ZeroSnap(l->B / l->A);
    LINE perpendicular;
    LineFromSlope(&perpendicular, m, ZeroSnap(p->y - p->x * m), 1);
    LPoint foot;
    if (!_ss(&foot, l, &perpendicular)) {
      return -1;
    }
    d = ZeroSnap(p->y - foot.y);
  }
  if (d > 0) {
    return 0;
  }
  if (d == 0) {
    return 2;
  }
  return d < 0 ? 1 : -1;
}
