#include "loop_shapes.h"

#include "contours/loop_measures.h"

namespace pocketing {

LoopShapes ShapesOf(const TrimLines& loop) {
  LoopShapes shapes;
  const int n = loop.Lines.Count;
  shapes.Curves.reserve(static_cast<size_t>(n));
  shapes.Bounds.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    shapes.Bounds.push_back(BoundsOf(shapes.Curves.emplace_back(CurveOf(loop.Lines.Data[i]))));
  }
  return shapes;
}

KnownLoop KnownLoopOf(const TrimLines& loop) {
  return {ShapesOf(loop), LoopSignedArea(loop), TrimLinesLength(loop)};
}

}  // namespace pocketing
