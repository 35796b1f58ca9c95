// Stand-ins for the geometry of points, lines and circles without their heads, and the builders'
// steps written once for a record and a stand-in. A transform that leaves its record as it was
// when the result is not finite builds the result in a stand-in and writes the record after the
// check, copying no names (internal).
#pragma once

#include <cstdint>
#include <cstring>

#include "tangrel/records.h"

namespace tangrel {

struct PointValues {
  double x = 0;
  double y = 0;
  double z = 0;
};

// The fields of a line that LineFromPoints writes, the heads of its points aside.
struct LineValues {
  PointValues Ps;
  PointValues Pe;
  double DeltaX = 0;
  double DeltaY = 0;
  double RefA = 0;
  double RefB = 0;
  double A = 0;
  double B = 0;
  double C = 0;
  double Slope = 0;
  double Intercept = 0;
  int32_t Dir = 1;
  uint8_t Segment = 0;
  uint8_t Vertical = 0;
  uint8_t EndsSet = 0;
};

// The fields of a circle that CircleFromCentre and SetCircleEnds write, the heads aside.
struct CircleValues {
  PointValues Org;
  PointValues Ps;
  PointValues Pe;
  uint8_t Arc = 0;
  uint8_t EndsSet = 0;
  double cx = 0;
  double cy = 0;
  double R = 0;
  int32_t Dir = 1;
};

// Copies the whole name field (a record-to-record copy of equal size) and the type code. The
// records are distinct, so the name goes as one fixed-size copy, which the compiler inlines.
inline void CopyHead(ObjList* dst, const ObjList* src) {
  if (dst == src) {
    return;
  }
  std::memcpy(dst->Name, src->Name, sizeof dst->Name);
  dst->ObjType = src->ObjType;
}

template <typename Point>
PointValues ValuesOf(const Point& p) {
  return {p.x, p.y, p.z};
}

// x, y and z of src through ZeroSnap.
template <typename Dst, typename Src>
void SnapXYZ(Dst* dst, const Src& src) {
  dst->x = ZeroSnap(src.x);
  dst->y = ZeroSnap(src.y);
  dst->z = ZeroSnap(src.z);
}

// Zero the nine doubles of a line.
template <typename Line>
void ClearLineValues(Line* l) {
  l->DeltaX = l->DeltaY = l->RefA = l->RefB = 0;
  l->A = l->B = l->C = 0;
  l->Slope = l->Intercept = 0;
}

// Marks a line as x = -c/a with a = 1.
template <typename Line>
void SetVertical(Line* l, double x) {
  l->A = 1;
  l->B = 0;
  l->C = -x;
  l->Vertical = 1;
  l->Slope = NoDistance;
}

// LineFromPoints but for the heads of the line's points.
template <typename Line, typename Point>
void SetLineThroughPoints(Line* l, const Point& p, const Point& q, int dir) {
  ClearLineValues(l);
  SnapXYZ(&l->Ps, p);
  SnapXYZ(&l->Pe, q);
  l->Dir = dir;
  const double dx = ZeroSnap(q.x - p.x);
  const double dy = ZeroSnap(q.y - p.y);
  l->EndsSet = 1;
  l->Segment = 0;
  l->DeltaX = dx;
  l->DeltaY = dy;
  l->RefA = p.x;
  l->RefB = q.x;
  if (dx == 0) {
    SetVertical(l, p.x);
    return;
  }
  l->Slope = ZeroSnap(dy / dx);
  l->Intercept = ZeroSnap(p.y - l->Slope * p.x);
  l->A = dy;
  l->B = -dx;
  l->C = ZeroSnap(dx * l->Intercept);
  l->Vertical = 0;
}

template <typename Circle, typename Point>
void SetCircleCentre(Circle* c, const Point& centre, double r, int dir) {
  c->Org.x = centre.x;
  c->Org.y = centre.y;
  c->Org.z = 0;
  c->cx = centre.x;
  c->cy = centre.y;
  c->R = r;
  c->Dir = dir;
  c->Arc = 0;
  c->EndsSet = 0;
}

// SetCircleEnds but for the heads of the circle's ends.
template <typename Circle, typename Point>
void SetCircleEndPoints(Circle* c, const Point& ps, const Point& pe) {
  c->Arc = 0;
  c->EndsSet = 1;
  SnapXYZ(&c->Ps, ps);
  SnapXYZ(&c->Pe, pe);
}

}  // namespace tangrel
