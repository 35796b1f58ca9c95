// Circles tangent to three entities: three lines, two lines and a circle, a line and two
// circles, three circles.
#include <cmath>

#include "finite_records.h"
#include "numeric.h"
#include "tangent_searches.h"
#include "tangrel/tangrel.h"

namespace {

using tangrel::AllFinite;
using tangrel::MarchLevels;
using tangrel::SetXY;

constexpr int kTwoLinesCircleLevels = 16;
constexpr int kLineTwoCirclesLevels = 20;
constexpr int kThreeCirclesLevels = 16;
// Downward passes of the line and two circles search start from this radius.
constexpr double kLargestRadius = 10000;

// A found circle and its three touching points, in the caller's output order.
struct Tangent {
  LPoint centre;
  double r = 0;
  LPoint touch[3];
};

// The result circle about `centre` with radius `r`, as a temporary record.
CIRCLE CircleAbout(const LPoint& centre, double r) {
  CIRCLE c;
  CircleFromCentre(&c, centre, r, 1);
  return c;
}

// A search leaves its circle tangent only to within its tolerance, so the cuts that give the
// touching points may miss by a hair; the touching points fall back to the nearest points then.

// Where the found circle k touches circle c: the first cut of the two (k first when `k_first`),
// else the point of c on the line of centres whose distance from k's centre is nearer k's radius.
bool TouchCircle(const CIRCLE& k, const CIRCLE& c, bool k_first, LPoint* out) {
  LPoint second;
  if (k_first ? _rr(out, &second, &k, &c) : _rr(out, &second, &c, &k)) {
    return true;
  }
  const double dx = k.cx - c.cx;
  const double dy = k.cy - c.cy;
  const double d = static_cast<double>(std::sqrt(Square(dx) + Square(dy)));
  if (!(d > 0)) {
    return false;
  }
  const LPoint centre(k.cx, k.cy);
  const LPoint toward(c.cx + c.R * dx / d, c.cy + c.R * dy / d);
  const LPoint away(c.cx - c.R * dx / d, c.cy - c.R * dy / d);
  const auto miss = [&](const LPoint& p) {
    return std::fabs(_pplength(&p, &centre) - std::fabs(k.R));
  };
  *out = miss(toward) <= miss(away) ? toward : away;
  return true;
}

// Where the found circle k touches line l: the first cut of the two, else the foot of the
// perpendicular from k's centre.
bool TouchLine(const LINE& l, const CIRCLE& k, LPoint* out) {
  LPoint second;
  const LPoint centre(k.cx, k.cy);
  return _sr(out, &second, &l, &k) || _sr2(out, &l, &centre);
}

bool IsFinite(const Tangent& t) {
  return AllFinite(t.centre.x, t.centre.y, t.r, t.touch[0].x, t.touch[0].y, t.touch[1].x,
                   t.touch[1].y, t.touch[2].x, t.touch[2].y);
}

// Writes a found circle (Dir 1, no ends, head kept) and x and y of its touching points.
void WriteTangent(const Tangent& t, CIRCLE* out, LPoint* p1, LPoint* p2, LPoint* p3) {
  CircleFromCentre(out, t.centre, t.r, 1);
  LPoint* points[3] = {p1, p2, p3};
  for (int i = 0; i < 3; ++i) {
    SetXY(points[i], t.touch[i].x, t.touch[i].y);
  }
}

// Fills the second result with a copy of the first, heads included.
void CopyFirstToSecond(const CIRCLE* o1, const LPoint* p1, const LPoint* p2, const LPoint* p3,
                       CIRCLE* o2, LPoint* q1, LPoint* q2, LPoint* q3) {
  CopyCircle(o2, o1);
  CopyPoint(q1, p1);
  CopyPoint(q2, p2);
  CopyPoint(q3, p3);
}

// Fills `t` with the circle about `centre` of radius `r` and the touching points that
// `touch(circle, points)` forms; false when one cannot be formed or a value is not finite.
template <typename Touch>
bool Complete(const LPoint& centre, double r, Tangent* t, Touch touch) {
  t->centre = centre;
  t->r = r;
  return touch(CircleAbout(centre, r), t->touch) && IsFinite(*t);
}

// Touching points on c, l1 and l2.
bool TouchTwoLinesCircle(const LPoint& centre, double r, const LINE* l1, const LINE* l2,
                         const CIRCLE* c, Tangent* t) {
  return Complete(centre, r, t, [&](const CIRCLE& k, LPoint* p) {
    return TouchCircle(k, *c, true, &p[0]) && TouchLine(*l1, k, &p[1]) && TouchLine(*l2, k, &p[2]);
  });
}

// Touching points on c1, c2 and l.
bool TouchLineTwoCircles(const LPoint& centre, double r, const LINE* l, const CIRCLE* c1,
                         const CIRCLE* c2, Tangent* t) {
  return Complete(centre, r, t, [&](const CIRCLE& k, LPoint* p) {
    return TouchCircle(k, *c1, true, &p[0]) && TouchCircle(k, *c2, true, &p[1]) &&
           TouchLine(*l, k, &p[2]);
  });
}

// Touching points on c1, c2 and c3.
bool TouchThreeCircles(const LPoint& centre, double r, const CIRCLE* c1, const CIRCLE* c2,
                       const CIRCLE* c3, Tangent* t) {
  return Complete(centre, r, t, [&](const CIRCLE& k, LPoint* p) {
    return TouchCircle(k, *c1, true, &p[0]) && TouchCircle(k, *c2, false, &p[1]) &&
           TouchCircle(k, *c3, false, &p[2]);
  });
}

// Two parallel lines: the centres of the circles of half their distance on the middle parallel
// `mid`, touching c from outside, or from inside when the outer ones do not reach the middle.
bool ParallelLinesCentres(const LINE* mid, const LINE* l1, const LINE* l2, const CIRCLE* c,
                          double* h, LPoint* q1, LPoint* q2) {
  const double d = _sslength(l1, l2);
  if (d == 0 || d == NoDistance || !tangrel::IsFiniteLine(*mid)) {
    return false;
  }
  *h = d / 2;
  const LPoint org(c->cx, c->cy);
  const CIRCLE outer = CircleAbout(org, *h + c->R);
  const CIRCLE inner = CircleAbout(org, *h - c->R);
  return _sr(q1, q2, mid, &outer) || _sr(q1, q2, mid, &inner);
}

// Crossing lines: marches the radius from 0 along the bisector `bisector`, downwards when c's
// Dir is 0; `first_cut` picks the bisector's cut with the offset circle.
bool SearchTwoLinesCircle(const LINE* bisector, const LINE* l1, const LINE* l2, const CIRCLE* c,
                          bool first_cut, Tangent* t) {
  double r = 0;
  LPoint centre;
  const bool hit = MarchLevels(kTwoLinesCircleLevels, c->Dir == 0 ? -1 : 1, [&](double step) {
    return tangrel::MarchTwoLinesCircle(&r, &centre, step, bisector, c, l1, first_cut);
  });
  return hit && TouchTwoLinesCircle(centre, r, l1, l2, c, t);
}

// One pass of the line and two circles search from `start` with steps of sign `sign`.
bool SearchLineTwoCircles(double start, double sign, bool first_cut, bool no_refine, const LINE* l,
                          const CIRCLE* c1, const CIRCLE* c2, Tangent* t) {
  double r = start;
  LPoint centre;
  const bool hit = MarchLevels(kLineTwoCirclesLevels, sign, [&](double step) {
    return tangrel::MarchLineTwoCircles(&r, &centre, step, l, c1, c2, first_cut, no_refine);
  });
  return hit && TouchLineTwoCircles(centre, r, l, c1, c2, t);
}

bool SameCircle(const Tangent& a, const Tangent& b) {
  return ZeroSnap(b.centre.x - a.centre.x) == 0 && ZeroSnap(b.centre.y - a.centre.y) == 0 &&
         ZeroSnap(b.r - a.r) == 0;
}

}  // namespace

