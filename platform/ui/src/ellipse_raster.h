// One-pixel ellipse outlines and arcs, and ellipse interiors, written straight into a picture:
// the figure touches each side of its box (left, top)-(right, bottom), whose right and bottom
// edges lie outside it, the way the original platform drew them.
#pragma once

#include <QImage>
#include <QRect>

#include "platform_ui/pixel_types.h"

struct ArcRays {
  // The arc runs counter-clockwise, as seen on the surface, from the ray from the centre
  // through Start to the ray through End; the same ray twice is the whole outline.
  TPoint Start;
  TPoint End;
};

// Sets the outline pixels that lie inside clip (and on the arc, when rays are given) to colour,
// or with invert to NOT (colour XOR pixel), each pixel once.
void RasterEllipseOutline(QImage& picture, int left, int top, int right, int bottom,
                          const QRect& clip, QRgb colour, const ArcRays* rays, bool invert);
// Sets the pixels inside the outline that lie inside clip.
void RasterEllipseInside(QImage& picture, int left, int top, int right, int bottom,
                         const QRect& clip, QRgb colour);
