// The next roughing ring and the roughing budget.
#include "ring_steps.h"

#include "contours/loop_measures.h"
#include "pocketing/contour_offset.h"

namespace pocketing {

RingStep NextRing(const TrimLines& current, double step, int side, const char* name, int mustShrink,
                  double previousLength, MARRY<TrimLines>& rings) {
  const int n = OffsetLoopRegions(current, rings, name, side, step);
  if (n == 0) {
    return RingStep::Ended;
  }
  if (n > 1) {
    return RingStep::Split;
  }
  return mustShrink != 0 && TrimLinesLength(rings.Data[0]) > previousLength ? RingStep::Grew
                                                                            : RingStep::Shrunk;
}

BudgetScope::BudgetScope(RoughBudget& budget)
    : budget_(budget),
      open_(++budget.Calls <= budget.CallLimit && budget.Depth < budget.DepthLimit) {
  if (open_) {
    ++budget_.Depth;
  }
}

BudgetScope::~BudgetScope() {
  if (open_) {
    --budget_.Depth;
  }
}

}  // namespace pocketing
