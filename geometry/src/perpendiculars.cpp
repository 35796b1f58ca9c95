// The perpendicular through a point and its foot on a line.
#include <cmath>

#include "finite_records.h"
#include "numeric.h"
#include "tangrel/tangrel.h"

using namespace tangrel;

// A vertical l gets a horizontal perpendicular, an l whose A snaps to 0 gets a vertical one at
// p.x, and any other l gets slope B/A through p; out is written only when the result is finite.
bool _sl(LINE* out, const LINE* l, const LPoint* p) {
  LINE perpendicular;
  if (IsVertical(l)) {
    LineFromAngle(&perpendicular, *p, 0, 1);
  } else if (ZeroSnap(l->A) == 0) {
    LineFromAngle(&perpendicular, *p, 90, 1);
  } else {
    const double m = ZeroSnap(l->B / l->A);
    LineFromSlope(&perpendicular, m, ZeroSnap(p->y - p->x * m), 1);
  }
  if (!IsFiniteLine(perpendicular)) {
    return false;
  }
  *out = perpendicular;
  return true;
}

bool _sr2(LPoint* out, const LINE* l, const LPoint* p) {
  if (!HasEquation(l)) {
    return false;
  }
  if (IsVertical(l)) {
    const double x = ZeroSnap(LineX(l));
    const double y = ZeroSnap(p->y);
    return StoreXY(out, x, y);
  }
  // Perpendicular bearing in degrees: slope 1 gives atan(-1) = -45; slope 0 gives 90, a vertical
  // line.
  const double angle = l->Slope == 0 ? 90 : ZeroSnap(std::atan(-1 / l->Slope) / DEG);
  LINE perpendicular;
  LineFromAngle(&perpendicular, *p, angle, 1);
  return _ss(out, l, &perpendicular);
}
