// Numeric helpers shared by the library's export files (internal, not installed).
#pragma once

#include <cmath>

#include "tangrel/records.h"

namespace tangrel {

// Converts an extended-precision value to double and zero-snaps it.
inline double Snap(long double v) {
  return ZeroSnap(static_cast<double>(v));
}

// Degrees from radians through the reciprocal of 3.141592654 (not of pi) held in extended
// precision; the direction angles use this form, which differs from dividing by DEG by about
// one part in 1e8.
inline constexpr long double kReciprocalPi = 1.0L / 3.141592654L;
inline double DegreesFromRadians(long double rad) {
  return static_cast<double>(rad * kReciprocalPi * 180);
}

// y = m*x + k of a non-vertical line.
inline double LineM(const LINE* l) {
  return -l->A / l->B;
}
inline double LineK(const LINE* l) {
  return -l->C / l->B;
}
// x of a vertical line.
inline double LineX(const LINE* l) {
  return -l->C / l->A;
}
inline bool IsVertical(const LINE* l) {
  return l->Vertical == 1;
}
// False for a record whose equation cannot be read (a = 0 on a vertical line, b = 0 on another).
inline bool HasEquation(const LINE* l) {
  return IsVertical(l) ? l->A != 0 : l->B != 0;
}

// True when every value is neither NaN nor infinite.
template <typename... T>
bool AllFinite(T... values) {
  return (std::isfinite(static_cast<double>(values)) && ...);
}

// A distance, or NoDistance when it came out NaN or infinite.
inline double DistanceOrNone(double d) {
  return std::isfinite(d) ? d : NoDistance;
}

// Writes x and y of an out-point only (z and head untouched).
inline void SetXY(LPoint* p, double x, double y) {
  p->x = x;
  p->y = y;
}

// Writes x, y and z = 0 of an out-point.
inline void SetXY0(LPoint* p, double x, double y) {
  SetPointXYZ(p, x, y, 0);
}

// Writes x and y only when both are finite; false otherwise, with the point untouched.
inline bool StoreXY(LPoint* p, double x, double y) {
  if (!AllFinite(x, y)) {
    return false;
  }
  SetXY(p, x, y);
  return true;
}

// Writes x, y and z = 0 only when x and y are finite.
inline bool StoreXY0(LPoint* p, double x, double y) {
  if (!AllFinite(x, y)) {
    return false;
  }
  SetXY0(p, x, y);
  return true;
}

// Square root of d; false when d is negative or not finite.
inline bool RootOf(double d, double* root) {
  if (!(d >= 0) || !std::isfinite(d)) {
    return false;
  }
  *root = std::sqrt(d);
  return true;
}

}  // namespace tangrel
