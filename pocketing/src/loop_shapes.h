// The curves of a loop's elements and their bounds, made once for every step that reads them:
// a ring of a pocket is offset, cleaned and offset again from the same shapes.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "curve_math.h"
#include "path/trimline.h"

namespace pocketing {

struct LoopShapes {
  std::vector<Curve> Curves;  // CurveOf each element
  std::vector<Box> Bounds;    // BoundsOf each curve
};

// The shapes of a stretch of elements, read where they were made for a longer list: a run's
// elements are cuts of its path, whose shapes are made once for all of them.
struct ShapesPart {
  std::span<const Curve> Curves;
  std::span<const Box> Bounds;

  // Elements first to last - 1 of this part.
  ShapesPart Part(size_t first, size_t last) const {
    return {Curves.subspan(first, last - first), Bounds.subspan(first, last - first)};
  }
};

// Elements first to last - 1 of the shapes.
inline ShapesPart PartOf(const LoopShapes& shapes, size_t first, size_t last) {
  return ShapesPart{std::span<const Curve>(shapes.Curves), std::span<const Box>(shapes.Bounds)}
      .Part(first, last);
}

// Appends the shapes of the part to shapes.
void AppendShapes(LoopShapes& shapes, const ShapesPart& part);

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
