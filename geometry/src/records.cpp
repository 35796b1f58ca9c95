// Builders of the point, line and circle records.
#include "tangrel/records.h"

#include <cmath>
#include <numbers>

#include "record_values.h"

using tangrel::ClearLineValues;
using tangrel::CopyHead;
using tangrel::SetVertical;

// Sets the type code, then the geometry through CircleFromXY, which snaps the centre and radius.
CIRCLE::CIRCLE(double x, double y, double r, int32_t dir) {
  ObjType = kCircleCode;
  CircleFromXY(this, x, y, r, dir);
}

void ClearLine(LINE* l) {
  ClearLineValues(l);
  SetPointXYZ(&l->Ps, 0, 0, 0);
  SetPointXYZ(&l->Pe, 0, 0, 0);
  l->Vertical = 0;
  l->Segment = 0;
  l->EndsSet = 0;
}

// Reads a*x + b*y + c = 0: a=2, b=-1, c=3 gives slope 2 and intercept 3, i.e. y = 2x + 3; b = 0
// marks the line vertical with slope NoDistance and intercept 0.
void LineFromCoefficients(LINE* l, double a, double b, double c, int dir) {
  ClearLine(l);
  l->Dir = dir;
  l->A = a;
  l->B = b;
  l->C = c;
  l->DeltaX = b;
  l->DeltaY = a;
  if (b != 0) {
    l->Slope = ZeroSnap(-a / b);
    l->Intercept = ZeroSnap(-c / b);
    l->RefB = l->Intercept;
    l->Vertical = 0;
  } else {
    l->Vertical = 1;
    l->Slope = NoDistance;
  }
}

// Stores y = m*x + k as m*x - y + k = 0 without snapping m or k.
void LineFromSlope(LINE* l, double m, double k, int dir) {
  ClearLine(l);
  l->Dir = dir;
  l->Slope = m;
  l->Intercept = k;
  l->A = m;
  l->B = -1;
  l->C = k;
  l->Vertical = 0;
  l->DeltaX = -1;
  l->DeltaY = m;
  l->RefB = k;
}

// Heads are copied first because SetLineThroughPoints writes only coordinates and line values; the
// result is a non-segment line with EndsSet 1.
void LineFromPoints(LINE* l, LPoint p, LPoint q, int dir) {
  CopyHead(&l->Ps, &p);
  CopyHead(&l->Pe, &q);
  tangrel::SetLineThroughPoints(l, p, q, dir);
}

void LineFromAngle(LINE* l, LPoint p, double deg, int dir) {
  ClearLine(l);
  CopyPoint(&l->Ps, &p);
  l->Dir = dir;
  l->Segment = 0;
  l->EndsSet = 0;
  l->RefA = p.x;
  l->RefB = p.y;
  // Only exactly +-90 degrees gives a vertical line; any other angle goes through tan.
  if (deg == 90 || deg == -90) {
    SetVertical(l, p.x);
    l->DeltaX = 0;
    l->DeltaY = -p.x;
    return;
  }
  l->Slope = ZeroSnap(std::tan(deg * DEG));
  l->Intercept = ZeroSnap(p.y - p.x * l->Slope);
  l->A = l->Slope;
  l->B = -1;
  l->C = l->Intercept;
  l->Vertical = 0;
  l->DeltaX = -1;
  l->DeltaY = l->Slope;
}

// The flag takes effect only on a line whose ends are set; otherwise the call does nothing.
void SetLineSegment(LINE* l, uint8_t flag) {
  if (l->EndsSet == 1) {
    l->Segment = flag;
  }
}

// Every double goes through ZeroSnap; the flags and Dir are copied as they are.
void CopyLine(LINE* dst, const LINE* src) {
  CopyHead(dst, src);
  CopyPoint(&dst->Ps, &src->Ps);
  CopyPoint(&dst->Pe, &src->Pe);
  dst->DeltaX = ZeroSnap(src->DeltaX);
  dst->DeltaY = ZeroSnap(src->DeltaY);
  dst->RefA = ZeroSnap(src->RefA);
  dst->RefB = ZeroSnap(src->RefB);
  dst->A = ZeroSnap(src->A);
  dst->B = ZeroSnap(src->B);
  dst->C = ZeroSnap(src->C);
  dst->Slope = ZeroSnap(src->Slope);
  dst->Intercept = ZeroSnap(src->Intercept);
  dst->Dir = src->Dir;
  dst->Segment = src->Segment;
  dst->Vertical = src->Vertical;
  dst->EndsSet = src->EndsSet;
}

// Unlike CircleFromXY, the centre and radius are stored unsnapped; the ends and the arc flag are
// cleared.
void CircleFromCentre(CIRCLE* c, LPoint centre, double r, int dir) {
  tangrel::SetCircleCentre(c, centre, r, dir);
}

void CircleFromXY(CIRCLE* c, double cx, double cy, double r, int dir) {
  SetPointXYZ(&c->Org, cx, cy, 0);
  c->cx = ZeroSnap(cx);
  c->cy = ZeroSnap(cy);
  c->R = ZeroSnap(r);
  c->Dir = dir;
  c->Arc = 0;
  c->EndsSet = 0;
}

// Resets Arc to 0, so SetCircleArc must come after this call to mark an arc.
void SetCircleEnds(CIRCLE* c, LPoint ps, LPoint pe) {
  CopyHead(&c->Ps, &ps);
  CopyHead(&c->Pe, &pe);
  tangrel::SetCircleEndPoints(c, ps, pe);
}

void SetCircleArc(CIRCLE* c, uint8_t flag) {
  if (c->EndsSet == 1) {
    c->Arc = flag;
  }
}

void CopyCircle(CIRCLE* dst, const CIRCLE* src) {
  CopyHead(dst, src);
  CopyPoint(&dst->Org, &src->Org);
  CopyPoint(&dst->Ps, &src->Ps);
  CopyPoint(&dst->Pe, &src->Pe);
  dst->Arc = src->Arc;
  dst->EndsSet = src->EndsSet;
  dst->cx = ZeroSnap(src->cx);
  dst->cy = ZeroSnap(src->cy);
  dst->R = ZeroSnap(src->R);
  dst->Dir = src->Dir;
}

void CopyPoint(LPoint* dst, const LPoint* src) {
  CopyHead(dst, src);
  tangrel::SnapXYZ(dst, *src);
}

void SetPointXYZ(LPoint* p, double x, double y, double z) {
  p->x = x;
  p->y = y;
  p->z = z;
}

// Angle of (dx, dy) in radians: dx=-1, dy=1 gives atan(-1) + pi = 3pi/4; dx=0 gives -pi/2 for
// negative dy, else pi/2, including (0,0).
double PolarAngle(double dx, double dy) {
  constexpr double pi = std::numbers::pi;
  if (dx == 0) {
    return dy < 0 ? -pi / 2 : pi / 2;
  }
  const double angle = std::atan(dy / dx);
  return dx < 0 ? angle + pi : angle;
}
