// Steps and pitches of the pocket operations.
#pragma once

#include <cmath>

// A step between rings or scan lines must be a positive finite length; any other value would
// never advance.
inline bool IsUsableStep(double step) {
  return step > 0 && std::isfinite(step);
}

// A roughing step clears the pocket when it is usable and smaller than the cutter diameter: a
// wider step leaves ridges standing between neighbouring rings or scan lines.
inline bool IsClearingStep(double step, double diameter) {
  return IsUsableStep(step) && step < diameter;
}
