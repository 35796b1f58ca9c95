// Loops of a pocket moved.
#include "moved_loops.h"

#include "loop_booleans.h"
#include "pocketing/contour_offset.h"
#include "pocketing/offset_chain.h"
#include "sharp_corners.h"

namespace pocketing {

void MovePocketLoop(const TrimLines& loop, int side, double distance, bool inward,
                    MARRY<TrimLines>& loops, const ClearanceGuard* guard) {
  const int before = loops.Count;
  if (EnclosesArea(loop)) {
    OffsetLoopAndHoles(loop, loops, side, distance);
  } else if (!inward) {
    TrimLines round;
    if (OffsetChain(loop, side, distance, "", {}, round)) {
      loops.Add(round);
    }
  }
  for (int l = before; l < loops.Count && !inward; ++l) {
    SharpenCorners(loops.Data[l], loop, distance, guard);
  }
}

}  // namespace pocketing
