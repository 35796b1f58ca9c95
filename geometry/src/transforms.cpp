// Moving the origin and rotating points, circles and lines in place.
#include <cmath>

#include "finite_records.h"
#include "numeric.h"
#include "tangrel/tangrel.h"

namespace {

using tangrel::IsFiniteCircle;
using tangrel::IsFiniteLine;
using tangrel::IsFinitePoint;

// The point re-expressed relative to `origin`; z becomes 0, the head is kept.
LPoint Moved(const LPoint& origin, LPoint p) {
  SetPointXYZ(&p, p.x - origin.x, p.y - origin.y, 0);
  return p;
}

// The point turned about `centre` by `deg` degrees counter-clockwise; z becomes 0.
LPoint Rotated(const LPoint& centre, LPoint p, double deg) {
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
  SetPointXYZ(&p, ZeroSnap(centre.x + s * d * std::cos(a * DEG)),
              ZeroSnap(centre.y + s * d * std::sin(a * DEG)), 0);
  return p;
}

// Which test marks a line as horizontal when it has no defining points.
enum class HorizontalBy { kCoefficientA, kSlope };

// Two points of the line: its own ends when set, otherwise two samples 50 apart.
void DefiningPoints(const LINE& l, HorizontalBy rule, LPoint* p, LPoint* q) {
  if (l.EndsSet == 1) {
    CopyPoint(p, &l.Ps);
    CopyPoint(q, &l.Pe);
    return;
  }
  const auto y_at = [&l](double x) { return ZeroSnap((-l.A * x - l.C) / l.B); };
  const auto x_at = [&l](double y) { return ZeroSnap((-l.B * y - l.C) / l.A); };
  const bool horizontal = rule == HorizontalBy::kCoefficientA ? l.A == 0 : l.Slope == 0;
  if (l.Vertical == 1) {
    *p = LPoint(-l.C / l.A, 0);
    *q = LPoint(-l.C / l.A, 50);
  } else if (horizontal) {
    *p = LPoint(0, -l.C / l.B);
    *q = LPoint(50, -l.C / l.B);
  } else if (l.Slope > 1 || l.Slope < -1) {
    *p = LPoint(0, y_at(0));
    *q = LPoint(50, y_at(50));
  } else {
    *p = LPoint(x_at(0), 0);
    *q = LPoint(x_at(50), 50);
  }
}

// Rebuilds the line through its two transformed defining points; Dir becomes 1, Segment stays.
// A result that is not finite leaves the line unchanged and gives false.
template <typename Step>
bool TransformLine(LINE* l, HorizontalBy rule, Step step) {
  LPoint p;
  LPoint q;
  DefiningPoints(*l, rule, &p, &q);
  LINE result = *l;
  LineFromPoints(&result, step(p), step(q), 1);
  if (l->Segment == 1) {
    SetLineSegment(&result, 1);
  }
  if (!IsFiniteLine(result)) {
    return false;
  }
  *l = result;
  return true;
}

// Moves or turns the centre and, when set, the end points; Dir becomes 1. `keep_lone_arc`
// keeps the Arc flag of a circle without end points (a rotation does, a move does not).
template <typename Step>
bool TransformCircle(CIRCLE* c, bool keep_lone_arc, Step step) {
  const uint8_t ends_set = c->EndsSet;
  const uint8_t arc = c->Arc;
  CIRCLE result = *c;
  CircleFromCentre(&result, step(LPoint(c->cx, c->cy)), c->R, 1);
  if (ends_set == 1) {
    LPoint ps;
    LPoint pe;
    CopyPoint(&ps, &c->Ps);
    CopyPoint(&pe, &c->Pe);
    SetCircleEnds(&result, step(ps), step(pe));
    result.Arc = arc;
  } else if (keep_lone_arc) {
    result.Arc = arc;
  }
  if (!IsFiniteCircle(result)) {
    return false;
  }
  *c = result;
  return true;
}

// Stores a transformed point when it is finite.
bool StorePoint(LPoint* p, const LPoint& result) {
  if (!IsFinitePoint(result)) {
    return false;
  }
  *p = result;
  return true;
}

}  // namespace

bool _moveorgp(const LPoint* origin, LPoint* p) {
  return StorePoint(p, Moved(*origin, *p));
}

bool _moveorgc(const LPoint* origin, CIRCLE* c) {
  return TransformCircle(c, false, [origin](const LPoint& p) { return Moved(*origin, p); });
}

bool _moveorgl(const LPoint* origin, LINE* l) {
  return TransformLine(l, HorizontalBy::kCoefficientA,
                       [origin](const LPoint& p) { return Moved(*origin, p); });
}

bool _roundp(const LPoint* centre, LPoint* p, double deg) {
  return StorePoint(p, Rotated(*centre, *p, deg));
}

bool _roundc(const LPoint* centre, CIRCLE* c, double deg) {
  return TransformCircle(c, true,
                         [centre, deg](const LPoint& p) { return Rotated(*centre, p, deg); });
}

bool _roundl(const LPoint* centre, LINE* l, double deg) {
  return TransformLine(l, HorizontalBy::kSlope,
                       [centre, deg](const LPoint& p) { return Rotated(*centre, p, deg); });
}
