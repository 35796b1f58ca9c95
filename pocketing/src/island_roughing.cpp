// Roughing rings around islands, and of the regions between rings and islands.
#include <vector>

#include "contours/loop_measures.h"
#include "island_regions.h"
#include "loop_booleans.h"
#include "pocketing/pocket_loops.h"
#include "pocketing/roughing.h"
#include "pocketing/steps.h"
#include "ring_steps.h"

using namespace pocketing;

namespace {

// Appends each region's outer loop followed by its roughing (none where it encloses no area); -1
// when the budget ran out.
int RoughRegions(TPocketPass& pass, MARRY<TrimLines>& passes,
                 const std::vector<IslandRegion>& regions, double step, int side, int maximumCount,
                 RoughBudget& budget) {
  // Each region's outer loop is appended before its roughing, so the rings cut inside it follow
  // it; a region with islands goes back through RoughIslandRings, starting from the outer loop's
  // own length, and one without goes to RoughIslandLoop.
  for (const IslandRegion& region : regions) {
    passes.Add(region.Outer);
    const int result =
        region.Islands.Count > 0
            ? RoughIslandRings(pass, passes, region.Outer, region.Islands, step, side, maximumCount,
                               TrimLinesLength(region.Outer), 1, budget)
            : RoughIslandLoop(passes, region.Outer, step, side, maximumCount, 1, budget);
    // The first region to fail stops the rest; the passes already appended stay in passes.
    if (result == -1) {
      return -1;
    }
  }
  return 0;
}

}  // namespace

int RoughIslandRings(TPocketPass& pass, MARRY<TrimLines>& passes, const TrimLines& outer,
                     const MARRY<TrimLines>& islands, double step, int side, int maximumCount,
                     double previousLength, int mustShrink, RoughBudget& budget) {
  BudgetScope scope(budget);
  if (!scope.Open()) {
    return -1;
  }
  // Crossings are cleared only on the budget's first call, so the records that CutRegions adds in
  // nested calls build up.
  if (budget.Calls == 1) {
    pass.Crossings.Records.Clear();
  }
  // An unusable step returns 0 with nothing appended.
  if (!IsUsableStep(step)) {
    return 0;
  }
  double previous = previousLength;
  TrimLines current = outer;
  KnownLoop known = KnownLoopOf(current);
  int k = 0;
  for (; k < maximumCount; ++k) {
    MARRY<TrimLines> rings;
    const RingStep next =
        NextRing(current, known, step, side, "raf", mustShrink, previous, rings, budget);
    if (next == RingStep::Spent) {
      return -1;
    }
    // Ending or growing stops the loop with k below maximumCount, so no count stop is noted.
    if (next == RingStep::Ended || next == RingStep::Grew) {
      break;
    }
    std::vector<IslandRegion> regions;
    if (!CutRegions(pass, rings, islands, regions)) {
      budget.Failed = true;
      return -1;
    }
    // A shrunk ring that no island cut and that forms one region is appended and followed in this
    // same loop, with previous taken from known.Length.
    if (next == RingStep::Shrunk && regions.size() == 1 && !regions.front().Cut) {
      current = rings.Data[0];
      previous = known.Length;
      passes.Add(current);
      continue;
    }
    // Otherwise the rings split or were cut, so each region is roughed on its own, and their
    // result is this call's result.
    return RoughRegions(pass, passes, regions, step, side, maximumCount, budget);
  }
  // Only a loop that made maximumCount rings without stopping has k equal to it here.
  if (k == maximumCount) {
    NoteCountStop(current, step, side, budget);
  }
  return 0;
}

int RoughIslandLoop(MARRY<TrimLines>& passes, const TrimLines& loop, double step, int side,
                    int maximumCount, int mustShrink, RoughBudget& budget) {
  BudgetScope scope(budget);
  if (!scope.Open()) {
    return -1;
  }
  if (!IsUsableStep(step)) {
    return 0;
  }
  // Unlike RoughIslandRings, the first length is measured from the loop itself instead of being
  // passed in.
  double previous = TrimLinesLength(loop);
  TrimLines current = loop;
  KnownLoop known = KnownLoopOf(current);
  int k = 0;
  for (; k < maximumCount; ++k) {
    MARRY<TrimLines> rings;
    const RingStep next =
        NextRing(current, known, step, side, "raf", mustShrink, previous, rings, budget);
    if (next == RingStep::Spent) {
      return -1;
    }
    if (next == RingStep::Ended || next == RingStep::Grew) {
      break;
    }
    if (next == RingStep::Shrunk) {
      current = rings.Data[0];
      previous = known.Length;
      passes.Add(current);
      continue;
    }
    // The rings split here: each one shorter than kShortestSubLoop is dropped, and each other one
    // is appended and roughed again with the full maximumCount.
    for (int i = 0; i < rings.Count; ++i) {
      if (TrimLinesLength(rings.Data[i]) < kShortestSubLoop) {
        continue;
      }
      passes.Add(rings.Data[i]);
      if (RoughIslandLoop(passes, rings.Data[i], step, side, maximumCount, mustShrink, budget) ==
          -1) {
        return -1;
      }
    }
    break;
  }
  if (k == maximumCount) {
    NoteCountStop(current, step, side, budget);
  }
  return 0;
}
