// The next roughing ring and the roughing budget.
#include "ring_steps.h"

#include <utility>

#include "contours/loop_measures.h"
#include "known_offset.h"
#include "pocketing/contour_offset.h"

namespace pocketing {

// Every ring of the step counts against the budget before Split or Shrunk is decided; known moves
// to the new ring only when one ring comes out, and Grew needs mustShrink and a longer ring than
// previousLength.
RingStep NextRing(const TrimLines& current, KnownLoop& known, double step, int side,
                  const char* name, int mustShrink, double previousLength, MARRY<TrimLines>& rings,
                  RoughBudget& budget) {
  KnownLoop next;
  const int n = OffsetKnownLoop(current, known, rings, name, side, step, &next);
  if (n == 0) {
    return RingStep::Ended;
  }
  for (int i = 0; i < n; ++i) {
    budget.Elements += rings.Data[i].Lines.Count;
  }
  if (budget.Elements > budget.ElementLimit) {
    budget.Spent = true;
    return RingStep::Spent;
  }
  if (n > 1) {
    return RingStep::Split;
  }
  known = std::move(next);
  return mustShrink != 0 && known.Length > previousLength ? RingStep::Grew : RingStep::Shrunk;
}

// CountStopped is set only when one step further would still give a ring, so the maximum count cut
// the roughing short.
void NoteCountStop(const TrimLines& current, double step, int side, RoughBudget& budget) {
  MARRY<TrimLines> rings;
  if (OffsetLoopRegions(current, rings, "", side, step) > 0) {
    budget.CountStopped = true;
  }
}

// Every scope counts a call, but Depth rises only within the limits, and the destructor lowers it
// only then.
BudgetScope::BudgetScope(RoughBudget& budget)
    : Budget(budget),
      WithinLimits(++budget.Calls <= budget.CallLimit && budget.Depth < budget.DepthLimit) {
  if (WithinLimits) {
    ++Budget.Depth;
  } else {
    Budget.Spent = true;
  }
}

BudgetScope::~BudgetScope() {
  if (WithinLimits) {
    --Budget.Depth;
  }
}

}  // namespace pocketing
