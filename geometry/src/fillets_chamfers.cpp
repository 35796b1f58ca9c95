// Fillet arcs between two lines and chamfers between lines and circles.
#include <cmath>

#include "construction_helpers.h"
#include "finite_records.h"
#include "numeric.h"
#include "tangrel/tangrel.h"

using tangrel::IsFiniteCircle;
using tangrel::IsFinitePoint;
using tangrel::IsVertical;
using tangrel::OffsetByDir;

namespace {

// The offset of one line meets the other line, within its segment when it is one.
bool MeetsWithin(const LINE* offset, const LINE* other) {
  LPoint p;
  return _ss(&p, offset, other) && _Onthisl(other, &p, 0);
}

// The fillet about the crossing of the two offset lines, touching each line at the first cut of
// that line with it; writes nothing when a cut cannot be formed.
bool PlaceFillet(CIRCLE* out, LPoint* t1, LPoint* t2, const LINE* offset1, const LINE* offset2,
                 const LINE* l1, const LINE* l2, double r) {
  LPoint centre;
  if (!_ss(&centre, offset1, offset2)) {
    return false;
  }
  CIRCLE fillet;
  CircleFromCentre(&fillet, centre, r, 1);
  LPoint touch1;
  LPoint touch2;
  LPoint other;
  if (!_sr(&touch1, &other, l1, &fillet) || !_sr(&touch2, &other, l2, &fillet)) {
    return false;
  }
  if (!IsFiniteCircle(fillet) || !IsFinitePoint(touch1) || !IsFinitePoint(touch2)) {
    return false;
  }
  CircleFromCentre(out, centre, r, 1);
  CopyPoint(t1, &touch1);
  CopyPoint(t2, &touch2);
  return true;
}

// The chamfer segment a-b; false when an end is not finite.
bool JoinChamfer(LINE* out, const LPoint* a, const LPoint* b) {
  if (!IsFinitePoint(*a) || !IsFinitePoint(*b)) {
    return false;
  }
  LineFromPoints(out, *a, *b, 1);
  SetLineSegment(out, 1);
  return true;
}

// Radians that an arc of length len turns on the circle; clockwise when its Dir is 0.
double ArcTurn(const CIRCLE* c, double len) {
  const double turn = len / c->R;
  return c->Dir == 0 ? -turn : turn;
}

// Writes x, y of the circle's point at the angle of q about the centre plus turn.
void TurnAlong(LPoint* out, const CIRCLE* c, const LPoint* q, double turn) {
  const double angle = PolarAngle(q->x - c->cx, q->y - c->cy) + turn;
  tangrel::SetXY(out, c->cx + c->R * std::cos(angle), c->cy + c->R * std::sin(angle));
}

}  // namespace

bool _rchanf(CIRCLE* out, LPoint* t1, LPoint* t2, const LINE* l1, const LINE* l2, double r) {
  double d1 = OffsetByDir(l1, r);
  double d2 = OffsetByDir(l2, r);
  LPoint corner;
  if ((IsVertical(l1) && IsVertical(l2)) || !_ss(&corner, l1, l2)) {
    return false;
  }
  // Each try flips the side of the offset that missed the other line (or its segment).
  for (int attempt = 0; attempt < 3; ++attempt) {
    LINE offset1;
    if (!_sd(&offset1, l1, d1)) {
      return false;
    }
    if (!MeetsWithin(&offset1, l2)) {
      d1 = -d1;
      continue;
    }
    LINE offset2;
    if (!_sd(&offset2, l2, d2)) {
      return false;
    }
    if (!MeetsWithin(&offset2, l1)) {
      d2 = -d2;
      continue;
    }
    return PlaceFillet(out, t1, t2, &offset1, &offset2, l1, l2, r);
  }
  return false;
}

bool _chanf(LINE* out, LPoint* p1, LPoint* p2, const LINE* l1, const LINE* l2, double len) {
  double along1 = l2->Dir == 0 ? -len : len;
  double along2 = l1->Dir == 0 ? -len : len;
  if (l1->A < 0) {
    along1 = -along1;
  }
  if (l2->A < 0) {
    along2 = -along2;
  }
  LPoint corner;
  if (!_ss(&corner, l1, l2)) {
    return false;
  }
  if (!l1->Segment || !l2->Segment) {
    return _spp(p1, l1, &corner, along1) && _spp(p2, l2, &corner, along2) &&
           JoinChamfer(out, p1, p2);
  }
  // Both segments: the first choice of sides whose ends lie on both segments.
  constexpr int kSigns[4][2] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
  for (const auto& sign : kSigns) {
    if (!_spp(p1, l1, &corner, sign[0] * along1) || !_spp(p2, l2, &corner, sign[1] * along2)) {
      return false;
    }
    if (_Onthisl(l1, p1, 0) && _Onthisl(l2, p2, 0)) {
      return JoinChamfer(out, p1, p2);
    }
  }
  return false;
}

bool _chanfrr(LINE* o1, LPoint* a1, LPoint* b1, LINE* o2, LPoint* a2, LPoint* b2, const CIRCLE* c1,
              const CIRCLE* c2, double len) {
  LPoint q1;
  LPoint q2;
  if (!_rr(&q1, &q2, c1, c2) || c1->R == 0 || c2->R == 0) {
    return false;
  }
  const double turn1 = ArcTurn(c1, len);
  const double turn2 = ArcTurn(c2, len);
  TurnAlong(a1, c1, &q1, turn1);
  TurnAlong(a2, c1, &q2, turn1);
  TurnAlong(b1, c2, &q1, turn2);
  TurnAlong(b2, c2, &q2, turn2);
  return JoinChamfer(o1, a1, b1) && JoinChamfer(o2, a2, b2);
}

bool _chanfsr(LINE* o1, LPoint* a1, LPoint* b1, LINE* o2, LPoint* a2, LPoint* b2, const LINE* l,
              const CIRCLE* c, double len) {
  LPoint q1;
  LPoint q2;
  if (!_sr(&q1, &q2, l, c) || c->R == 0) {
    return false;
  }
  const double turn = ArcTurn(c, len);
  TurnAlong(a1, c, &q1, turn);
  TurnAlong(a2, c, &q2, turn);
  const double along = l->Dir == 0 ? -len : len;
  return _spp(b1, l, &q1, along) && _spp(b2, l, &q2, along) && JoinChamfer(o1, a1, b1) &&
         JoinChamfer(o2, a2, b2);
}
