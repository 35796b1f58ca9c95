/*
 * Inverts form A for one pixel: it removes the origin and the scale, flips y, then unmaps the
 * axes.
 */
#include "world_mapping.h"

void WorldOfPixel(const WorldMapping& m, const TPoint& pixel, LPoint* out) {
  const double mx = (double(pixel.x) - m.OriginX) / m.Scall / m.Scale;
  const double my = -(double(pixel.y) - m.OriginY) / m.Scall / m.Scale;
  UnmapAxes(m.AxisMode, mx, my, out->x, out->y);
}
