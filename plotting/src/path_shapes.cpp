/*
 * Turns path data into shapes to draw. A block becomes a shape chosen by its G code, an ara move
 * between two points becomes a band of three lines, and a picked loop gives probe points for
 * filling it.
 */
#include "plotting/path_shapes.h"

#include "tangrel/tangrel.h"

BlockShape ShapeOfBlock(const TRIMLINE& block) {
  BlockShape shape;
  switch (block.G) {
    // G0, G1 and G40 to G42 are all drawn as straight segments.
    case 0:
    case 1:
    case 40:
    case 41:
    case 42:
      shape.Type = BlockShape::Segment;
      shape.From = block.Start;
      shape.To = block.End;
      return shape;
    case 2:
    case 3:
      // A block whose start equals its end is a full circle. For the counterclockwise code, From
      // and To are the block's own ends; otherwise they are swapped, so the shape always runs the
      // same way round.
      shape.Type = SamePoint(block.Start, block.End) ? BlockShape::Circle : BlockShape::Arc;
      shape.Centre = block.Center;
      shape.R = block.R;
      shape.From = block.G == kCounterClockwiseArc ? block.Start : block.End;
      shape.To = block.G == kCounterClockwiseArc ? block.End : block.Start;
      return shape;
    // Any other G code gives a default shape.
    default:
      return shape;
  }
}

AraBand AraBandOf(const LPoint& a, const LPoint& b, double r) {
  AraBand band;
  // Middle runs through a and b and is made a segment; _sd then gives Left with r and Right with
  // -r.
  LineFromPoints(&band.Middle, a, b, 1);
  band.Middle.Segment = 1;
  _sd(&band.Left, &band.Middle, r);
  _sd(&band.Right, &band.Middle, -r);
  return band;
}

std::vector<LPoint> FillProbes(const IEdgeRoot& root, const TCal& cal, double zoom) {
  const MARRY<LPoint>& corners = root.Points;
  if (corners.Count == 0) {
    return {};
  }
  // A loop with one corner gives its circle's centre, but only when its first entity is in range
  // and its Kind is not 1.
  if (corners.Count == 1) {
    if (root.Entities.Count == 0) {
      return {};
    }
    const IEdgeIndex& entity = root.Entities.Data[0];
    if (entity.Kind == 1 || entity.Index < 0 || entity.Index >= cal.Circles.Count) {
      return {};
    }
    const MCircle& circle = cal.Circles.Data[entity.Index];
    return {LPoint(circle.cx, circle.cy)};
  }
  // Four probes sit around the midpoint of the first two corners, 2 / zoom away: at zoom 4, they
  // are 0.5 units above, below, right and left of it.
  const double step = 2 / zoom;
  const LPoint middle((corners.Data[0].x + corners.Data[1].x) * 0.5,
                      (corners.Data[0].y + corners.Data[1].y) * 0.5);
  return {LPoint(middle.x, middle.y + step), LPoint(middle.x, middle.y - step),
          LPoint(middle.x + step, middle.y), LPoint(middle.x - step, middle.y)};
}
