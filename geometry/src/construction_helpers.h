// Side rules shared by the construction exports (internal).
#pragma once

#include "numeric.h"

namespace tangrel {

// Distance from a line to the centre line of a circle of radius r touching it: -r for Dir 1,
// negated again for a vertical line. As an offset of _sd, Dir 1 lies below a sloped line and
// right of a vertical one.
inline double OffsetByDir(const LINE* l, double r) {
  const double d = l->Dir == 1 ? -r : r;
  return IsVertical(l) ? -d : d;
}

// A circle's radius taken as +R for Dir 1 and -R otherwise.
inline double RadiusByDir(const CIRCLE* c) {
  return c->Dir == 1 ? c->R : -c->R;
}

}  // namespace tangrel
