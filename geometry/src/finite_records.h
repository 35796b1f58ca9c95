// Finiteness of the values a record's readers use (internal).
#pragma once

#include "numeric.h"

namespace tangrel {

// Each takes a record or its stand-in without heads (record_values.h).
template <typename Point>
bool IsFinitePoint(const Point& p) {
  return AllFinite(p.x, p.y);
}

// Centre, radius and, when set, the end points.
template <typename Circle>
bool IsFiniteCircle(const Circle& c) {
  return AllFinite(c.cx, c.cy, c.R, c.Org.x, c.Org.y) &&
         (c.EndsSet == 0 || (IsFinitePoint(c.Ps) && IsFinitePoint(c.Pe)));
}

// The nine doubles and, when set, the defining points.
template <typename Line>
bool IsFiniteLine(const Line& l) {
  return AllFinite(l.DeltaX, l.DeltaY, l.RefA, l.RefB, l.A, l.B, l.C, l.Slope, l.Intercept) &&
         (l.EndsSet == 0 || (IsFinitePoint(l.Ps) && IsFinitePoint(l.Pe)));
}

}  // namespace tangrel
