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
// circle) stays one element. The element at the place is cut there (pieces shorter than the point
// tolerance left out); the others are the loop's own, read where they are rather than copied.
class LoopRound {
 public:
  // Valid while the loop is.
  LoopRound(const TrimLines& loop, const LoopPlace& at);

  int Count() const { return Total; }
  // Element k of the round, 0 to Count() - 1.
  const TRIMLINE& operator[](int k) const;

 private:
  const TrimLines& Loop;
  int From;        // the element cut at the place
  TRIMLINE First;  // the piece from the place on, or the whole circle
  TRIMLINE Last;   // the piece up to the place
  bool HasFirst = false;
  bool HasLast = false;
  int Total = 0;
};

double PiecesLength(const std::vector<TRIMLINE>& pieces);

}  // namespace pocketing
