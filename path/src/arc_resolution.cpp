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
  while (sweep <= 0) {
    sweep += 2 * std::numbers::pi;
  }
  return sweep;
}

bool StaysOnItsChord(const TRIMLINE& arc) {
  if (!IsArcCode(arc.G) || !(arc.R > 0) || SamePoint(arc.Start, arc.End)) {
    return false;
  }
  // The farthest the arc runs from the line through its ends, R (1 - cos(sweep / 2)).
  const double half = std::sin(ArcSweep(arc) / 4);
  const double bulge = 2 * arc.R * half * half;
  return bulge <= kProgramResolution;
}

void StraightenArcOnItsChord(TRIMLINE& element) {
  if (StaysOnItsChord(element)) {
    element.G = kFeedMotion;
    element.R = 0;
  }
}

void StraightenArcsOnTheirChords(MARRY<TRIMLINE>& lines) {
  for (int i = 0; i < lines.Count; ++i) {
    StraightenArcOnItsChord(lines.Data[i]);
  }
}
