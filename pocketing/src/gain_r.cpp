// Corner rounding.
#include "pocketing/gain_r.h"

#include <cmath>
#include <string>

#include "platform/fixed_field.h"
#include "tangrel/tangrel.h"

namespace {

// A fillet whose tangent points lie farther than this many radii from the corner (a corner
// sharper than about 37 degrees, a near reversal) would cut away far more than the corner:
// such a corner stays sharp.
constexpr double kTangentReach = 3;

LINE Segment(const TRIMLINE& e) {
  LINE line;
  LineFromPoints(&line, e.Start, e.End, 1);
  line.Segment = 1;
  return line;
}

// Rounds the corner from a to b: a ends and b starts at the fillet's tangent points, arc joins
// them. False, with nothing written, when the corner is not rounded.
bool RoundCorner(TRIMLINE& a, TRIMLINE& b, TRIMLINE& arc, double radius) {
  if (a.G != kFeedMotion || b.G != kFeedMotion) {
    return false;
  }
  const LINE l1 = Segment(a);
  const LINE l2 = Segment(b);
  CIRCLE fillet;
  LPoint t1;
  LPoint t2;
  if (!_rchanf(&fillet, &t1, &t2, &l1, &l2, radius)) {
    return false;
  }
  TRIMLINE shortA = a;
  TRIMLINE shortB = b;
  shortA.End.x = t1.x;
  shortA.End.y = t1.y;
  shortB.Start.x = t2.x;
  shortB.Start.y = t2.y;
  // A cut that would vanish or turn round leaves the corner sharp.
  const double reach = kTangentReach * radius;
  if (std::hypot(t1.x - a.End.x, t1.y - a.End.y) > reach ||
      std::hypot(t2.x - b.Start.x, t2.y - b.Start.y) > reach ||
      TrimLineQuadrant(shortA) != TrimLineQuadrant(a) ||
      TrimLineQuadrant(shortB) != TrimLineQuadrant(b)) {
    return false;
  }
  arc = a;
  arc.Start = shortA.End;
  arc.End = shortB.Start;
  arc.Center = LPoint(fillet.cx, fillet.cy, 0);
  arc.R = radius;
  arc.G = ShortTurnArcCode(arc.Center, t1, t2);
  CopyField(arc.Label, std::string(FieldText(a.Label)) + "_add_GainR");
  a = shortA;
  b = shortB;
  return true;
}

}  // namespace

bool AddGainR(TrimLines& path, double radius) {
  const int n = path.Lines.Count;
  if (n == 0) {
    return false;
  }
  MARRY<TRIMLINE> rounded;
  rounded.GrowBy(n);
  TRIMLINE current = path.Lines.Data[0];
  for (int i = 1; i < n; ++i) {
    TRIMLINE next = path.Lines.Data[i];
    TRIMLINE arc;
    if (RoundCorner(current, next, arc, radius)) {
      rounded.Add(current);
      rounded.Add(arc);
    } else {
      rounded.Add(current);
    }
    current = next;
  }
  rounded.Add(current);
  path.Lines.Swap(rounded);
  return true;
}
