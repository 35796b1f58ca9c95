// Crossings of two circles and of a line and a circle, optionally on the drawn parts only.
#include "document/element_tests.h"
#include "document/record_copy.h"
#include "tangrel/tangrel.h"

namespace {

// Writes the crossings q1 and q2 found by the library; onBoth(q) says whether q counts when only
// crossings on the drawn parts are wanted.
template <typename OnBoth>
int WriteCrossings(LPoint& first, LPoint& second, const LPoint& q1, const LPoint& q2,
                   bool onElement, OnBoth onBoth) {
  if (!onElement) {
    AssignPoint(first, q1);
    AssignPoint(second, q2);
    return SamePoint(q1, q2) ? 1 : 2;
  }
  int count = 0;
  if (onBoth(q1)) {
    AssignPoint(first, q1);
    count = 1;
  }
  if (SamePoint(q1, q2)) {
    return count;
  }
  if (!onBoth(q2)) {
    return count;
  }
  AssignPoint(second, q2);
  if (count == 0) {
    AssignPoint(first, q2);
  }
  return count + 1;
}

}  // namespace

int GetCircleCircleCross(LPoint& first, LPoint& second, const CIRCLE& c1, const CIRCLE& c2,
                         bool onElement) {
  LPoint q1;
  LPoint q2;
  if (!_rr(&q1, &q2, &c1, &c2)) {
    return 0;
  }
  return WriteCrossings(first, second, q1, q2, onElement, [&](const LPoint& q) {
    return _Onthisc(&c1, &q, 0.0) && _Onthisc(&c2, &q, 0.0);
  });
}

int GetLineCircleCross(LPoint& first, LPoint& second, const LINE& line, const CIRCLE& circle,
                       bool onElement) {
  LPoint q1;
  LPoint q2;
  if (!_sr(&q1, &q2, &line, &circle)) {
    return 0;
  }
  return WriteCrossings(first, second, q1, q2, onElement, [&](const LPoint& q) {
    return _Onthisc(&circle, &q, 0.0) && _Onthisl(&line, &q, 0.0);
  });
}
