// The pocket a path was built as, kept with it so that the path, and the offset of that path, are
// held against the pocket's walls and islands.
#pragma once

#include <vector>

#include "document/marry.h"
#include "path/trimline.h"
#include "pocketing/cut_clearance.h"

struct GuardedPocket {
  CutRegion Region;      // the area of the part the pocket cuts
  double Radius = 0;     // the radius of the cutter it was built for
  int Side = 1;          // the offset side (1 left, 0 right) that moves its walls into the area
  MARRY<TRIMLINE> Path;  // its path as built
};

// Whether blocks are the pocket's path as built: the same elements with the same depth actions
// (never where no path was built).
bool IsPocketPath(const GuardedPocket& pocket, const MARRY<TRIMLINE>& blocks);

// The clearance from the pocket's walls and islands that the cuts of its path moved by distance
// to the left of their travel (left) or to the right keep, as the offset path moves it (to the
// other side for a negative distance): the radius plus the distance where that moves the walls
// and islands into the area, less it where it moves them out.
double MovedPocketClearance(const GuardedPocket& pocket, bool left, double distance);

// The places where cuts break the clearance, as marks.
void NearCutMarks(const std::vector<NearCut>& near, MARRY<LPoint>& marks);
