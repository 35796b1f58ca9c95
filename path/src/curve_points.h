// Small point helpers of the curve family.
#pragma once

#include <cmath>

#include "tangrel/records.h"

inline bool IsFinitePoint(const LPoint& p) {
  return std::isfinite(p.x) && std::isfinite(p.y);
}

// Two points are the same in the plane when their zero-snapped x and y differences are 0.
inline bool SamePointXY(const LPoint& a, const LPoint& b) {
  return ZeroSnap(a.x - b.x) == 0 && ZeroSnap(a.y - b.y) == 0;
}
