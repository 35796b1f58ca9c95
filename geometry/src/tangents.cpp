// Tangent points and the circles of given radius or centre touching points, lines and circles.
#include <cmath>
#include <numbers>

#include "construction_helpers.h"
#include "finite_records.h"
#include "numeric.h"
#include "tangrel/tangrel.h"

using tangrel::AllFinite;
using tangrel::HasEquation;
using tangrel::IsFiniteCircle;
using tangrel::IsFinitePoint;
using tangrel::IsVertical;
using tangrel::LineK;
using tangrel::LineM;
using tangrel::LineX;
using tangrel::OffsetByDir;
using tangrel::RadiusByDir;
using tangrel::RootOf;

namespace {

// Length of (dx, dy), the squares summed in extended precision; not snapped.
double Length(double dx, double dy) {
  // The squares are summed before the single cast back to double, so the cast is the one rounding
  // before the root.
  return std::sqrt(static_cast<double>(Square(dx) + Square(dy)));
}

// One candidate of the two-solution constructions: the circle and its two touching points.
struct Candidate {
  // Output circle of this candidate; CircleFromCentre fills it before the touching points are
  // sought.
  CIRCLE* circle;
  // Touching point on the first given entity: c1 in _rrr, the line in _srr.
  LPoint* touchA;
  // Touching point on the second given entity: c2 in _rrr, the circle in _srr.
  LPoint* touchB;
};

// Run after the touching points are computed, so a NaN or infinity from any of them drops the
// candidate.
bool IsFiniteCandidate(const Candidate& c) {
  return IsFiniteCircle(*c.circle) && IsFinitePoint(*c.touchA) && IsFinitePoint(*c.touchB);
}

// Sets the ends of the candidates that hold, a lone second one moved into the first slot;
// returns how many hold.
int KeepCandidates(const Candidate& first, bool firstHolds, const Candidate& second,
                   bool secondHolds) {
  int count = 0;
  if (firstHolds) {
    SetCircleEnds(first.circle, *first.touchA, *first.touchB);
    count = 1;
  }
  if (secondHolds) {
    // With only the second holding, it is copied into the first's records, so a count of 1 always
    // means the result is in circle, touchA and touchB of `first`. E.g. firstHolds false,
    // secondHolds true gives count 1 and both records equal.
    if (!firstHolds) {
      CopyPoint(first.touchA, second.touchA);
      CopyPoint(first.touchB, second.touchB);
      CopyCircle(first.circle, second.circle);
      SetCircleEnds(first.circle, *first.touchA, *first.touchB);
    }
    SetCircleEnds(second.circle, *second.touchA, *second.touchB);
    ++count;
  }
  return count;
}

// y of the centre line of a circle touching a sloped line, offset by d as OffsetByDir gives it.
double CentreLineK(const LINE* l, double d) {
  // cos(atan(m)) equals 1/sqrt(1 + m²), so a normal offset d becomes a vertical shift of d·sqrt(1
  // + m²); e.g. slope 1 and d = 1 lower k by about 1.414.
  return LineK(l) - d / std::cos(std::atan(LineM(l)));
}

// _srs with exactly one vertical line: its touching point lies level with the centre.
bool TouchVerticalAndSloped(CIRCLE* out, LPoint* tVertical, LPoint* tSloped, const LINE* vertical,
                            const LINE* sloped, double r) {
  // The centre sits dv to the side of the vertical line, and its y is taken from the sloped line's
  // centre line at that x.
  const double dv = OffsetByDir(vertical, r);
  const double x = LineX(vertical) + dv;
  const double y = LineM(sloped) * x + CentreLineK(sloped, OffsetByDir(sloped, r));
  // Going back dv from the centre's x lands on the vertical line at the centre's height.
  tangrel::SetXY(tVertical, x - dv, y);
  CircleFromCentre(out, LPoint(x, y), r, 1);
  return _contcl(tSloped, out, sloped);
}

// _srs with two sloped lines: the centre is the crossing of their centre lines.
bool TouchTwoSloped(CIRCLE* out, LPoint* t1, LPoint* t2, const LINE* l1, const LINE* l2, double r) {
  const double m1 = LineM(l1);
  const double m2 = LineM(l2);
  // Parallel sloped lines have parallel centre lines that never cross; ZeroSnap also treats slopes
  // differing by a hair as parallel.
  if (ZeroSnap(m1 - m2) == 0) {
    return false;
  }
  const double k1 = CentreLineK(l1, OffsetByDir(l1, r));
  const double k2 = CentreLineK(l2, OffsetByDir(l2, r));
  // Solves m1·x + k1 = m2·x + k2; e.g. m1 = 1, k1 = 0, m2 = −1, k2 = 2 give x = 1 and a centre at
  // (1, 1).
  const double x = (k2 - k1) / (m1 - m2);
  CircleFromCentre(out, LPoint(x, m1 * x + k1), r, 1);
  return _contcl(t1, out, l1) && _contcl(t2, out, l2);
}

}  // namespace

