// One-pixel ellipse outlines and arcs, and ellipse interiors, written straight into a picture:
// the figure touches each side of its box (left, top)-(right, bottom), whose right and bottom
// edges lie outside it, the way the original platform drew them.
#pragma once

#include <QImage>
#include <QRect>
#include <cstdint>
#include <vector>

#include "platform_ui/pixel_types.h"

struct ArcRays {
  // The arc runs counter-clockwise, as seen on the surface, from the ray from the centre
  // through Start to the ray through End; the same ray twice is the whole outline.
  TPoint Start;
  TPoint End;
};

// One column of an outline, in rows from the top of its box: the column's top pixel (Own) and
// the run From..To of the upper half; the lower half mirrors it.
struct ColumnRun {
  int64_t Own = 0;
  int64_t From = 0;
  int64_t To = 0;
};

// A pixel of a kept shape, from the top-left corner of its box.
struct ShapePixel {
  int Dx = 0;
  int Dy = 0;
};

// A pixel of a kept outline with its offsets from the box's centre doubled, so that they are
// whole (y up).
struct OutlinePixel {
  ShapePixel Pixel;
  int U = 0;
  int V = 0;
};

// A small box's outline: its columns, and the pixels of its outline and of its inside row by
// row, for boxes that lie wholly inside the clip; the outline's pixels also with their offsets
// from the centre, for arcs.
struct KeptShape {
  std::vector<ColumnRun> Columns;
  std::vector<ShapePixel> Outline;
  std::vector<ShapePixel> Inside;
  std::vector<OutlinePixel> Around;
};

// The outlines of small boxes, made once per box size: a picture's point markers and small
// circles all share a few sizes. Larger boxes are worked out column by column as they are drawn.
class EllipseShapes {
 public:
  EllipseShapes();
  // The shape of a box of the size, or null when it is larger than the sizes kept.
  const KeptShape* Of(int64_t width, int64_t height);
  // Room for the columns of a larger box.
  std::vector<ColumnRun>& Scratch() { return Columns; }

 private:
  std::vector<KeptShape> Shapes;
  std::vector<ColumnRun> Columns;
};

// Sets the outline pixels that lie inside clip (and on the arc, when rays are given) to colour,
// or with invert to NOT (colour XOR pixel), each pixel once.
void RasterEllipseOutline(QImage& picture, EllipseShapes& shapes, int left, int top, int right,
                          int bottom, const QRect& clip, QRgb colour, const ArcRays* rays,
                          bool invert);
// Sets the pixels inside the outline that lie inside clip.
void RasterEllipseInside(QImage& picture, EllipseShapes& shapes, int left, int top, int right,
                         int bottom, const QRect& clip, QRgb colour);
