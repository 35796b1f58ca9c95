/*
 * Makes the curve and bounds of each loop element, loop after loop in order, and bundles one
 * loop's shapes with its signed area and length.
 */
#include "loop_shapes.h"

#include "contours/loop_measures.h"

namespace pocketing {

LoopShapes ShapesOf(const TrimLines& loop) {
  return ShapesOf(std::vector<const TrimLines*>{&loop});
}

LoopShapes ShapesOf(const std::vector<const TrimLines*>& loops) {
  // Counting every element first lets both lists reserve once.
  size_t total = 0;
  for (const TrimLines* loop : loops) {
    total += static_cast<size_t>(loop->Lines.Count);
  }
  LoopShapes shapes;
  shapes.Curves.reserve(total);
  shapes.Bounds.reserve(total);
  for (const TrimLines* loop : loops) {
    for (int i = 0; i < loop->Lines.Count; ++i) {
      // Bounds are taken from the curve just placed, so Curves[i] and Bounds[i] always describe
      // the same element.
      shapes.Bounds.push_back(BoundsOf(shapes.Curves.emplace_back(CurveOf(loop->Lines.Data[i]))));
    }
  }
  return shapes;
}

void AppendShapes(LoopShapes& shapes, const ShapesPart& part) {
  shapes.Curves.insert(shapes.Curves.end(), part.Curves.begin(), part.Curves.end());
  shapes.Bounds.insert(shapes.Bounds.end(), part.Bounds.begin(), part.Bounds.end());
}

KnownLoop KnownLoopOf(const TrimLines& loop) {
  return {ShapesOf(loop), LoopSignedArea(loop), TrimLinesLength(loop)};
}

}  // namespace pocketing
