// Equal divisions of a bounded segment and of an arc.
#include "finite_records.h"
#include "tangrel/tangrel.h"

namespace {

using tangrel::IsFinitePoint;

// Writes the points that point_at(i, &p) forms for i = 0 .. n - 1 through `store` once all of
// them are formed and finite; writes nothing and gives false otherwise.
template <typename PointAt, typename Store>
bool WriteFinitePoints(int n, LPoint* pts, PointAt point_at, Store store) {
  for (int i = 0; i < n; ++i) {
    LPoint p;
    if (!point_at(i, &p) || !IsFinitePoint(p)) {
      return false;
    }
  }
  for (int i = 0; i < n; ++i) {
    LPoint p;
    point_at(i, &p);
    store(&pts[i], p);
  }
  return true;
}

}  // namespace

bool _dividl(const LINE* l, int n, LPoint* pts) {
  if (l->Segment == 0) {
    return false;
  }
  if (n <= 0) {
    return true;
  }
  const double sx = (l->Pe.x - l->Ps.x) / n;
  const double sy = (l->Pe.y - l->Ps.y) / n;
  return WriteFinitePoints(
      n, pts,
      [&](int i, LPoint* p) {
        tangrel::SetXY(p, l->Ps.x + i * sx, l->Ps.y + i * sy);
        return true;
      },
      [](LPoint* out, const LPoint& p) { tangrel::SetXY(out, p.x, p.y); });
}

bool _dividc(const CIRCLE* c, int n, LPoint* pts) {
  if (c->Arc == 0) {
    return false;
  }
  const double a0 = _ppangle(&c->Org, &c->Ps);
  double a1 = _ppangle(&c->Org, &c->Pe);
  if (a1 < a0) {
    a1 += 360;
  }
  if (n <= 0) {
    return true;
  }
  const double step = (a1 - a0) / n;
  // A fresh point per division: the copy gives each output an empty name and type 1000.
  return WriteFinitePoints(
      n, pts, [&](int i, LPoint* q) { return _rp(q, c, a0 + i * step); },
      [](LPoint* out, const LPoint& p) { CopyPoint(out, &p); });
}
