// World-to-pixel mapping of a drawing surface, with every pixel clamped before it becomes an
// int so that extreme zooms and far-away points cannot overflow.
#pragma once

#include <cmath>

#include "axis_mode.h"
#include "platform_ui/pixel_types.h"
#include "tangrel/records.h"

// Pixels are kept within +-kPixelLimit: far beyond any surface, and small enough that sums of
// pixel values and products of pixel differences fit into 64 bits.
inline constexpr int kPixelLimit = 1 << 29;

// T(v): v truncated toward zero, clamped to the pixel range (NaN gives 0).
inline int ClampedPixel(double v) {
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

// An integer sum clamped to the pixel range.
inline int ClampedPixelSum(long long a, long long b) {
  const long long sum = a + b;
  return sum >= kPixelLimit ? kPixelLimit : sum <= -kPixelLimit ? -kPixelLimit : int(sum);
}

struct WorldMapping {
  int AxisMode = 1;
  double Scall = 1.0;
  // Pixels per millimetre of the surface (the box's DispScall).
  double Scale = 1.0;
  // Pixel of world (0, 0): the origin plus the scroll offset.
  int OriginX = 0;
  int OriginY = 0;
  // Size of the surface, for the clip rectangle.
  int SurfaceWidth = 0;
  int SurfaceHeight = 0;

  double S() const { return Scall * Scale; }
};

// Mapped coordinates (x', y') of a world point.
struct MappedPoint {
  double x = 0;
  double y = 0;
};
// The mapping helpers are inline: every entity drawn maps its points through them.
inline MappedPoint Mapped(const WorldMapping& m, const LPoint& p) {
  MappedPoint q;
  MappedXY(p, m.AxisMode, q.x, q.y);
  return q;
}

// Form A of mapped coordinates: the whole sum truncated.
inline TPoint PixelA(const WorldMapping& m, double mx, double my) {
  const double s = m.S();
  return TPoint(ClampedPixel(mx * s + m.OriginX), ClampedPixel(-my * s + m.OriginY));
}

// Form A of a world point (mapped first).
inline TPoint WorldPixelA(const WorldMapping& m, const LPoint& p) {
  const MappedPoint q = Mapped(m, p);
  return PixelA(m, q.x, q.y);
}

// Form B: the scaled value truncated, the integer origin added after.
inline int PixelBX(const WorldMapping& m, double u) {
  return ClampedPixelSum(ClampedPixel(u * m.S()), m.OriginX);
}

inline int PixelBY(const WorldMapping& m, double v) {
  return ClampedPixelSum(ClampedPixel(-v * m.S()), m.OriginY);
}

// Form B of a world point (mapped first).
inline TPoint WorldPixelB(const WorldMapping& m, const LPoint& p) {
  const MappedPoint q = Mapped(m, p);
  return TPoint(PixelBX(m, q.x), PixelBY(m, q.y));
}

// World x and y under a pixel; the rest of out is not written.
void WorldOfPixel(const WorldMapping& m, const TPoint& pixel, LPoint* out);
