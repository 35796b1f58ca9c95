#include "pixel_clip.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

namespace {

int ClampToInt(double v) {
  if (std::isnan(v)) {
    return 0;
  }
  return int(std::clamp(v, double(INT_MIN), double(INT_MAX)));
}

bool Between(__int128 v, __int128 m) {
  return m > 0 ? v >= 0 && v <= m : v <= 0 && v >= m;
}

// The edges of the clip rectangle, each as (second corner, first corner), in trial order.
struct Edge {
  TPoint From;
  TPoint To;
};

void ClipEdges(int width, int height, Edge (&edges)[4]) {
  const TPoint a(0, height - 2);
  const TPoint b(0, 0);
  const TPoint c(width - 2, 0);
  const TPoint d(width - 2, height - 2);
  edges[0] = {b, a};  // left
  edges[1] = {b, c};  // top
  edges[2] = {a, d};  // bottom
  edges[3] = {c, d};  // right
}

// The first crossing of p0-p1 with an edge from index first on that differs from avoid (when
// given); its edge index, or -1.
int FirstCrossing(const TPoint& p0, const TPoint& p1, const Edge (&edges)[4], int first,
                  const TPoint* avoid, TPoint& out) {
  for (int i = first; i < 4; ++i) {
    TPoint crossing;
    if (SegmentCrossing(&crossing, p0, p1, edges[i].From, edges[i].To) &&
        (avoid == nullptr || !(crossing == *avoid))) {
      out = crossing;
      return i;
    }
  }
  return -1;
}

}  // namespace

bool SegmentCrossing(TPoint* out, TPoint p1, TPoint p2, TPoint p3, TPoint p4) {
  // Products of pixel differences, kept exact.
  using Wide = __int128;
  const int64_t rx = int64_t(p2.x) - p1.x;
  const int64_t ry = int64_t(p2.y) - p1.y;
  const int64_t sx = int64_t(p4.x) - p3.x;
  const int64_t sy = int64_t(p4.y) - p3.y;
  const int64_t qx = int64_t(p1.x) - p3.x;
  const int64_t qy = int64_t(p1.y) - p3.y;
  const Wide m = Wide(rx) * sy - Wide(ry) * sx;
  if (m == 0) {
    return false;
  }
  const Wide c = Wide(qy) * sx - Wide(qx) * sy;
  const Wide d = Wide(qy) * rx - Wide(qx) * ry;
  if (!Between(c, m) || !Between(d, m)) {
    return false;
  }
  const double t = double(c) / double(m);
  *out = TPoint(ClampToInt(std::trunc(double(rx) * t + p1.x)),
                ClampToInt(std::trunc(double(ry) * t + p1.y)));
  return true;
}

bool ClipSegment(TPoint& p0, TPoint& p1, int width, int height) {
  const bool in0 = InsideClip(p0, width, height);
  const bool in1 = InsideClip(p1, width, height);
  if (in0 && in1) {
    return true;
  }
  Edge edges[4];
  ClipEdges(width, height, edges);
  // A crossing at the inside end itself (an end on the clip edge) is passed over, so that a
  // segment from the edge across the surface is not lost.
  TPoint crossing;
  if (in0) {
    if (FirstCrossing(p0, p1, edges, 0, &p0, crossing) < 0) {
      return false;
    }
    p1 = crossing;
    return true;
  }
  if (in1) {
    if (FirstCrossing(p0, p1, edges, 0, &p1, crossing) < 0) {
      return false;
    }
    p0 = crossing;
    return true;
  }
  const int first = FirstCrossing(p0, p1, edges, 0, nullptr, crossing);
  if (first < 0 || first == 3) {
    return false;
  }
  TPoint second;
  if (FirstCrossing(p0, p1, edges, first + 1, nullptr, second) < 0) {
    return false;
  }
  p0 = crossing;
  p1 = second;
  return true;
}

bool ClipToSquare(double& x0, double& y0, double& x1, double& y1, double limit) {
  if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1)) {
    return false;
  }
  double t0 = 0;
  double t1 = 1;
  const double dx = x1 - x0;
  const double dy = y1 - y0;
  // Both ends inside: every side's ratio leaves t0 at 0 and t1 at 1 (the differences are
  // rounded in order), so the ends come out of the sums below without the divisions.
  const bool inside = std::fabs(x0) <= limit && std::fabs(y0) <= limit && std::fabs(x1) <= limit &&
                      std::fabs(y1) <= limit;
  // Liang-Barsky: p * t <= q for each of the four sides.
  const double p[] = {-dx, dx, -dy, dy};
  const double q[] = {x0 + limit, limit - x0, y0 + limit, limit - y0};
  for (int i = 0; i < 4 && !inside; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) {
        return false;
      }
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) {
      t0 = t > t0 ? t : t0;
    } else {
      t1 = t < t1 ? t : t1;
    }
  }
  if (t0 > t1) {
    return false;
  }
  const double sx = x0;
  const double sy = y0;
  x0 = sx + t0 * dx;
  y0 = sy + t0 * dy;
  x1 = sx + t1 * dx;
  y1 = sy + t1 * dy;
  return true;
}
