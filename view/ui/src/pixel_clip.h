// Clipping of pixel segments to a surface's clip rectangle 0 <= x <= width - 2,
// 0 <= y <= height - 2.
#pragma once

#include "platform_ui/pixel_types.h"

// v inside the clip range of x (axis non-zero) or of y (axis 0).
inline bool InsideClipRange(int v, int axis, int width, int height) {
  return v >= 0 && v <= (axis != 0 ? width : height) - 2;
}

inline bool InsideClip(const TPoint& p, int width, int height) {
  return InsideClipRange(p.x, 1, width, height) && InsideClipRange(p.y, 0, width, height);
}

// Crossing of the segments p1-p2 and p3-p4 (ends included), taken along p1-p2 and truncated;
// false for parallel or collinear segments and for segments that do not meet.
bool SegmentCrossing(TPoint* out, TPoint p1, TPoint p2, TPoint p3, TPoint p4);

// The piece of p0-p1 that lies inside the clip rectangle, by the edges in the order left,
// top, bottom, right; false when nothing is drawn.
bool ClipSegment(TPoint& p0, TPoint& p1, int width, int height);

// Clips the segment (x0, y0)-(x1, y1) to the square +-limit, keeping its direction; false
// when it lies wholly outside or an end is not finite.
bool ClipToSquare(double& x0, double& y0, double& x1, double& y1, double limit);
