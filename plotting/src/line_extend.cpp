#include "plotting/line_extend.h"

#include <cmath>

#include "document/element_tests.h"
#include "tangrel/tangrel.h"

bool NearestLineAtCursor(const TCal& cal, const LPoint& cursor, double tolerance, LINE& out) {
  int nearest = -1;
  double best = 0;
  for (int i = 0; i < cal.Lines.Count; ++i) {
    const MLine& line = cal.Lines.Data[i];
    if (line.Visible == 0 || !_Onthisl(&line, &cursor, tolerance)) {
      continue;
    }
    const double distance = _pllength(&cursor, &line);
    if (nearest < 0 || distance < best) {
      nearest = i;
      best = distance;
    }
  }
  if (nearest < 0) {
    return false;
  }
  CopyLine(&out, &cal.Lines.Data[nearest]);
  return true;
}

bool PickLineEnd(const LINE& line, const LPoint& cursor, double tolerance, LPoint& picked,
                 LPoint& other) {
  if (_Onthisp(&line.Ps, &cursor, tolerance)) {
    picked = line.Ps;
    other = line.Pe;
    return true;
  }
  if (_Onthisp(&line.Pe, &cursor, tolerance)) {
    picked = line.Pe;
    other = line.Ps;
    return true;
  }
  return false;
}

bool ExtensionSegment(const LINE& line, const LPoint& from, const LPoint& cursor, double step,
                      LINE& segment) {
  LPoint projected;
  const bool projects = std::fabs(line.Slope) > 1 ? _spy(&projected, &line, cursor.y)
                                                  : _spx(&projected, &line, cursor.x);
  if (!projects) {
    return false;
  }
  const double dx = projected.x - from.x;
  const double dy = projected.y - from.y;
  double d = std::sqrt(dx * dx + dy * dy);
  if (step > 0 && std::isfinite(step)) {
    d = std::ceil(d / step) * step;
  }
  // _spp counts towards +y, or towards +x along a horizontal line.
  if (dy < 0 || (dx < 0 && line.Slope >= 0)) {
    d = -d;
  }
  LPoint end;
  if (!_spp(&end, &line, &from, d) || SamePoint(from, end)) {
    return false;
  }
  LineThroughPoints(segment, from, end);
  segment.Segment = 1;
  return true;
}