bool _pr(LPoint* t1, LPoint* t2, const LPoint* p, const CIRCLE* c) {
  const double dx = c->cx - p->x;
  const double dy = c->cy - p->y;
  const double d = Length(dx, dy);
  // A point inside the circle has no tangent; a point at the centre of a point circle neither.
  if (!(std::fabs(c->R) <= d) || d == 0) {
    return false;
  }
  double g = 0;
  // g is the tangent length from p, sqrt(d² − R²); e.g. d = 2, R = 1 give g ≈ 1.732.
  if (!RootOf(static_cast<double>(Square(d) - Square(c->R)), &g)) {
    return false;
  }
  // e is half the angle between the two tangents at p, since sin e = R/d; in the example above e
  // is 30°.
  const double e = std::asin(c->R / d);
  double a = std::numbers::pi / 2;
  double s = 1;
  // atan only covers (−90°, 90°), so for a centre to the left of p, s = −1 reverses the ray
  // instead of adding 180°; with dx = 0 the direction is ±90° by the sign of dy.
  if (dx != 0) {
    a = std::atan(dy / dx);
    s = dx < 0 ? -1 : 1;
  } else if (dy < 0) {
    a = -a;
  }
  // Both touching points lie g from p, at the centre's direction turned by −e and by +e.
  const double x1 = p->x + s * g * std::cos(a - e);
  const double y1 = p->y + s * g * std::sin(a - e);
  const double x2 = p->x + s * g * std::cos(a + e);
  const double y2 = p->y + s * g * std::sin(a + e);
  if (!AllFinite(x1, y1, x2, y2)) {
    return false;
  }
  tangrel::SetXY0(t1, x1, y1);
  tangrel::SetXY0(t2, x2, y2);
  return true;
}

bool _prr(CIRCLE* o1, LPoint* t1, CIRCLE* o2, LPoint* t2, const LPoint* p, const CIRCLE* c,
          double r) {
  CIRCLE centres;
  CIRCLE aroundP;
  // Centres of the radius-r circles that touch c lie on this circle, its radius grown or shrunk by
  // c's Dir.
  CircleFromXY(&centres, c->cx, c->cy, r + RadiusByDir(c), 1);
  CircleFromXY(&aroundP, p->x, p->y, r, 1);
  LPoint q1;
  LPoint q2;
  // Cuts of the two locus circles are the centres; with no cut there is no solution, and no lone
  // one is returned.
  if (!_rr(&q1, &q2, &centres, &aroundP)) {
    return false;
  }
  CircleFromCentre(o1, q1, r, 1);
  CircleFromCentre(o2, q2, r, 1);
  if (!_contcc(t1, o1, c) || !_contcc(t2, o2, c)) {
    return false;
  }
  return IsFiniteCircle(*o1) && IsFiniteCircle(*o2) && IsFinitePoint(*t1) && IsFinitePoint(*t2);
}

bool _rr2(CIRCLE* out, LPoint* t, const CIRCLE* c, const LPoint* centre, bool near) {
  const double d = Length(c->cx - centre->x, c->cy - centre->y);
  // E.g. a centre 5 from a circle of radius 2 gives radius 3 when near, 7 otherwise.
  const double radius = near ? std::fabs(d - c->R) : std::fabs(d + c->R);
  CircleFromCentre(out, *centre, radius, 1);
  return _contcc(t, out, c) && IsFiniteCircle(*out) && IsFinitePoint(*t);
}

int _rrr(CIRCLE* o1, LPoint* t1a, LPoint* t1b, CIRCLE* o2, LPoint* t2a, LPoint* t2b,
         const CIRCLE* c1, const CIRCLE* c2, double r) {
  CIRCLE centres1;
  CIRCLE centres2;
  CircleFromXY(&centres1, c1->cx, c1->cy, r + RadiusByDir(c1), 1);
  CircleFromXY(&centres2, c2->cx, c2->cy, r + RadiusByDir(c2), 1);
  LPoint q1;
  LPoint q2;
  // Each cut of the two offset circles is a centre r away from both given circles' offset paths;
  // no cut means 0 solutions.
  if (!_rr(&q1, &q2, &centres1, &centres2)) {
    return 0;
  }
  CircleFromCentre(o1, q1, r, 1);
  CircleFromCentre(o2, q2, r, 1);
  const auto holds = [&](const Candidate& k) {
    return _contcc(k.touchA, k.circle, c1) && _contcc(k.touchB, k.circle, c2) &&
           IsFiniteCandidate(k);
  };
  const Candidate first{o1, t1a, t1b};
  const Candidate second{o2, t2a, t2b};
  const bool firstHolds = holds(first);
  const bool secondHolds = holds(second);
  return KeepCandidates(first, firstHolds, second, secondHolds);
}

