// Where a straight chord meets a circle: the quadratic shared by the circle-circle and
// circle-line tests and intersections (internal).
#pragma once

#include "tangrel/records.h"

namespace tangrel {

// A line y = k + m*x, or x = k + m*y when along_y; the parameter t is x, or y when along_y.
struct Chord {
  bool along_y = false;
  long double m = 0;
  long double k = 0;
};

// a*t^2 - 2*b*t + c = 0 for the chord's points on a circle; d is snap(b^2 - a*c).
struct ChordCut {
  Chord chord;
  long double a = 0;
  long double b = 0;
  long double c = 0;
  double d = 0;
};

// The quadratic of the chord against the circle (cx, cy, r).
ChordCut CutCircle(const Chord& chord, double cx, double cy, double r);

// The radical axis of two circles (the line of their common chord); false for equal centres.
bool RadicalAxis(const CIRCLE* c1, const CIRCLE* c2, Chord* chord);

// The non-vertical line l as a chord.
Chord ChordOfLine(const LINE* l);

// 1 when d > 0, 0 when d = 0, -1 otherwise (NaN included).
int DiscriminantCode(double d);

// The chord's point at parameter t.
void ChordPoint(const Chord& chord, long double t, double* x, double* y);

// The two cuts, smaller parameter first, snapped; false when there is none or it is not finite.
bool ChordCutPoints(const ChordCut& cut, LPoint* out1, LPoint* out2);

}  // namespace tangrel
