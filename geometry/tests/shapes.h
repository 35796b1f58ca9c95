// Small makers of points, lines and circles for the geometry tests.
#pragma once

#include <gmock/gmock.h>

#include <cmath>
#include <cstring>

#include "tangrel/records.h"

inline LINE Line(double a, double b, double c) {
  LINE l;
  LineFromCoefficients(&l, a, b, c, 1);
  return l;
}

// y = k.
inline LINE Horizontal(double k) {
  return Line(0, 1, -k);
}

// x = x0.
inline LINE VerticalAt(double x0) {
  return Line(1, 0, -x0);
}

// y = m*x + k.
inline LINE SlopeLine(double m, double k) {
  LINE l;
  LineFromSlope(&l, m, k, 1);
  return l;
}

inline LINE Through(double x1, double y1, double x2, double y2) {
  LINE l;
  LineFromPoints(&l, LPoint(x1, y1), LPoint(x2, y2), 1);
  return l;
}

inline LINE SegmentOf(double x1, double y1, double x2, double y2) {
  LINE l = Through(x1, y1, x2, y2);
  SetLineSegment(&l, 1);
  return l;
}

// The line with another Dir.
inline LINE WithDir(LINE l, int dir) {
  l.Dir = dir;
  return l;
}

// A point that no function writes; used to see that a failing call leaves its outputs alone.
inline LPoint Untouched() {
  LPoint p(99, -99, 7);
  std::strcpy(p.Name, "keep");
  return p;
}

MATCHER_P2(IsAt, x, y,
           "is at (" + testing::PrintToString(x) + ", " + testing::PrintToString(y) + ")") {
  *result_listener << "is at (" << arg.x << ", " << arg.y << ")";
  return std::fabs(arg.x - x) <= 1e-9 && std::fabs(arg.y - y) <= 1e-9;
}

MATCHER(IsUntouched, "still holds (99, -99, 7) named keep") {
  *result_listener << "is (" << arg.x << ", " << arg.y << ", " << arg.z << ") named " << arg.Name;
  return arg.x == 99 && arg.y == -99 && arg.z == 7 && std::strcmp(arg.Name, "keep") == 0;
}
