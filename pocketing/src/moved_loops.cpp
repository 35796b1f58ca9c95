// Loops of a pocket moved.
#include "moved_loops.h"

#include "known_offset.h"
#include "loop_booleans.h"
#include "pocketing/contour_offset.h"
#include "pocketing/offset_chain.h"
#include "sharp_corners.h"

namespace pocketing {

namespace {

// MovePocketLoop of a loop that encloses an area or not, offset() moving one that does.
template <typename Offset>
void MoveLoop(const TrimLines& loop, bool enclosesArea, int side, double distance, bool inward,
              MARRY<TrimLines>& loops, const ClearanceGuard* guard, Offset offset) {
  // Records the count so that only the loops this call appends are sharpened, not those already in
  // the list.
  const int before = loops.Count;
  if (enclosesArea) {
    offset();
  } else if (!inward) {
    TrimLines round;
    if (OffsetChain(loop, side, distance, "", {}, round)) {
      loops.Add(round);
    }
  }
  // The condition stops the loop at once when moving inward, so inward results are never
  // sharpened.
  for (int l = before; l < loops.Count && !inward; ++l) {
    SharpenCorners(loops.Data[l], loop, distance, guard);
  }
}

}  // namespace

void MovePocketLoop(const TrimLines& loop, int side, double distance, bool inward,
                    MARRY<TrimLines>& loops, const ClearanceGuard* guard) {
  // The offset runs only when the loop encloses an area; it appends straight to loops through the
  // captured references.
  MoveLoop(loop, EnclosesArea(loop), side, distance, inward, loops, guard,
           [&] { OffsetLoopAndHoles(loop, loops, side, distance); });
}

void MoveKnownPocketLoop(const TrimLines& loop, const KnownLoop& known, int side, double distance,
                         bool inward, MARRY<TrimLines>& loops, const ClearanceGuard* guard) {
  MoveLoop(loop, EnclosesArea(known.Area, loop), side, distance, inward, loops, guard,
           [&] { OffsetKnownLoopAndHoles(loop, known, loops, side, distance); });
}

}  // namespace pocketing
