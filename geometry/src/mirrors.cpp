// Mirroring points, circles and lines in the Y axis, the X axis or through the origin.
#include <utility>

#include "finite_records.h"
#include "tangrel/tangrel.h"

namespace {

using tangrel::IsFiniteCircle;
using tangrel::IsFiniteLine;
using tangrel::IsFinitePoint;

// Mode 1 mirrors in the Y axis, mode 2 through the origin, any other mode in the X axis.
void Mirror(LPoint* p, int mode) {
  if (mode == 1) {
    p->x = -p->x;
  } else if (mode == 2) {
    p->x = -p->x;
    p->y = -p->y;
  } else {
    p->y = -p->y;
  }
}

// A snapped copy of `p`, name included, mirrored.
LPoint MirroredCopy(const LPoint& p, int mode) {
  LPoint copy;
  CopyPoint(&copy, &p);
  Mirror(&copy, mode);
  return copy;
}

}  // namespace

bool _pmirror(LPoint* p, int mode) {
  if (!IsFinitePoint(*p)) {
    return false;
  }
  Mirror(p, mode);
  return true;
}

// The Arc and EndsSet flags stay as they were: a full circle gains no end points.
bool _cmirror(CIRCLE* c, int mode) {
  LPoint ps = MirroredCopy(c->Ps, mode);
  LPoint pe = MirroredCopy(c->Pe, mode);
  // A reflection reverses the sense of rotation: swap the ends so that the arc still runs
  // counter-clockwise from Ps to Pe. A half turn keeps it.
  if (mode != 2) {
    std::swap(ps, pe);
  }
  CIRCLE result = *c;
  CircleFromCentre(&result, MirroredCopy(c->Org, mode), c->R, 1);
  if (c->EndsSet == 1) {
    SetCircleEnds(&result, ps, pe);
  }
  result.Arc = c->Arc;
  if (!IsFiniteCircle(result)) {
    return false;
  }
  *c = result;
  return true;
}

bool _lmirror(LINE* l, int mode) {
  LINE result = *l;
  if (l->Segment == 1) {
    LineFromPoints(&result, MirroredCopy(l->Ps, mode), MirroredCopy(l->Pe, mode), 1);
    SetLineSegment(&result, 1);
  } else if (mode == 1) {
    LineFromCoefficients(&result, -l->A, l->B, l->C, 1);
  } else if (mode == 2) {
    LineFromCoefficients(&result, -l->A, -l->B, l->C, 1);
  } else {
    LineFromCoefficients(&result, l->A, -l->B, l->C, 1);
  }
  if (!IsFiniteLine(result)) {
    return false;
  }
  *l = result;
  return true;
}
