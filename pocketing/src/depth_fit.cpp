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

// The halves of a block that descends along itself: down along the first, up after the second.
void AppendHalves(const TRIMLINE& block, MARRY<TRIMLINE>& blocks) {
  const Curve c = CurveOf(block);
  TRIMLINE first = ElementPiece(block, c, 0, 0.5);
  first.ZMove = kDepthAlongElement;
  blocks.Add(first);
  TRIMLINE second = ElementPiece(block, c, 0.5, 1);
  second.ZMove = kDepthToggle;
  blocks.Add(second);
}

// Halves the blocks at the indices (in order); inWork follows.
void Halve(MARRY<TRIMLINE>& blocks, std::vector<bool>& inWork, const std::vector<int>& halved) {
  MARRY<TRIMLINE> fitted;
  fitted.Reserve(blocks.Count + static_cast<int>(halved.size()));
  std::vector<bool> fittedInWork;
  fittedInWork.reserve(inWork.size() + halved.size());
  size_t next = 0;
  for (int k = 0; k < blocks.Count; ++k) {
    fittedInWork.push_back(inWork[static_cast<size_t>(k)]);
    if (next < halved.size() && halved[next] == k) {
      AppendHalves(blocks.Data[k], fitted);
      fittedInWork.push_back(inWork[static_cast<size_t>(k)]);
      ++next;
    } else {
      fitted.Add(blocks.Data[k]);
    }
  }
  blocks.Swap(fitted);
  inWork.swap(fittedInWork);
}

// Fits the actions in place, inWork(k) telling whether block k must run in the work; the blocks to
// be halved are listed, for halving afterwards, the walk going on as past their halves: down along
// the first, up after the second. Each block is read in one pass over the path: a block in the air
// loses a descent along itself as the pass first looks at it, with the block before it.
template <typename InWork>
std::vector<int> FitInPlace(MARRY<TRIMLINE>& blocks, InWork inWork, bool endInWork) {
  const auto dropDescent = [&](int k) {
    if (k < blocks.Count && !inWork(k) && blocks.Data[k].ZMove == kDepthAlongElement) {
      blocks.Data[k].ZMove = kDepthNone;
    }
  };
  dropDescent(0);
  std::vector<int> halved;
  DepthWalk walk;
  for (int k = 0; k < blocks.Count; ++k) {
    dropDescent(k + 1);
    const bool last = k + 1 == blocks.Count;
    const bool nextInWork = last ? endInWork : inWork(k + 1);
    const bool nextDescends = !last && blocks.Data[k + 1].ZMove == kDepthAlongElement;
    TRIMLINE& block = blocks.Data[k];
    if (block.ZMove == kDepthAlongElement && !nextInWork) {
      halved.push_back(k);
      walk.Step(block);
      TRIMLINE up;
      up.ZMove = kDepthToggle;
      walk.Step(up);
      continue;
    }
    FitAction(block, nextInWork, nextDescends, walk);
  }
  return halved;
}

}  // namespace

void FitDepthActions(MARRY<TRIMLINE>& blocks, std::vector<bool>& inWork, bool endInWork) {
  const std::vector<int> halved = FitInPlace(
      blocks, [&](int k) { return static_cast<bool>(inWork[static_cast<size_t>(k)]); }, endInWork);
  if (!halved.empty()) {
    Halve(blocks, inWork, halved);
  }
}

void FitDepthActionsToMotions(MARRY<TRIMLINE>& blocks) {
  const auto cut = [&](int k) { return !IsRapid(blocks.Data[k]); };
  const std::vector<int> halved = FitInPlace(blocks, cut, false);
  if (!halved.empty()) {
    std::vector<bool> inWork(static_cast<size_t>(blocks.Count));
    for (int k = 0; k < blocks.Count; ++k) {
      inWork[static_cast<size_t>(k)] = cut(k);
    }
    Halve(blocks, inWork, halved);
  }
}
