// The pocket a path was built as, kept with it so that the path, and the offset of that path, are
// held against the pocket's walls and islands.
#pragma once

#include <vector>

#include "document/marry.h"
#include "path/trimline.h"
#include "pocketing/cut_clearance.h"
#include "pocketing/moved_region.h"

struct GuardedPocket {
  PocketBounds Bounds;   // its area, cutter and side into the area
  MARRY<TRIMLINE> Path;  // its path as built
};

// Whether blocks are the pocket's path as built: the same elements with the same depth actions
// (never where no path was built).
bool IsPocketPath(const GuardedPocket& pocket, const MARRY<TRIMLINE>& blocks);

// The area that the cuts of the pocket's path moved by distance to the left of their travel (left)
// or to the right, as the offset path moves it (to the other side for a negative distance), may
// cut and the clearance they keep there from its walls and islands (MovePocketBounds): its own
// area with the radius plus the distance where that moves the walls and islands into the area;
// where it moves them out, the area drawn larger, the walls and islands moved as lines and arcs
// with sharp corners, with the radius.
MovedBounds MovedPocket(const GuardedPocket& pocket, bool left, double distance);

// The places where cuts break the clearance, as marks.
void NearCutMarks(const std::vector<NearCut>& near, MARRY<LPoint>& marks);
