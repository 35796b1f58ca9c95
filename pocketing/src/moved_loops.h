// A loop of a pocket moved by a distance into the pocket or out of it: a ring of its path, or a
// wall or island of its area.
#pragma once

#include "document/marry.h"
#include "loop_shapes.h"
#include "path/trimline.h"
#include "pocketing/cut_clearance.h"

namespace pocketing {

// Appends to loops the loop moved by distance (0 or more) to the side (1 left of its travel, 0
// right), which moves it into the pocket (inward) or out of it. Into the pocket, the loops that
// keep the distance from it (OffsetLoopAndHoles): rounded where its elements part. Out of it, the
// same with the corners it had kept sharp (SharpenCorners with guard), the holes it leaves where a
// bay's mouth closes included: every element moved as it runs, carried on to its neighbours where
// they part. A loop without area (a pass along a slot as wide as the cutter and back) leaves
// nothing moved in; moved out, the loop the distance round it, its ends square where guard allows.
void MovePocketLoop(const TrimLines& loop, int side, double distance, bool inward,
                    MARRY<TrimLines>& loops, const ClearanceGuard* guard = nullptr);
// The same for a loop whose shapes and signed area are known (its length is not read).
void MoveKnownPocketLoop(const TrimLines& loop, const KnownLoop& known, int side, double distance,
                         bool inward, MARRY<TrimLines>& loops,
                         const ClearanceGuard* guard = nullptr);

}  // namespace pocketing
