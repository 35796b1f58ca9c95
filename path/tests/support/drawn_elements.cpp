/*
 * Turns a path element into plane geometry: a segment, or, for an arc code with a positive radius,
 * a counter-clockwise arc given by centre, start angle and sweep. A clockwise arc is walked from
 * its end so that it still runs counter-clockwise.
 */
#include "drawn_elements.h"

#include <cmath>

#include "tangrel/records.h"

namespace {

constexpr double kPi = 3.141592653589793;

double Angle(const PlanePoint& c, const LPoint& p) {
  return std::atan2(p.y - c.y, p.x - c.x);
}

}  // namespace

DrawnElement DrawnElementOf(const TRIMLINE& e) {
  DrawnElement p;
  p.A = {e.Start.x, e.Start.y};
  p.B = {e.End.x, e.End.y};
  if (!IsArcCode(e.G) || !(e.R > 0)) {
    return p;
  }
  p.Arc = true;
  p.C = {e.Center.x, e.Center.y};
  p.R = e.R;
  const bool ccw = e.G == kCounterClockwiseArc;
  p.A0 = Angle(p.C, ccw ? e.Start : e.End);
  const double a1 = Angle(p.C, ccw ? e.End : e.Start);
  // For example, a counter-clockwise arc from (0, 1) to (1, 0) about the origin has A0 = π/2 and
  // a1 = 0. The raw sweep of -π/2 is raised to 3π/2.
  p.Sweep = SamePoint(e.Start, e.End) ? 2 * kPi : a1 - p.A0;
  while (p.Sweep <= 0) {
    p.Sweep += 2 * kPi;
  }
  // The ends are recomputed on the circle, so A and B lie at radius R even when the stored ends do
  // not.
  p.A = {p.C.x + p.R * std::cos(p.A0), p.C.y + p.R * std::sin(p.A0)};
  p.B = {p.C.x + p.R * std::cos(p.A0 + p.Sweep), p.C.y + p.R * std::sin(p.A0 + p.Sweep)};
  return p;
}