int _srr(CIRCLE* o1, LPoint* t1a, LPoint* t1b, CIRCLE* o2, LPoint* t2a, LPoint* t2b, const LINE* l,
         const CIRCLE* c, double r) {
  LINE centreLine;
  // The centre line is l moved r to one side, the side picked by l's Dir.
  if (!_sd(&centreLine, l, l->Dir == 1 ? -r : r)) {
    return 0;
  }
  CIRCLE centreCircle;
  // Dir 1 grows c by r and any other Dir shrinks it, giving the locus of centres on the matching
  // side of c.
  CircleFromXY(&centreCircle, c->cx, c->cy, c->Dir == 1 ? c->R + r : c->R - r, 1);
  LPoint q1;
  LPoint q2;
  if (!_nodecl(&q1, &q2, &centreCircle, &centreLine)) {
    return 0;
  }
  CircleFromCentre(o1, q1, r, 1);
  CircleFromCentre(o2, q2, r, 1);
  const auto holds = [&](const Candidate& k) {
    return _contcl(k.touchA, k.circle, l) && _contcc(k.touchB, c, k.circle) && IsFiniteCandidate(k);
  };
  const Candidate first{o1, t1a, t1b};
  const Candidate second{o2, t2a, t2b};
  const bool firstHolds = holds(first);
  const bool secondHolds = holds(second);
  return KeepCandidates(first, firstHolds, second, secondHolds);
}

bool _rsr(LPoint* t1, LPoint* t2, const CIRCLE* c1, const CIRCLE* c2) {
  const double r1 = -RadiusByDir(c1);
  const double r2 = -RadiusByDir(c2);
  const double dx = c1->cx - c2->cx;
  const double dy = c1->cy - c2->cy;
  const double d = Length(dx, dy);
  if (d == 0) {
    return false;
  }
  // q is the cosine of the angle between the line of centres and the tangent's normal; |q| > 1
  // means no such tangent, and a NaN q fails too.
  const double q = (r1 - r2) / d;
  if (!(q >= -1 && q <= 1)) {
    return false;
  }
  // Normal direction of the tangent, in degrees: from c1 towards c2, turned by acos(q).
  double b = dy > 0 ? 90 : -90;
  if (dx != 0) {
    b = std::atan(dy / dx) / DEG;
  }
  double theta = b + std::acos(q) / DEG;
  // dx measures c2 to c1, so for dx ≥ 0 atan points from c2 to c1 and is turned by 180°; for dx <
  // 0 it already points from c1 to c2.
  if (!(dx < 0)) {
    theta -= 180;
  }
  const double cosT = std::cos(theta * DEG);
  const double sinT = std::sin(theta * DEG);
  // Both touching points share one normal angle, each scaled by its own signed radius; equal radii
  // give q = 0 and a normal at 90° to the line of centres.
  const double x1 = c1->cx + r1 * cosT;
  const double y1 = c1->cy + r1 * sinT;
  const double x2 = c2->cx + r2 * cosT;
  const double y2 = c2->cy + r2 * sinT;
  if (!AllFinite(x1, y1, x2, y2)) {
    return false;
  }
  tangrel::SetXY(t1, x1, y1);
  tangrel::SetXY(t2, x2, y2);
  return true;
}

bool _srs(CIRCLE* out, LPoint* t1, LPoint* t2, const LINE* l1, const LINE* l2, double r) {
  // Two vertical lines are parallel with no crossing of centre lines, and a line without an
  // equation cannot be offset.
  if ((IsVertical(l1) && IsVertical(l2)) || !HasEquation(l1) || !HasEquation(l2)) {
    return false;
  }
  bool found = false;
  if (IsVertical(l1)) {
    found = TouchVerticalAndSloped(out, t1, t2, l1, l2, r);
  } else if (IsVertical(l2)) {
    // The arguments are swapped so the vertical helper still writes the vertical line's point,
    // while t1 stays on l1 and t2 on l2.
    found = TouchVerticalAndSloped(out, t2, t1, l2, l1, r);
  } else {
    found = TouchTwoSloped(out, t1, t2, l1, l2, r);
  }
  return found && IsFiniteCircle(*out) && IsFinitePoint(*t1) && IsFinitePoint(*t2);
}
