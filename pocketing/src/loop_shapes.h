// The curves of a loop's elements and their bounds, made once for every step that reads them:
// a ring of a pocket is offset, cleaned and offset again from the same shapes.
#pragma once

#include <vector>

#include "curve_math.h"
#include "path/trimline.h"

namespace pocketing {

struct LoopShapes {
  std::vector<Curve> Curves;  // CurveOf each element
  std::vector<Box> Bounds;    // BoundsOf each curve
};

LoopShapes ShapesOf(const TrimLines& loop);
// Those of the loops' elements one after another.
LoopShapes ShapesOf(const std::vector<const TrimLines*>& loops);

// What the roughing rings learn of a loop once: its shapes, signed area and length.
struct KnownLoop {
  LoopShapes Shapes;
  double Area = 0;    // LoopSignedArea
  double Length = 0;  // TrimLinesLength
};

KnownLoop KnownLoopOf(const TrimLines& loop);

}  // namespace pocketing
