// The least distance between two path curves, lines and arcs, measured exactly.
#pragma once

#include "curve_math.h"

namespace pocketing {

// A distance, and the point of the first curve where it is reached with its position there.
struct CurveGap {
  double Gap = 0;
  XY Point;
  double At = 0;

  // Whether this gap is less than other's, or as large and reached earlier along the curve.
  bool Before(const CurveGap& other) const {
    return Gap < other.Gap || (Gap == other.Gap && At < other.At);
  }
};

// The least distance between curves a and b, 0 where they meet, and the first point of a where it
// is reached among those measured: the ends of each measured to the other, the points where an arc
// faces the other (along the line's normal, or the line through both centres), and where they
// meet.
CurveGap LeastGap(const Curve& a, const Curve& b);

// A gap LeastGap of a and b never comes below, found without measuring it: where one of them is
// an arc, how far the other lies from its circle; where both are straight, how far one lies from
// the other's line; where a is straight, how far it lies from the bounds of b (BoundsOf b); less
// the rounding of the measures and the reach of a touch.
double GapFloor(const Curve& a, const Curve& b, const Box& boundsOfB);

}  // namespace pocketing