bool _sssr(CIRCLE* out, LPoint* t1, LPoint* t2, LPoint* t3, const LINE* l1, const LINE* l2,
           const LINE* l3) {
  LINE b12;
  LINE b13;
  LINE b23;
  const bool cross12 = _ssdiv(&b12, l1, l2);
  const bool cross13 = _ssdiv(&b13, l1, l3);
  const bool cross23 = _ssdiv(&b23, l2, l3);
  if (!cross12 && !cross13) {
    return false;
  }
  // With one pair parallel the other two pairs cross; B23 is used only as a crossing bisector.
  Tangent t;
  bool found = false;
  if (!cross12) {
    found = cross23 && _ss(&t.centre, &b13, &b23);
  } else if (!cross13) {
    found = cross23 && _ss(&t.centre, &b12, &b23);
  } else {
    found = _ss(&t.centre, &b12, &b13);
  }
  if (!found || !_sr2(&t.touch[0], l1, &t.centre) || !_sr2(&t.touch[1], l2, &t.centre) ||
      !_sr2(&t.touch[2], l3, &t.centre)) {
    return false;
  }
  t.r = _pplength(&t.touch[0], &t.centre);
  if (!IsFinite(t)) {
    return false;
  }
  WriteTangent(t, out, t1, t2, t3);
  return true;
}

