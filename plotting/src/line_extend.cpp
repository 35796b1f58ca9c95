/*
 * Helps extend a drawn line from one of its ends toward the cursor. It finds the nearest visible
 * line and picks its end closest to the cursor. It then builds a segment from that end along the
 * line to the cursor's projection, whose length can be rounded up to a step.
 */
#include "plotting/line_extend.h"

#include <cmath>

#include "document/element_tests.h"
#include "document/nearest_pick.h"
#include "plotting/cursor_hits.h"
#include "tangrel/tangrel.h"

bool NearestLineAtCursor(const TCal& cal, const LPoint& cursor, double tolerance, LINE& out) {
  const int nearest = NearestVisibleLine(cal, cursor, tolerance);
  if (nearest < 0) {
    return false;
  }
  CopyLine(&out, &cal.Lines.Data[nearest]);
  return true;
}

bool PickLineEnd(const LINE& line, const LPoint& cursor, double tolerance, LPoint& picked,
                 LPoint& other) {
  NearestPick nearest;
  nearest.Offer(0, PointPickDistance(line.Ps, cursor, tolerance));
  // Both ends are offered; picked is the nearer one within tolerance, and other is the opposite
  // end.
  nearest.Offer(1, PointPickDistance(line.Pe, cursor, tolerance));
  if (!nearest.Found()) {
    return false;
  }
  picked = nearest.Index == 0 ? line.Ps : line.Pe;
  other = nearest.Index == 0 ? line.Pe : line.Ps;
  return true;
}

bool ExtensionSegment(const LINE& line, const LPoint& from, const LPoint& cursor, double step,
                      LINE& segment) {
  LPoint projected;
  // The slope decides which of _spy and _spx finds the point: _spy from the cursor's y when the
  // slope's magnitude exceeds 1, _spx from its x otherwise.
  const bool projects = std::fabs(line.Slope) > 1 ? _spy(&projected, &line, cursor.y)
                                                  : _spx(&projected, &line, cursor.x);
  if (!projects) {
    return false;
  }
  const double dx = projected.x - from.x;
  const double dy = projected.y - from.y;
  double d = std::sqrt(dx * dx + dy * dy);
  if (step > 0 && std::isfinite(step)) {
    // Rounding is always up: a length of 7.3 with a step of 2 becomes 8.
    d = std::ceil(d / step) * step;
  }
  // _spp counts towards +y, or towards +x along a horizontal line.
  if (dy < 0 || (dx < 0 && line.Slope >= 0)) {
    d = -d;
  }
  LPoint end;
  // A zero length, where the end would fall on from, gives no segment.
  if (!_spp(&end, &line, &from, d) || SamePoint(from, end)) {
    return false;
  }
  LineThroughPoints(segment, from, end);
  segment.Segment = 1;
  return true;
}
