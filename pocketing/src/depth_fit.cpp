#include "pocketing/depth_fit.h"

#include "curve_math.h"
#include "path/depth_actions.h"

using namespace pocketing;

namespace {

// Whether the block after one whose walk left depth runs in the work: the tool stands in it, or the
// block descends into it along itself.
bool NextInWork(const BlockDepth& depth, bool nextDescends) {
  return depth.After != ToolHeight::Air || nextDescends;
}

// The depth action of block, its own where that agrees, else the toggle or none, that leaves the
// tool in the work after it where nextInWork says; the walk goes on past it.
void FitAction(TRIMLINE& block, bool nextInWork, bool nextDescends, DepthWalk& walk) {
  for (const int32_t kind : {block.ZMove, kDepthNone, kDepthToggle}) {
    DepthWalk trial = walk;
    block.ZMove = kind;
    if (NextInWork(trial.Step(block), nextDescends) == nextInWork) {
      walk = trial;
      return;
    }
  }
}

}  // namespace

void FitDepthActions(MARRY<TRIMLINE>& blocks, std::vector<bool>& inWork, bool endInWork) {
  for (int k = 0; k < blocks.Count; ++k) {
    if (!inWork[static_cast<size_t>(k)] && blocks.Data[k].ZMove == kDepthAlongElement) {
      blocks.Data[k].ZMove = kDepthNone;
    }
  }
  MARRY<TRIMLINE> fitted;
  std::vector<bool> fittedInWork;
  DepthWalk walk;
  for (int k = 0; k < blocks.Count; ++k) {
    const bool last = k + 1 == blocks.Count;
    const bool nextInWork = last ? endInWork : inWork[static_cast<size_t>(k + 1)];
    const bool nextDescends = !last && blocks.Data[k + 1].ZMove == kDepthAlongElement;
    TRIMLINE block = blocks.Data[k];
    if (block.ZMove == kDepthAlongElement && !nextInWork) {
      // Down along the first half, up after the second.
      const Curve c = CurveOf(block);
      TRIMLINE first = ElementPiece(block, c, 0, 0.5);
      first.ZMove = kDepthAlongElement;
      walk.Step(first);
      fitted.Add(first);
      fittedInWork.push_back(true);
      block = ElementPiece(block, c, 0.5, 1);
      block.ZMove = kDepthNone;
    }
    FitAction(block, nextInWork, nextDescends, walk);
    fitted.Add(block);
    fittedInWork.push_back(inWork[static_cast<size_t>(k)]);
  }
  blocks.Swap(fitted);
  inWork.swap(fittedInWork);
}
