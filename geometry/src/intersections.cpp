// Crossings of lines and circles, and the touching points of circles and lines.
#include <cmath>
#include <limits>

#include "chord_cuts.h"
#include "numeric.h"
#include "tangrel/tangrel.h"

using namespace tangrel;

namespace {

// The largest rounding, in millimetres, of a crossing's y left to the first line's slope form.
constexpr double kCrossingRounding = 1e-11;

// The chord's cuts with c1 when the circles meet.
bool CircleCuts(const CIRCLE* c1, const CIRCLE* c2, ChordCut* cut) {
  Chord axis;
  if (!RadicalAxis(c1, c2, &axis)) {
    return false;
  }
  *cut = CutCircle(axis, c1->cx, c1->cy, c1->R);
  return cut->d >= 0;
}

bool CircleCrossings(LPoint* out1, LPoint* out2, const CIRCLE* c1, const CIRCLE* c2) {
  ChordCut cut;
  return CircleCuts(c1, c2, &cut) && ChordCutPoints(cut, out1, out2);
}

// A vertical line x = xl against the circle: the upper cut first.
bool VerticalLineCuts(LPoint* out1, LPoint* out2, double xl, const CIRCLE* c) {
  double root = 0;
  if (!RootOf(Snap(Square(c->R) - Square(xl - c->cx)), &root)) {
    return false;
  }
  const double x = ZeroSnap(xl);
  const double upper = ZeroSnap(c->cy + root);
  const double lower = ZeroSnap(c->cy - root);
  if (!AllFinite(x, upper, lower)) {
    return false;
  }
  SetXY(out1, x, upper);
  SetXY(out2, x, lower);
  return true;
}

bool LineCircleCrossings(LPoint* out1, LPoint* out2, const LINE* l, const CIRCLE* c) {
  if (_hanbetucl(c, l) < 0) {
    return false;
  }
  if (IsVertical(l)) {
    return VerticalLineCuts(out1, out2, LineX(l), c);
  }
  return ChordCutPoints(CutCircleByLine(l, c->cx, c->cy, c->R), out1, out2);
}

// The chord's point nearest the centre of the circle it was cut against.
bool WriteChordMidpoint(LPoint* out, const ChordCut& cut) {
  double x = 0;
  double y = 0;
  ChordPoint(cut.chord, cut.b / cut.a, &x, &y);
  return StoreXY(out, ZeroSnap(x), ZeroSnap(y));
}

// y of the crossing at x: on l1, unless l1's slope magnifies the rounding of x beyond
// kCrossingRounding and l2 is flatter.
double CrossingY(const LINE* l1, const LINE* l2, double x) {
  const double m1 = LineM(l1);
  const double k1 = LineK(l1);
  const double rounding =
      std::numeric_limits<double>::epsilon() * (std::fabs(m1 * x) + std::fabs(k1));
  if (rounding > kCrossingRounding && std::fabs(LineM(l2)) < std::fabs(m1)) {
    return LineM(l2) * x + LineK(l2);
  }
  return m1 * x + k1;
}

}  // namespace

bool _ss(LPoint* out, const LINE* l1, const LINE* l2) {
  if (!HasEquation(l1) || !HasEquation(l2) || (IsVertical(l1) && IsVertical(l2))) {
    return false;
  }
  double x = 0;
  double y = 0;
  if (IsVertical(l1)) {
    x = ZeroSnap(LineX(l1));
    y = ZeroSnap(LineM(l2) * x + LineK(l2));
  } else if (IsVertical(l2)) {
    x = ZeroSnap(LineX(l2));
    y = ZeroSnap(LineM(l1) * x + LineK(l1));
  } else {
    const double s = ZeroSnap(l1->A / l1->B - l2->A / l2->B);
    if (s == 0) {
      return false;
    }
    x = ZeroSnap((l2->C / l2->B - l1->C / l1->B) / s);
    y = ZeroSnap(CrossingY(l1, l2, x));
  }
  return StoreXY0(out, x, y);
}

bool _sr(LPoint* out1, LPoint* out2, const LINE* l, const CIRCLE* c) {
  return LineCircleCrossings(out1, out2, l, c);
}

bool _nodecl(LPoint* out1, LPoint* out2, const CIRCLE* c, const LINE* l) {
  return LineCircleCrossings(out1, out2, l, c);
}

bool _rr(LPoint* out1, LPoint* out2, const CIRCLE* c1, const CIRCLE* c2) {
  return CircleCrossings(out1, out2, c1, c2);
}

bool _nodecc(LPoint* out1, LPoint* out2, const CIRCLE* c1, const CIRCLE* c2) {
  return CircleCrossings(out1, out2, c1, c2);
}

bool _contcc(LPoint* out, const CIRCLE* c1, const CIRCLE* c2) {
  ChordCut cut;
  return CircleCuts(c1, c2, &cut) && WriteChordMidpoint(out, cut);
}

bool _contcl(LPoint* out, const CIRCLE* c, const LINE* l) {
  if (_hanbetucl(c, l) < 0) {
    return false;
  }
  double x = 0;
  double y = 0;
  if (IsVertical(l)) {
    x = LineX(l);
    y = c->cy;
  } else if (l->Slope == 0) {
    x = c->cx;
    y = LineK(l);
  } else {
    return WriteChordMidpoint(out, CutCircleByLine(l, c->cx, c->cy, c->R));
  }
  return StoreXY(out, ZeroSnap(x), ZeroSnap(y));
}
