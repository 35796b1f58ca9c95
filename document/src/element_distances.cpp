// Line construction, segment direction, distances from a point and the nearest of a chain.
#include "document/element_tests.h"

#include <utility>

#include "document/record_copy.h"
#include "tangrel/record_codes.h"
#include "tangrel/tangrel.h"

namespace {

// The walk over consecutive pairs of n elements; distance(i) measures element i. A tie within a
// pair keeps the pair's real distance and leaves the index as it was; a tie in the first pair
// gives -1 unless a later pair is nearer.
template <typename Distance>
int NearestInPairs(int n, double* out, Distance distance) {
  // For n of 1 the single distance is the result with index 0; for n of 0 it is NoDistance with
  // -1. Example, distances 2, 2, 1: the first pair ties, so best is 2 and result -1; the second
  // pair gives r 2, d 1, and since 2 > 1 the result becomes 1 + 2 - 1 = 2.
  double best = n == 1 ? distance(0) : NoDistance;
  int result = n > 0 ? 0 : -1;
  // next carries the second distance of one pair into the first of the next, so each element is
  // measured once.
  double next = n > 1 ? distance(0) : NoDistance;
  for (int i = 0; i + 1 < n; ++i) {
    double d1 = next;
    double d2 = distance(i + 1);
    next = d2;
    // r is 0 on a tie, 1 when the first of the pair is nearer and 2 when the second is; i + r - 1
    // turns it into the element's index.
    int r = d1 == d2 ? 0 : (d1 < d2 ? 1 : 2);
    double d = r == 2 ? d2 : d1;
    if (i == 0) {
      best = d;
      result = r - 1;
    } else if (best > d) {
      best = d;
      if (r != 0) {
        result = i + r - 1;
      }
    }
  }
  if (out != nullptr) {
    *out = best;
  }
  return result;
}

}  // namespace

void LineThroughPoints(LINE& line, const LPoint& p, const LPoint& q) {
  LineFromPoints(&line, p, q, 1);
  AssignPoint(line.Ps, p);
  AssignPoint(line.Pe, q);
  // When the line is vertical and q lies below p, A becomes -1 and C becomes p.x, overriding what
  // LineFromPoints set.
  if (line.Vertical && ZeroSnap(q.y - p.y) < 0) {
    line.A = -1;
    line.C = p.x;
  }
}

// Each axis direction belongs to exactly one quadrant: +x gives 1, +y 2, -x 3, -y 4. Example:
// (0,0) to (0,5) has dx 0 and dy 5, so 2; equal points give 0.
int DirectionQuadrant(const LPoint& from, const LPoint& to) {
  double dx = ZeroSnap(to.x - from.x);
  double dy = ZeroSnap(to.y - from.y);
  if (dx > 0 && dy >= 0) {
    return 1;
  }
  if (dx <= 0 && dy > 0) {
    return 2;
  }
  if (dx < 0 && dy <= 0) {
    return 3;
  }
  if (dx >= 0 && dy < 0) {
    return 4;
  }
  return 0;
}

int LineQuadrant(const LINE& line) {
  // An unbounded line has no direction and gives -1.
  return line.Segment ? DirectionQuadrant(line.Ps, line.Pe) : -1;
}

LPoint& NearerPoint(LPoint& out, const LPoint& ref, const LPoint& a, const LPoint& b) {
  // On equal distances a is chosen.
  const LPoint& nearer = _pplength(&ref, &a) > _pplength(&ref, &b) ? b : a;
  // When out is the chosen point itself, the copy is skipped.
  if (&out != &nearer) {
    out = nearer;
  }
  return out;
}

double PointLineDistance(const LPoint& p, const LINE& line) {
  LINE perpendicular;
  // NoDistance comes back when the perpendicular or its foot cannot be built; off the segment the
  // nearer endpoint counts.
  if (!_sl(&perpendicular, &line, &p)) {
    return NoDistance;
  }
  LPoint foot;
  if (!_ss(&foot, &line, &perpendicular)) {
    return NoDistance;
  }
  if (_Onthisl(&line, &foot, 0.0)) {
    return _pplength(&p, &foot);
  }
  double toStart = _pplength(&p, &line.Ps);
  double toEnd = _pplength(&p, &line.Pe);
  return toEnd < toStart ? toEnd : toStart;
}

double PointCircleDistance(const LPoint& p, const CIRCLE& circle) {
  // From the centre every point of the circle is R away, and no radial line can be drawn.
  if (SamePoint(circle.Org, p)) {
    return circle.R;
  }
  LINE radial;
  LineThroughPoints(radial, circle.Org, p);
  LPoint nearPoint;
  LPoint farPoint;
  if (!_sr(&nearPoint, &farPoint, &radial, &circle)) {
    return NoDistance;
  }
  double nearDistance = _pplength(&nearPoint, &p);
  double farDistance = _pplength(&farPoint, &p);
  // After the swap nearPoint is the crossing nearer to p.
  if (farDistance < nearDistance) {
    std::swap(nearPoint, farPoint);
    std::swap(nearDistance, farDistance);
  }
  if (_Onthisc(&circle, &nearPoint, 0.0)) {
    return nearDistance;
  }
  // When the nearer crossing is off the drawn arc, the answer is the least of the far crossing
  // (when on the arc) and both ends.
  double best = _Onthisc(&circle, &farPoint, 0.0) ? farDistance : _pplength(&p, &circle.Ps);
  double toStart = _pplength(&p, &circle.Ps);
  double toEnd = _pplength(&p, &circle.Pe);
  if (toStart < best) {
    best = toStart;
  }
  return toEnd < best ? toEnd : best;
}

double ElementDistance(const LPoint& p, const ObjList* element) {
  if (element->ObjType == kLineCode) {
    return PointLineDistance(p, *static_cast<const LINE*>(element));
  }
  return PointCircleDistance(p, *static_cast<const CIRCLE*>(element));
}

int PointElementDistance(const LPoint& p, const ObjList* e1, const ObjList* e2, double* out) {
  double d1 = ElementDistance(p, e1);
  double d2 = ElementDistance(p, e2);
  // A tie returns 0 and writes 0.0 to out, not the shared distance.
  int result = d1 == d2 ? 0 : (d1 < d2 ? 1 : 2);
  if (out != nullptr) {
    *out = result == 0 ? 0.0 : (result == 1 ? d1 : d2);
  }
  return result;
}

int NearestElementInChain(const LPoint& p, const ObjList* const* elements, int n, double* out) {
  return NearestInPairs(n, out, [&](int i) { return ElementDistance(p, elements[i]); });
}

int NearestLineInArray(const LPoint& p, const LINE* lines, int n, double* out) {
  // A LINE record holds no circle: every item is measured as a line.
  return NearestInPairs(n, out, [&](int i) { return PointLineDistance(p, lines[i]); });
}
