#include "path/depth_actions.h"

#include "platform/fixed_field.h"

namespace {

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
  if (lastCut >= 0) {
    blocks.Data[lastCut].ZMove = kDepthToggle;
  }
}

std::vector<bool> CuttingBlocks(const MARRY<TRIMLINE>& blocks) {
  std::vector<bool> cutting(static_cast<size_t>(blocks.Count), false);
  bool down = false;
  bool ramped = false;  // the block before ramped to the upper level: this one descends
  for (int i = 0; i < blocks.Count; ++i) {
    const TRIMLINE& block = blocks.Data[i];
    const bool descends = ramped || block.ZMove == kDepthAlongElement;
    cutting[static_cast<size_t>(i)] = !IsRapid(block) && (down || descends);
    down = down || descends;
    ramped = false;
    switch (block.ZMove) {
      case kDepthToggle:
        down = !down;
        break;
      case kDepthToInitialHeight:
        down = false;
        break;
      case kDepthPlunge:
        down = true;
        break;
      case kDepthRamp:
        down = true;
        ramped = true;
        break;
      default:
        break;
    }
  }
  return cutting;
}
