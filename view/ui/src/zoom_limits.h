// The bounds of a view's zoom factor.
#pragma once

// Smallest zoom of a zoom-out step; largest of a zoom-in step; largest of any zoom.
inline constexpr double kMinZoom = 0.0001;
inline constexpr double kStepMaxZoom = 10000;
inline constexpr double kMaxZoom = 100000;

// v within [low, high]; NaN gives low.
inline double BoundZoom(double v, double low, double high) {
  if (!(v >= low)) {
    return low;
  }
  return v > high ? high : v;
}
