// World-to-pixel mapping of a drawing surface, with every pixel clamped before it becomes an
// int so that extreme zooms and far-away points cannot overflow.
#pragma once

#include "platform_ui/pixel_types.h"
#include "tangrel/records.h"

// Pixels are kept within +-kPixelLimit: far beyond any surface, and small enough that sums of
// pixel values and products of pixel differences fit into 64 bits.
inline constexpr int kPixelLimit = 1 << 29;

// T(v): v truncated toward zero, clamped to the pixel range (NaN gives 0).
int ClampedPixel(double v);
// An integer sum clamped to the pixel range.
int ClampedPixelSum(long long a, long long b);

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
MappedPoint Mapped(const WorldMapping& m, const LPoint& p);

// Form A of mapped coordinates: the whole sum truncated.
TPoint PixelA(const WorldMapping& m, double mx, double my);
// Form A of a world point (mapped first).
TPoint WorldPixelA(const WorldMapping& m, const LPoint& p);
// Form B: the scaled value truncated, the integer origin added after.
int PixelBX(const WorldMapping& m, double u);
int PixelBY(const WorldMapping& m, double v);
// Form B of a world point (mapped first).
TPoint WorldPixelB(const WorldMapping& m, const LPoint& p);

// World x and y under a pixel; the rest of out is not written.
void WorldOfPixel(const WorldMapping& m, const TPoint& pixel, LPoint* out);
