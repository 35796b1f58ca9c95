// What the previews of the two approach tools find under the cursor: the reference line or
// circle, the approach point on it, and the figures that show the approach.
#pragma once

#include <optional>

#include "document/document.h"
#include "path/plot.h"

struct ApproachPreview {
  int Kind = -1;   // -1 nothing, 0 a line, 1 a circle of the drawing
  int Index = -1;  // the reference's index in the drawing's lines or circles
  // Arc approach: -1 when the cursor lies below the line (left of a vertical one) or outside
  // the circle, else +1.
  int Side = 1;
  bool HasPoint = false;  // the approach point was found; the members below are set
  LPoint Point;           // the approach point, which a click on the marker adds to the path
  // Line approach along a line: the end of the range on the cursor's side; otherwise the point.
  LPoint Marker;
  // Arc approach: the two quarter arcs the dialog offers, counter-clockwise each (ArcCount 0
  // when no arc can be built there).
  CIRCLE Arcs[2];
  int ArcCount = 0;
  // Line approach: the range of the lead on both sides of the point.
  LPoint RangeFrom;
  LPoint RangeTo;
};

// The arc approach under the cursor: the nearest visible line that passes it, else the nearest
// visible circle (the first in array order of equally near ones). On a line the point is the
// foot of the cursor (of a segment's midpoint, or of the nearest drawing or path point on the
// line, near the cursor); on a circle the ray from the centre through the cursor meets it at the
// nearer point, which snaps to the nearest 30- or 45-degree point unless a drawing or path point
// on the circle lies near the cursor (the nearest, a path point before a drawing point). Without
// a radius the reference is found but no point.
ApproachPreview FindArcApproach(const TCal& cal, const TPlot& plot, const LPoint& cursor,
                                double tolerance, std::optional<double> radius);

// The line approach under the cursor: the nearest visible line (unbounded when its ends are set)
// that passes the cursor and holds a drawing point within the distance of the cursor, whose
// nearest such point becomes the point with the range of the distance on both sides along the
// line; else the nearest visible circle, with the point as for the arc approach and the range
// along its tangent. Of equally near ones the first in array order.
ApproachPreview FindLineApproach(const TCal& cal, const TPlot& plot, const LPoint& cursor,
                                 double tolerance, double distance);
