// Line and circle records that no construction writes, to see that a failing call leaves its
// outputs alone.
#pragma once

#include <gmock/gmock.h>

#include <cstring>

#include "tangrel/records.h"

// The circle at (99, -99) with r 7, Dir 0 and the name keep, which IsUntouchedCircle checks field
// by field.
inline CIRCLE UntouchedCircle() {
  CIRCLE c(99, -99, 7, 0);
  std::strcpy(c.Name, "keep");
  return c;
}

// The line through (99, -99) and (98, -97). IsUntouchedLine expects coefficients A 2 and B 1 for
// it, and these two x values as its ends.
inline LINE UntouchedLine() {
  LINE l;
  LineFromPoints(&l, LPoint(99, -99), LPoint(98, -97), 0);
  std::strcpy(l.Name, "keep");
  return l;
}

// Compares centre, radius, Dir, EndsSet and name; other fields are not checked.
MATCHER(IsUntouchedCircle, "still the circle (99, -99, 7) with Dir 0 named keep") {
  *result_listener << "is (" << arg.cx << ", " << arg.cy << ", " << arg.R << ") Dir " << arg.Dir;
  return arg.cx == 99 && arg.cy == -99 && arg.R == 7 && arg.Dir == 0 && arg.EndsSet == 0 &&
         std::strcmp(arg.Name, "keep") == 0;
}

MATCHER(IsUntouchedLine, "still the line through (99, -99) and (98, -97) named keep") {
  *result_listener << "is " << arg.A << "x + " << arg.B << "y + " << arg.C << " = 0, Dir "
                   << arg.Dir;
  return arg.A == 2 && arg.B == 1 && arg.Dir == 0 && arg.Ps.x == 99 && arg.Pe.x == 98 &&
         std::strcmp(arg.Name, "keep") == 0;
}
