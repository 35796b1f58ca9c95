/*
 * Builds whole circles and straight segments as Curve values, and from them the curves that bound
 * the band around a line or arc: circles about both ends, plus concentric circles for an arc or
 * offset parallels for a line.
 */
#include "band_bounds.h"

#include <numbers>

namespace pocketing {

Curve CircleCurve(const XY& centre, double r) {
  Curve c;
  c.Arc = true;
  c.Center = centre;
  c.R = r;
  c.Start = {centre.x + r, centre.y};
  c.End = c.Start;
  // A whole circle starts and ends at its rightmost point; its length is 2πr.
  c.Sweep = 2 * std::numbers::pi;
  c.Length = c.Sweep * r;
  return c;
}

Curve SegmentCurve(const XY& a, const XY& b) {
  Curve c;
  c.Start = a;
  c.End = b;
  c.Length = Distance(a, b);
  return c;
}

std::vector<Curve> BandBounds(const Curve& s, double distance) {
  std::vector<Curve> bounds = {CircleCurve(s.Start, distance), CircleCurve(s.End, distance)};
  if (s.Arc) {
    bounds.push_back(CircleCurve(s.Center, s.R + distance));
    // The inner circle exists only while the radius exceeds the distance.
    if (s.R > distance) {
      bounds.push_back(CircleCurve(s.Center, s.R - distance));
    }
  } else if (s.Length > 0) {
    // Unit normal to the left of travel: from (0,0) to (3,4), n is (-0.8, 0.6).
    const XY n = {-(s.End.y - s.Start.y) / s.Length, (s.End.x - s.Start.x) / s.Length};
    for (double side : {distance, -distance}) {
      bounds.push_back(SegmentCurve({s.Start.x + side * n.x, s.Start.y + side * n.y},
                                    {s.End.x + side * n.x, s.End.y + side * n.y}));
    }
  }
  return bounds;
}

}  // namespace pocketing
