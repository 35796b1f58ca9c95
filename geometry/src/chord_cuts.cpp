// The chord-circle quadratic.
#include "chord_cuts.h"

#include <cmath>
#include <limits>
#include <utility>

#include "numeric.h"

namespace tangrel {

namespace {

constexpr long double kExtendedEpsilon = std::numeric_limits<long double>::epsilon();
// The largest rounding of a half chord's square, in square millimetres, left to the slope form.
constexpr long double kHalfChordRounding = 1e-11L;

}  // namespace

ChordCut CutCircle(const Chord& chord, double cx, double cy, double r) {
  // Along y the roles of x and y swap.
  const long double p = chord.along_y ? cy : cx;
  const long double q = chord.along_y ? cx : cy;
  ChordCut cut;
  cut.chord = chord;
  cut.a = chord.m * chord.m + 1;
  cut.b = p - chord.m * (chord.k - q);
  cut.c = p * p + (chord.k - q) * (chord.k - q) - Square(r);
  cut.e = cut.b * cut.b - cut.a * cut.c;
  cut.d = Snap(chord.scale * cut.e);
  return cut;
}

bool RadicalAxis(const CIRCLE* c1, const CIRCLE* c2, Chord* chord) {
  const long double u = 2.0L * (static_cast<long double>(c1->cx) - c2->cx);
  const long double v = 2.0L * (static_cast<long double>(c1->cy) - c2->cy);
  if (u == 0 && v == 0) {
    return false;
  }
  const long double big_k = Square(c1->cx) - Square(c2->cx) + Square(c1->cy) - Square(c2->cy) -
                            Square(c1->R) + Square(c2->R);
  chord->along_y = v == 0;
  chord->m = chord->along_y ? -v / u : -u / v;
  chord->k = chord->along_y ? big_k / u : big_k / v;
  return true;
}

Chord ChordOfLine(const LINE* l) {
  return Chord{false, LineM(l), LineK(l)};
}

ChordCut CutCircleByLine(const LINE* l, double cx, double cy, double r) {
  const ChordCut cut = CutCircle(ChordOfLine(l), cx, cy, r);
  const long double a = l->A;
  const long double b = l->B;
  if (!(std::fabs(a) > std::fabs(b))) {
    return cut;
  }
  // How far the rounding of the slope form can move the half chord's square: a steep line far
  // from x = 0 loses its digits there and is taken along y instead.
  const long double rounding =
      kExtendedEpsilon * (cut.b * cut.b + std::fabs(cut.a * cut.c)) / cut.a;
  if (!(rounding > kHalfChordRounding)) {
    return cut;
  }
  const long double slope = a / b;
  return CutCircle(Chord{true, -b / a, -l->C / a, slope * slope}, cx, cy, r);
}

int DiscriminantCode(double d) {
  if (d > 0) {
    return 1;
  }
  return d == 0 ? 0 : -1;
}

void ChordPoint(const Chord& chord, long double t, double* x, double* y) {
  const long double other = chord.k + chord.m * t;
  *x = static_cast<double>(chord.along_y ? other : t);
  *y = static_cast<double>(chord.along_y ? t : other);
}

bool ChordCutPoints(const ChordCut& cut, LPoint* out1, LPoint* out2) {
  double root = 0;
  if (!RootOf(cut.d, &root)) {
    return false;
  }
  if (root != 0 && cut.chord.scale != 1) {
    root = std::sqrt(static_cast<double>(cut.e));
  }
  // Along y, a chord leaning back has its smaller x at the larger parameter.
  if (cut.chord.along_y && cut.chord.m < 0) {
    std::swap(out1, out2);
  }
  double xa = 0, ya = 0, xb = 0, yb = 0;
  ChordPoint(cut.chord, (cut.b - root) / cut.a, &xa, &ya);
  ChordPoint(cut.chord, (cut.b + root) / cut.a, &xb, &yb);
  if (!AllFinite(xa, ya, xb, yb)) {
    return false;
  }
  SetXY(out1, ZeroSnap(xa), ZeroSnap(ya));
  SetXY(out2, ZeroSnap(xb), ZeroSnap(yb));
  return true;
}

}  // namespace tangrel
