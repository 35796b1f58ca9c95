/*
 * Measures arc sweeps and turns arcs too short for four-decimal coordinates into straight feeds.
 */
#include "path/arc_resolution.h"

#include <cmath>
#include <numbers>

double ArcSweep(const TRIMLINE& arc) {
  if (SamePoint(arc.Start, arc.End)) {
    return 2 * std::numbers::pi;
  }
  const double a0 = std::atan2(arc.Start.y - arc.Center.y, arc.Start.x - arc.Center.x);
  const double a1 = std::atan2(arc.End.y - arc.Center.y, arc.End.x - arc.Center.x);
  double sweep = arc.G == kClockwiseArc ? a0 - a1 : a1 - a0;
  // The atan2 difference lies in (-2π, 2π), so this lifts it into (0, 2π]; distinct ends on one
  // ray from the centre give a whole turn.
  while (sweep <= 0) {
    sweep += 2 * std::numbers::pi;
  }
  return sweep;
}

bool RunsBelowResolution(const TRIMLINE& arc) {
  // Negated so that a length that is no number counts as below. For example, R 0.001 over 0.05 rad
  // runs 0.00005, which is below 0.0001.
  return !(arc.R * ArcSweep(arc) >= kProgramResolution);
}

bool IsShorterThanResolution(const TRIMLINE& arc) {
  return IsArcCode(arc.G) && arc.R > 0 && !SamePoint(arc.Start, arc.End) &&
         RunsBelowResolution(arc);
}

void StraightenShortArc(TRIMLINE& element) {
  if (IsShorterThanResolution(element)) {
    element.G = kFeedMotion;
    element.R = 0;
  }
}

void StraightenShortArcs(MARRY<TRIMLINE>& lines) {
  for (int i = 0; i < lines.Count; ++i) {
    StraightenShortArc(lines.Data[i]);
  }
}
