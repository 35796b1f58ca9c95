#include "world_mapping.h"

#include <cmath>

#include "axis_mode.h"

int ClampedPixel(double v) {
  if (std::isnan(v)) {
    return 0;
  }
  if (v >= kPixelLimit) {
    return kPixelLimit;
  }
  if (v <= -kPixelLimit) {
    return -kPixelLimit;
  }
  return int(v);
}

int ClampedPixelSum(long long a, long long b) {
  const long long sum = a + b;
  return sum >= kPixelLimit ? kPixelLimit : sum <= -kPixelLimit ? -kPixelLimit : int(sum);
}

MappedPoint Mapped(const WorldMapping& m, const LPoint& p) {
  MappedPoint q;
  MappedXY(p, m.AxisMode, q.x, q.y);
  return q;
}

TPoint PixelA(const WorldMapping& m, double mx, double my) {
  const double s = m.S();
  return TPoint(ClampedPixel(mx * s + m.OriginX), ClampedPixel(-my * s + m.OriginY));
}

TPoint WorldPixelA(const WorldMapping& m, const LPoint& p) {
  const MappedPoint q = Mapped(m, p);
  return PixelA(m, q.x, q.y);
}

int PixelBX(const WorldMapping& m, double u) {
  return ClampedPixelSum(ClampedPixel(u * m.S()), m.OriginX);
}

int PixelBY(const WorldMapping& m, double v) {
  return ClampedPixelSum(ClampedPixel(-v * m.S()), m.OriginY);
}

TPoint WorldPixelB(const WorldMapping& m, const LPoint& p) {
  const MappedPoint q = Mapped(m, p);
  return TPoint(PixelBX(m, q.x), PixelBY(m, q.y));
}

void WorldOfPixel(const WorldMapping& m, const TPoint& pixel, LPoint* out) {
  const double mx = (double(pixel.x) - m.OriginX) / m.Scall / m.Scale;
  const double my = -(double(pixel.y) - m.OriginY) / m.Scall / m.Scale;
  UnmapAxes(m.AxisMode, mx, my, out->x, out->y);
}
