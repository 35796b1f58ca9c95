// Whole circles and straight segments as curves, and the bounds of the band of points within a
// distance of a curve.
#pragma once

#include <vector>

#include "curve_math.h"

namespace pocketing {

// The whole circle of radius r about centre, and the straight segment from a to b.
Curve CircleCurve(const XY& centre, double r);
Curve SegmentCurve(const XY& a, const XY& b);

// The lines and circles that bound the points within distance of s: its two parallels (lines)
// or concentric circles (arcs) and the circles about its ends. Nearness to s changes only where a
// curve crosses one of them.
std::vector<Curve> BandBounds(const Curve& s, double distance);

}  // namespace pocketing
