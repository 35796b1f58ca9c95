// The depth actions that take a path of cuts into the work and out of it again, and the walk of
// the tool's height that they make.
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

// Where the tool stands in depth while a program runs its depth passes.
enum class ToolHeight {
  Air,         // above the work: at the initial, retract or R height
  UpperLevel,  // one depth step above the pass depth, below the work top after the first pass
  Pass,        // at the pass depth
};

// The tool's height along one block.
struct BlockDepth {
  ToolHeight Entry = ToolHeight::Air;  // as the block begins
  ToolHeight Exit = ToolHeight::Air;   // at its end, before its depth action
  ToolHeight After = ToolHeight::Air;  // after its depth action
  bool Descends = false;               // the block descends to the pass depth along itself
  bool AfterRamp = false;              // it does so after the approach ramped to the upper level
};

// Whether the block runs with the tool below the work top somewhere along it.
inline bool InWork(const BlockDepth& d) {
  return d.Entry != ToolHeight::Air || d.Exit != ToolHeight::Air;
}

// The walk of the tool's height through the depth actions of a path's blocks, as the program
// writer runs them: the tool starts in the air; a block descends along itself after the toggle
// ramped to the upper level or where it is marked to (kind 5); after it, the toggle (kind 1) takes
// the tool down to the pass depth (to the upper level where the approach ramps) when it is in the
// air and else back up, kind 2 takes it up, the plunge (3) to the pass depth and the ramp (4) to
// the upper level.
class DepthWalk {
 public:
  explicit DepthWalk(bool rampEntry = false) : RampEntry(rampEntry) {}

  // The block's depth; the walk goes on past the block and its depth action.
  BlockDepth Step(const TRIMLINE& block);
  // Where the tool stands now.
  ToolHeight Height() const { return Now; }

 private:
  bool RampEntry;  // the approach of the toggle ramps to the upper level
  ToolHeight Now = ToolHeight::Air;
  bool Ramped = false;  // the block before ramped: the next one descends along itself
};

// Whether each block runs with the tool in the work (InWork), which does not depend on how the
// approach enters it; endsInWork, when given, receives whether the tool is left in the work after
// the last block.
std::vector<bool> BlocksInWork(const MARRY<TRIMLINE>& blocks, bool* endsInWork = nullptr);
