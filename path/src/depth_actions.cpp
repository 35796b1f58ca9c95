/*
 * Marks where a path's blocks go down into the work and back up, and walks those marks to find the
 * tool's height along each block. EnterAndLeaveWork puts a rapid entry from the start point in
 * front of a path that begins with a cut. It then marks a toggle on each block where rapid and cut
 * change, and on the last cut. DepthWalk::Step turns each block's mark into its entry, exit and
 * after heights, carrying Now and Ramped from one call to the next, so blocks must be stepped in
 * path order.
 */
#include "path/depth_actions.h"

#include "platform/fixed_field.h"

namespace {

// Builds the new array with the entry first and swaps it in. It reads blocks.Data[0], so blocks
// must not be empty.
void PutEntryFirst(MARRY<TRIMLINE>& blocks, const LPoint& start) {
  MARRY<TRIMLINE> entered;
  TRIMLINE entry;
  entry.G = kRapidMotion;
  entry.Start = start;
  entry.End = blocks.Data[0].Start;
  CopyField(entry.Label, kStartToPath);
  entered.Add(entry);
  entered.Append(blocks);
  blocks.Swap(entered);
}

}  // namespace

bool HasDepthActions(const MARRY<TRIMLINE>& blocks) {
  for (int i = 0; i < blocks.Count; ++i) {
    if (blocks.Data[i].ZMove != kDepthNone) {
      return true;
    }
  }
  return false;
}

void EnterAndLeaveWork(MARRY<TRIMLINE>& blocks, const LPoint& start) {
  if (blocks.Count > 0 && !IsRapid(blocks.Data[0])) {
    PutEntryFirst(blocks, start);
  }
  int lastCut = -1;
  for (int i = 0; i < blocks.Count; ++i) {
    TRIMLINE& block = blocks.Data[i];
    const bool last = i + 1 == blocks.Count;
    // Down before a cut, up before a rapid move.
    block.ZMove =
        !last && IsRapid(block) != IsRapid(blocks.Data[i + 1]) ? kDepthToggle : kDepthNone;
    if (!IsRapid(block)) {
      lastCut = i;
    }
  }
  // After the loop, the last cut toggles even when no rapid follows it, so the tool leaves the
  // work at the path's end.
  if (lastCut >= 0) {
    blocks.Data[lastCut].ZMove = kDepthToggle;
  }
}

BlockDepth DepthWalk::Step(const TRIMLINE& block) {
  BlockDepth d;
  d.Entry = Now;
  d.AfterRamp = Ramped;
  // A ramp to the upper level made by the previous toggle is finished here, by descending to the
  // pass depth along this block.
  d.Descends = Ramped || block.ZMove == kDepthAlongElement;
  if (d.Descends) {
    Now = ToolHeight::Pass;
  }
  d.Exit = Now;
  Ramped = false;
  switch (block.ZMove) {
    case kDepthToggle:
      if (Now != ToolHeight::Air) {
        Now = ToolHeight::Air;
      } else if (RampEntry) {
        Now = ToolHeight::UpperLevel;
        Ramped = true;
      } else {
        Now = ToolHeight::Pass;
      }
      break;
    case kDepthToInitialHeight:
      Now = ToolHeight::Air;
      break;
    case kDepthPlunge:
      Now = ToolHeight::Pass;
      break;
    case kDepthRamp:
      Now = ToolHeight::UpperLevel;
      break;
    default:
      break;
  }
  d.After = Now;
  return d;
}

// A fresh walk, so the heights start from DepthWalk's defaults, whatever any other walk has
// reached.
std::vector<bool> BlocksInWork(const MARRY<TRIMLINE>& blocks, bool* endsInWork) {
  DepthWalk walk;
  std::vector<bool> inWork(static_cast<size_t>(blocks.Count));
  for (int i = 0; i < blocks.Count; ++i) {
    inWork[static_cast<size_t>(i)] = InWork(walk.Step(blocks.Data[i]));
  }
  if (endsInWork != nullptr) {
    *endsInWork = walk.Height() != ToolHeight::Air;
  }
  return inWork;
}
