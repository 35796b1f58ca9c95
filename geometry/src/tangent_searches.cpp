// Radius marches behind the circles tangent to three entities.
#include "tangent_searches.h"

#include <cmath>

#include "tangrel/tangrel.h"

namespace tangrel {

namespace {

constexpr int kLineAdvances = 100000;
constexpr int kCircleAdvances = 1000;
constexpr double kHitError = 1e-11;
// Centres farther than this from the line are given up.
constexpr double kFarthestCentre = 100000;

// A circle about the centre of `c` with radius `r`.
CIRCLE OffsetCircle(const CIRCLE* c, double r) {
  CIRCLE k;
  CircleFromCentre(&k, LPoint(c->cx, c->cy), r, 1);
  return k;
}

// Offset sign of a circle's radius: inward for Dir 0, outward otherwise.
double Side(const CIRCLE* c) {
  return c->Dir == 0 ? -1 : 1;
}

// Hit tolerance for a centre at distance d from the line: looser for far centres.
double LineHitError(double d) {
  if (d > 10000) {
    return 1e-9;
  }
  if (d > 1000) {
    return 1e-11;
  }
  return 1e-12;
}

}  // namespace

int MarchTwoLinesCircle(double* r, LPoint* centre, double step, const LINE* B, const CIRCLE* c,
                        const LINE* l1, bool firstCut) {
  const double tol = 10 * std::fabs(step);
  for (int i = 0; i < kLineAdvances; ++i) {
    const CIRCLE k = OffsetCircle(c, *r + c->R);
    LPoint cut1;
    LPoint cut2;
    if (_sr(&cut1, &cut2, B, &k)) {
      CopyPoint(centre, firstCut ? &cut1 : &cut2);
      const double e = _pllength(centre, l1) - std::fabs(*r);
      if (std::fabs(e) < kHitError) {
        return kMarchHit;
      }
      if (std::fabs(e) <= tol) {
        return kMarchClose;
      }
    }
    *r += step;
  }
  return kMarchFail;
}

int MarchLineTwoCircles(double* r, LPoint* centre, double step, const LINE* l, const CIRCLE* c1,
                        const CIRCLE* c2, bool firstCut, bool noRefine) {
  const double tol = 10 * std::fabs(step);
  const double s1 = Side(c1);
  const double s2 = Side(c2);
  bool first = true;
  bool positive = true;  // sign of the error at the first evaluation
  for (int i = 0; i < kLineAdvances; ++i) {
    const CIRCLE a = OffsetCircle(c1, *r * s1 + c1->R);
    const CIRCLE b = OffsetCircle(c2, *r * s2 + c2->R);
    LPoint cut1;
    LPoint cut2;
    if (!_rr(&cut1, &cut2, &a, &b)) {
      *r += step;
      if (*r < 0) {
        return kMarchFail;
      }
      continue;
    }
    CopyPoint(centre, firstCut ? &cut1 : &cut2);
    if (_plwhitch(centre, l) != l->Dir) {
      *r += step;
      continue;
    }
    const double d = _pllength(centre, l);
    const double e = d - std::fabs(*r);
    if (first) {
      positive = e >= 0;
    }
    if (d > kFarthestCentre) {
      return kMarchFail;
    }
    if (std::fabs(e) < LineHitError(d)) {
      return kMarchHit;
    }
    if (std::fabs(e) <= tol || (e >= 0) != positive) {
      if (tol == 10 && std::fabs(e) < 0.5 && !noRefine) {
        return RefineLineTwoCircles(r, centre, l, c1, c2, firstCut);
      }
      if (!first) {
        *r -= step;  // back to the radius of the previous evaluation
      }
      return kMarchClose;
    }
    first = false;
    *r += step;
    if (*r < 0) {
      return kMarchFail;
    }
  }
  return kMarchFail;
}

int RefineLineTwoCircles(double* r, LPoint* centre, const LINE* l, const CIRCLE* c1,
                         const CIRCLE* c2, bool firstCut) {
  double scale = 1e5;
  for (int i = 5; i <= 19; ++i) {
    const int result = MarchLineTwoCircles(r, centre, 1 / scale, l, c1, c2, firstCut, true);
    if (result != kMarchClose) {
      return result == kMarchHit ? kMarchHit : kMarchFail;
    }
    scale *= 10;
  }
  return kMarchFail;
}

int MarchThreeCircles(double* r, LPoint* centre, double step, const CIRCLE* c1, const CIRCLE* c2,
                      const CIRCLE* c3, bool w1, bool w2) {
  const double tol = 10 * std::fabs(step);
  for (int i = 0; i < kCircleAdvances; ++i) {
    const CIRCLE a = OffsetCircle(c1, std::fabs(*r * Side(c1) + c1->R));
    const CIRCLE b = OffsetCircle(c2, std::fabs(*r * Side(c2) + c2->R));
    const CIRCLE c = OffsetCircle(c3, std::fabs(*r * Side(c3) + c3->R));
    LPoint ab1;
    LPoint ab2;
    LPoint ac1;
    LPoint ac2;
    if (_rr(&ab1, &ab2, &a, &b) && _rr(&ac1, &ac2, &a, &c)) {
      const LPoint& p1 = w1 ? ab1 : ab2;
      const LPoint& p2 = w2 ? ac1 : ac2;
      const double e = _pplength(&p1, &p2);
      if (e < kHitError) {
        CopyPoint(centre, &p1);
        return kMarchHit;
      }
      if (e <= tol) {
        return kMarchClose;
      }
    }
    *r += step;
  }
  return kMarchFail;
}

}  // namespace tangrel