bool _ssrr(CIRCLE* o1, LPoint* t1c, LPoint* t1a, LPoint* t1b, CIRCLE* o2, LPoint* t2c, LPoint* t2a,
           LPoint* t2b, const LINE* l1, const LINE* l2, const CIRCLE* c) {
  // Not finite until _ssdiv writes it: parallel lines whose middle cannot be formed leave it so.
  LINE bisector;
  LineFromCoefficients(&bisector, NAN, NAN, NAN, 1);
  Tangent first;
  Tangent second;
  bool found_first = false;
  bool found_second = false;
  if (_ssdiv(&bisector, l1, l2)) {
    found_first = SearchTwoLinesCircle(&bisector, l1, l2, c, false, &first);
    found_second = SearchTwoLinesCircle(&bisector, l1, l2, c, true, &second);
  } else {
    double h = 0;
    LPoint q1;
    LPoint q2;
    if (ParallelLinesCentres(&bisector, l1, l2, c, &h, &q1, &q2)) {
      found_first = TouchTwoLinesCircle(q1, h, l1, l2, c, &first);
      found_second = TouchTwoLinesCircle(q2, h, l1, l2, c, &second);
    }
  }
  // A lone solution fills both results, so that true always comes with the first one written.
  if (!found_first && !found_second) {
    return false;
  }
  WriteTangent(found_first ? first : second, o1, t1c, t1a, t1b);
  WriteTangent(found_second ? second : first, o2, t2c, t2a, t2b);
  return true;
}

bool _srrr(CIRCLE* o1, LPoint* t1a, LPoint* t1b, LPoint* t1c, CIRCLE* o2, LPoint* t2a, LPoint* t2b,
           LPoint* t2c, const LINE* l, const CIRCLE* c1, const CIRCLE* c2) {
  const LPoint org1(c1->cx, c1->cy);
  const LPoint org2(c2->cx, c2->cy);
  const double half_gap = (_pplength(&org1, &org2) - c1->R - c2->R) / 2;
  struct Pass {
    double start;
    double sign;
    bool first_cut;
  };
  const Pass passes[] = {{half_gap, 1, false},
                         {kLargestRadius, -1, false},
                         {half_gap, 1, true},
                         {kLargestRadius, -1, true}};
  Tangent found[2];
  int count = 0;
  for (const Pass& pass : passes) {
    Tangent t;
    if (!SearchLineTwoCircles(pass.start, pass.sign, pass.first_cut, count > 0, l, c1, c2, &t)) {
      continue;
    }
    if (count == 1 && SameCircle(found[0], t)) {
      continue;
    }
    found[count++] = t;
    if (count == 2) {
      break;
    }
  }
  if (count == 0) {
    return false;
  }
  WriteTangent(found[0], o1, t1a, t1b, t1c);
  if (count == 2) {
    WriteTangent(found[1], o2, t2a, t2b, t2c);
  } else {
    CopyFirstToSecond(o1, t1a, t1b, t1c, o2, t2a, t2b, t2c);
  }
  return true;
}

bool _rrrr(CIRCLE* out, LPoint* t1, LPoint* t2, LPoint* t3, const CIRCLE* c1, const CIRCLE* c2,
           const CIRCLE* c3) {
  const LPoint org1(c1->cx, c1->cy);
  const LPoint org2(c2->cx, c2->cy);
  const double half_gap = (_pplength(&org1, &org2) - c1->R - c2->R) / 2;
  const bool branches[4][2] = {{true, true}, {true, false}, {false, true}, {false, false}};
  for (const auto& [w1, w2] : branches) {
    double r = half_gap;
    LPoint centre;
    const bool hit = MarchLevels(kThreeCirclesLevels, 1, [&, w1 = w1, w2 = w2](double step) {
      return tangrel::MarchThreeCircles(&r, &centre, step, c1, c2, c3, w1, w2);
    });
    Tangent t;
    if (hit && TouchThreeCircles(centre, r, c1, c2, c3, &t)) {
      WriteTangent(t, out, t1, t2, t3);
      return true;
    }
  }
  return false;
}
