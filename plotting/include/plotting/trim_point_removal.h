// Taking a point out of the path and joining the path across it.
#pragma once

#include <functional>

#include "path/plot.h"

// Chooses the element that joins two points (from the start of one block to the end of the
// other): true with the chosen block, false when the choice was cancelled.
using JoinChooser = std::function<bool(const LPoint& from, const LPoint& to, TRIMLINE& joined)>;

// Removes the point from the path. The blocks are searched from the last to the first, each at
// its start before its end (points compared by coordinates): a block that starts at the point
// is dropped and the block before it replaced by the joining element from that block's start to
// the dropped block's end (the first block is only dropped); a block that ends at the point is
// dropped and the block after it replaced by the joining element from the dropped block's start
// to that block's end (the last block is only dropped). The last path point at that place goes
// too. False, with nothing changed, only when the choice was cancelled.
bool RemoveTrimPoint(TPlot& plot, const LPoint& point, const JoinChooser& choose);
