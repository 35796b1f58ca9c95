// Where a straight chord meets a circle: the quadratic shared by the circle-circle and
// circle-line tests and intersections (internal).
#pragma once

#include "tangrel/records.h"

namespace tangrel {

// A line y = k + m*x, or x = k + m*y when along_y; the parameter t is x, or y when along_y.
// A steep line may be run along y, where its points keep their digits; scale then turns its
// discriminant into that of y = k + m*x (the square of that slope).
struct Chord {
  bool along_y = false;
  long double m = 0;
  long double k = 0;
  long double scale = 1;
};

// a*t^2 - 2*b*t + c = 0 for the chord's points on a circle; e is b^2 - a*c and d is
// snap(scale * e), the discriminant of the chord taken along x (or along y when it is vertical).
struct ChordCut {
  Chord chord;
  long double a = 0;
  long double b = 0;
  long double c = 0;
  long double e = 0;
  double d = 0;
};

// The quadratic of the chord against the circle (cx, cy, r).
ChordCut CutCircle(const Chord& chord, double cx, double cy, double r);

// The quadratic of the non-vertical line l against the circle (cx, cy, r): y = k + m*x, or
// along y for a steep line whose slope form would lose digits against this circle.
ChordCut CutCircleByLine(const LINE* l, double cx, double cy, double r);

// The radical axis of two circles (the line of their common chord); false for equal centres.
bool RadicalAxis(const CIRCLE* c1, const CIRCLE* c2, Chord* chord);

// The non-vertical line l as a chord y = k + m*x.
Chord ChordOfLine(const LINE* l);

// 1 when d > 0, 0 when d = 0, -1 otherwise (NaN included).
int DiscriminantCode(double d);

// The chord's point at parameter t.
void ChordPoint(const Chord& chord, long double t, double* x, double* y);

// The two cuts, snapped, the one with the smaller x first (of a vertical chord the one with the
// smaller y); false when there is none or it is not finite.
bool ChordCutPoints(const ChordCut& cut, LPoint* out1, LPoint* out2);

}  // namespace tangrel
