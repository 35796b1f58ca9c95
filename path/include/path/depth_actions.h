// The depth actions that take a path of cuts into the work and out of it again.
#pragma once

#include <vector>

#include "path/trimline.h"
#include "tangrel/records.h"

// The label of the rapid move that leads a generated path to its first cut.
inline constexpr char kStartToPath[] = "Start_To_Path";

// True when some block carries a depth action (a Z-move kind other than 0).
bool HasDepthActions(const MARRY<TRIMLINE>& blocks);

// Gives the path the depth actions of a pocket entered and left as built. A path that begins with
// a cut first gets a rapid move labelled kStartToPath from start to that cut's start. Then the
// approach/retract toggle (Z-move kind 1) goes down after the last rapid move (G 0) of each row
// of rapid moves that leads to a cut, and up after each cut that a rapid move follows and after
// the last cut; every other block carries no depth action. A path without a cut is left without
// any.
void EnterAndLeaveWork(MARRY<TRIMLINE>& blocks, const LPoint& start);

// Whether each block cuts the work when the path's program runs its depth passes: a block that is
// no rapid move (G 0), run with the tool down by the depth actions of the blocks before it, or
// descending to the pass along itself (after a ramp, or marked to). The tool starts up.
std::vector<bool> CuttingBlocks(const MARRY<TRIMLINE>& blocks);
