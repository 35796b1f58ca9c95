// Moves along a closed loop between two of its places: the links of the zigzag roughing and the
// detours of the pass links follow the passes this way, so that they stay where cutting is safe.
#pragma once

#include <vector>

#include "curve_math.h"
#include "path/trimline.h"

namespace pocketing {

// A place on a loop: an element and a position along it.
struct LoopPlace {
  int Element = 0;
  double T = 0;
  XY Point;
};

// The place of the loop nearest to p.
LoopPlace NearestPlace(const TrimLines& loop, const XY& p);

// The pieces of the loop from a to b, in the loop's direction (forward) or against it; pieces run
// against their element have their ends exchanged and, arcs, the other sense. Pieces shorter
// than the point tolerance are left out.
std::vector<TRIMLINE> LoopWalk(const TrimLines& loop, const LoopPlace& a, const LoopPlace& b,
                               bool forward);

// The whole loop once round, starting and ending at place at: a loop of one element (a whole
// circle) stays one element.
std::vector<TRIMLINE> LoopFrom(const TrimLines& loop, const LoopPlace& at);

double PiecesLength(const std::vector<TRIMLINE>& pieces);

}  // namespace pocketing
