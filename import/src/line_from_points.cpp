/*
 * Fills a LINE from two points: its ends, its deltas snapped near zero, and its slope, intercept
 * and A, B, C coefficients.
 */
#include "import/line_from_points.h"

#include <limits>

#include "document/record_copy.h"

void SetLineFromPoints(LINE& line, const LPoint& s, const LPoint& e) {
  AssignPoint(line.Ps, s);
  AssignPoint(line.Pe, e);
  const double dx = ZeroSnap(e.x - s.x);
  const double dy = ZeroSnap(e.y - s.y);
  line.DeltaX = dx;
  line.DeltaY = dy;
  line.RefA = s.x;
  line.RefB = e.x;
  line.Dir = 1;
  line.EndsSet = 1;
  line.Segment = 1;
  if (dx == 0) {
    line.Vertical = 1;
    line.B = 0;
    line.Slope = std::numeric_limits<double>::max();
    line.Intercept = 0;
    line.A = dy >= 0 ? 1 : -1;
    line.C = dy >= 0 ? -s.x : s.x;
    return;
  }
  line.Vertical = 0;
  line.Slope = ZeroSnap(dy / dx);
  line.Intercept = ZeroSnap(s.y - line.Slope * s.x);
  // Example: from (0,1) to (2,5), slope 2 and intercept 1 give A 4, B -2 and C 2, that is 4x - 2y
  // + 2 = 0.
  line.A = dy;
  line.B = -dx;
  line.C = ZeroSnap(dx * line.Intercept);
}
