// Input helpers of the curve tests.
#pragma once

#include <initializer_list>
#include <utility>

#include "curves/ipol.h"
#include "tangrel/tangrel.h"

inline void AddPoints(MARRY<LPoint>& list, std::initializer_list<std::pair<double, double>> xy) {
  for (const auto& [x, y] : xy) {
    list.Add(LPoint(x, y));
  }
}

inline LPoint PointAt(IPOL& curve, double t) {
  LPoint p;
  curve.GetPoint(p, t);
  return p;
}

inline double Gap(const LPoint& a, const LPoint& b) {
  return _pplength(&a, &b);
}

// Longest distance between consecutive points of a list.
inline double LongestGap(const MARRY<LPoint>& points) {
  double longest = 0;
  for (int i = 1; i < points.Count; ++i) {
    const double d = Gap(points.Data[i - 1], points.Data[i]);
    longest = d > longest ? d : longest;
  }
  return longest;
}

// Shortest distance between consecutive points, the last point (the curve's end) left out.
inline double ShortestInnerGap(const MARRY<LPoint>& points) {
  double shortest = points.Count > 2 ? Gap(points.Data[0], points.Data[1]) : 0;
  for (int i = 2; i < points.Count - 1; ++i) {
    const double d = Gap(points.Data[i - 1], points.Data[i]);
    shortest = d < shortest ? d : shortest;
  }
  return shortest;
}
