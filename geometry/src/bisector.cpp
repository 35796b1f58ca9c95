// The bisector of two lines, or the middle parallel of two parallel lines.
#include <cmath>

#include "finite_records.h"
#include "tangrel/tangrel.h"

using tangrel::IsFiniteLine;
using tangrel::IsFinitePoint;

namespace {

// Radius of the circle about the crossing whose cuts with the two lines span the chord.
constexpr double kChordCircleRadius = 50.0;

// The perpendicular through the crossing to a chord between the two lines' cuts with a circle
// about it: P1-P4 for equal Dir values, P1-P3 otherwise.
bool CrossingBisector(LINE* out, const LINE* l1, const LINE* l2, const LPoint* crossing) {
  CIRCLE around;
  CircleFromCentre(&around, *crossing, kChordCircleRadius, 1);
  LPoint p1;
  LPoint p2;
  LPoint p3;
  LPoint p4;
  if (!_sr(&p1, &p2, l1, &around) || !_sr(&p3, &p4, l2, &around)) {
    return false;
  }
  LINE chord;
  LineFromPoints(&chord, p1, l1->Dir == l2->Dir ? p4 : p3, 1);
  return _sl(out, &chord, crossing) && IsFiniteLine(*out);
}

// Writes the line halfway between parallel lines (a copy of l1 when they are one line); writes
// nothing when the lines neither cross nor keep a common distance.
void WriteMiddleParallel(LINE* out, const LINE* l1, const LINE* l2) {
  const double d = _sslength(l1, l2);
  if (d == 0) {
    CopyLine(out, l1);
    return;
  }
  if (d == NoDistance || !std::isfinite(d)) {
    return;
  }
  // Circles of radius d about the feet of a common normal cut on the middle parallel.
  LINE normal;
  const LPoint origin;
  LPoint foot1;
  LPoint foot2;
  if (!_sl(&normal, l1, &origin) || !_ss(&foot1, l1, &normal) || !_ss(&foot2, l2, &normal)) {
    return;
  }
  CIRCLE around1;
  CIRCLE around2;
  CircleFromCentre(&around1, foot1, d, 1);
  CircleFromCentre(&around2, foot2, d, 1);
  LPoint q1;
  LPoint q2;
  if (_rr(&q1, &q2, &around1, &around2) && IsFinitePoint(q1) && IsFinitePoint(q2)) {
    LineFromPoints(out, q1, q2, 1);
  }
}

}  // namespace

bool _ssdiv(LINE* out, const LINE* l1, const LINE* l2) {
  LPoint crossing;
  if (_ss(&crossing, l1, l2)) {
    return CrossingBisector(out, l1, l2, &crossing);
  }
  WriteMiddleParallel(out, l1, l2);
  return false;
}
