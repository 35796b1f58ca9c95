// Moving the origin and rotating points, circles and lines in place.
#include <cmath>

#include "finite_records.h"
#include "numeric.h"
#include "record_values.h"
#include "tangrel/tangrel.h"

namespace {

using tangrel::CircleValues;
using tangrel::IsFiniteCircle;
using tangrel::IsFiniteLine;
using tangrel::IsFinitePoint;
using tangrel::LineValues;
using tangrel::PointValues;
using tangrel::SnapXYZ;
using tangrel::ValuesOf;

// The point re-expressed relative to `origin`; z becomes 0.
PointValues Moved(const LPoint& origin, const PointValues& p) {
  return {p.x - origin.x, p.y - origin.y, 0};
}

// The point turned about `centre` by `deg` degrees counter-clockwise; z becomes 0.
PointValues Rotated(const LPoint& centre, const PointValues& p, double deg) {
  const double dx = p.x - centre.x;
  const double dy = p.y - centre.y;
  const double d = static_cast<double>(std::sqrt(Square(dx) + Square(dy)));
  double a = 0;
  if (dx != 0) {
    a = ZeroSnap(std::atan(dy / dx) / DEG);
  } else {
    a = dy >= 0 ? 90 : -90;
  }
  // atan covers (-90, 90): the left half plane negates the radius instead of adding 180.
  const double s = dx >= 0 ? 1 : -1;
  a += deg;
  return {ZeroSnap(centre.x + s * d * std::cos(a * DEG)),
          ZeroSnap(centre.y + s * d * std::sin(a * DEG)), 0};
}

// Which test marks a line as horizontal when it has no defining points.
enum class HorizontalBy { kCoefficientA, kSlope };

// Two points of the line: its own ends when set, otherwise two samples 50 apart.
void DefiningPoints(const LINE& l, HorizontalBy rule, PointValues* p, PointValues* q) {
  if (l.EndsSet == 1) {
    SnapXYZ(p, l.Ps);
    SnapXYZ(q, l.Pe);
    return;
  }
  const auto y_at = [&l](double x) { return ZeroSnap((-l.A * x - l.C) / l.B); };
  const auto x_at = [&l](double y) { return ZeroSnap((-l.B * y - l.C) / l.A); };
  const bool horizontal = rule == HorizontalBy::kCoefficientA ? l.A == 0 : l.Slope == 0;
  if (l.Vertical == 1) {
    *p = {-l.C / l.A, 0, 0};
    *q = {-l.C / l.A, 50, 0};
  } else if (horizontal) {
    *p = {0, -l.C / l.B, 0};
    *q = {50, -l.C / l.B, 0};
  } else if (l.Slope > 1 || l.Slope < -1) {
    *p = {0, y_at(0), 0};
    *q = {50, y_at(50), 0};
  } else {
    *p = {x_at(0), 0, 0};
    *q = {x_at(50), 50, 0};
  }
}

template <typename Dst>
void StoreXYZ(Dst* dst, const PointValues& p) {
  dst->x = p.x;
  dst->y = p.y;
  dst->z = p.z;
}

// Rebuilds the line through its two transformed defining points; Dir becomes 1, Segment stays.
// A result that is not finite leaves the line unchanged and gives false. Ends of their own keep
// their heads; sampled ones take a new point's.
template <typename Step>
bool TransformLine(LINE* l, HorizontalBy rule, Step step) {
  PointValues p;
  PointValues q;
  DefiningPoints(*l, rule, &p, &q);
  LineValues result;
  tangrel::SetLineThroughPoints(&result, step(p), step(q), 1);
  if (l->Segment == 1) {
    result.Segment = 1;
  }
  if (!IsFiniteLine(result)) {
    return false;
  }
  if (l->EndsSet != 1) {
    const LPoint sampled;
    tangrel::CopyHead(&l->Ps, &sampled);
    tangrel::CopyHead(&l->Pe, &sampled);
  }
  StoreXYZ(&l->Ps, result.Ps);
  StoreXYZ(&l->Pe, result.Pe);
  l->DeltaX = result.DeltaX;
  l->DeltaY = result.DeltaY;
  l->RefA = result.RefA;
  l->RefB = result.RefB;
  l->A = result.A;
  l->B = result.B;
  l->C = result.C;
  l->Slope = result.Slope;
  l->Intercept = result.Intercept;
  l->Dir = result.Dir;
  l->Segment = result.Segment;
  l->Vertical = result.Vertical;
  l->EndsSet = result.EndsSet;
  return true;
}

// Moves or turns the centre and, when set, the end points; Dir becomes 1. `keep_lone_arc`
// keeps the Arc flag of a circle without end points (a rotation does, a move does not).
template <typename Step>
bool TransformCircle(CIRCLE* c, bool keep_lone_arc, Step step) {
  CircleValues result;
  tangrel::SetCircleCentre(&result, step(PointValues{c->cx, c->cy, 0}), c->R, 1);
  if (c->EndsSet == 1) {
    PointValues ps;
    PointValues pe;
    SnapXYZ(&ps, c->Ps);
    SnapXYZ(&pe, c->Pe);
    tangrel::SetCircleEndPoints(&result, step(ps), step(pe));
    result.Arc = c->Arc;
  } else if (keep_lone_arc) {
    result.Arc = c->Arc;
  }
  if (!IsFiniteCircle(result)) {
    return false;
  }
  StoreXYZ(&c->Org, result.Org);
  if (result.EndsSet == 1) {
    StoreXYZ(&c->Ps, result.Ps);
    StoreXYZ(&c->Pe, result.Pe);
  }
  c->Arc = result.Arc;
  c->EndsSet = result.EndsSet;
  c->cx = result.cx;
  c->cy = result.cy;
  c->R = result.R;
  c->Dir = result.Dir;
  return true;
}

// Stores a transformed point when it is finite.
bool StorePoint(LPoint* p, const PointValues& result) {
  if (!IsFinitePoint(result)) {
    return false;
  }
  StoreXYZ(p, result);
  return true;
}

}  // namespace

bool _moveorgp(const LPoint* origin, LPoint* p) {
  return StorePoint(p, Moved(*origin, ValuesOf(*p)));
}

bool _moveorgc(const LPoint* origin, CIRCLE* c) {
  return TransformCircle(c, false, [origin](const PointValues& p) { return Moved(*origin, p); });
}

bool _moveorgl(const LPoint* origin, LINE* l) {
  return TransformLine(l, HorizontalBy::kCoefficientA,
                       [origin](const PointValues& p) { return Moved(*origin, p); });
}

bool _roundp(const LPoint* centre, LPoint* p, double deg) {
  return StorePoint(p, Rotated(*centre, ValuesOf(*p), deg));
}

bool _roundc(const LPoint* centre, CIRCLE* c, double deg) {
  return TransformCircle(c, true,
                         [centre, deg](const PointValues& p) { return Rotated(*centre, p, deg); });
}

bool _roundl(const LPoint* centre, LINE* l, double deg) {
  return TransformLine(l, HorizontalBy::kSlope,
                       [centre, deg](const PointValues& p) { return Rotated(*centre, p, deg); });
}
