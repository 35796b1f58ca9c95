// Steps and pitches of the pocket operations.
#pragma once

#include <cmath>

// A step between rings or scan lines must be a positive finite length; any other value would
// never advance.
inline bool IsUsableStep(double step) {
  return step > 0 && std::isfinite(step);
}
