// One step of the roughing: the next ring of a loop, and the work budget of the recursion.
#pragma once

#include "document/marry.h"
#include "loop_shapes.h"
#include "path/trimline.h"
#include "pocketing/roughing.h"

namespace pocketing {

enum class RingStep {
  Ended,   // nothing keeps the distance: the area is cleared
  Grew,    // one ring, longer than the one before while rings must shrink
  Shrunk,  // one ring: roughing goes on from it
  Split,   // the ring fell apart into several loops
  Spent,   // the rings would take more elements than the budget holds (budget.Spent set)
};

// The offset of current (of which known is known) by step to side, labelled name, cleaned into
// the loops of rings; their elements are counted against the budget. Where that gives one ring
// (Shrunk or Grew), known becomes what is known of it.
RingStep NextRing(const TrimLines& current, KnownLoop& known, double step, int side,
                  const char* name, int mustShrink, double previousLength, MARRY<TrimLines>& rings,
                  RoughBudget& budget);

// Called where the maximum count has ended the rings of a loop at current: notes in the budget
// when a further ring would still cut, that is when the area is not cleared.
void NoteCountStop(const TrimLines& current, double step, int side, RoughBudget& budget);

// One call of a roughing routine against the budget: counts the call and, while open, one level
// of nesting.
class BudgetScope {
 public:
  explicit BudgetScope(RoughBudget& budget);
  ~BudgetScope();
  BudgetScope(const BudgetScope&) = delete;
  BudgetScope& operator=(const BudgetScope&) = delete;

  // False when the call is over the limits (budget.Spent set): the routine must return at once.
  bool Open() const { return WithinLimits; }

 private:
  RoughBudget& Budget;
  bool WithinLimits;
};

}  // namespace pocketing
