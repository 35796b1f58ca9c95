// A run of cuts cut into the rings it closes and the open stretches between them.
#pragma once

#include <vector>

#include "path/trimline.h"

namespace pocketing {

// Elements First to Last - 1 of a run; a ring ends where it begins and encloses an area.
struct PathStretch {
  int First = 0;
  int Last = 0;
  bool Ring = false;
};

// The run cut into stretches in order: a ring closes as soon as the run comes back to where one
// of its elements after the ring before began, enclosing an area (a whole circle is a ring by
// itself); what lies between rings is open.
std::vector<PathStretch> SplitIntoStretches(const TrimLines& run);

}  // namespace pocketing
