// Roughing rings of a pocket without islands.
#include <deque>

#include "contours/loop_measures.h"
#include "loop_slicing.h"
#include "pocketing/pocket_loops.h"
#include "pocketing/roughing.h"
#include "pocketing/steps.h"
#include "ring_steps.h"

using namespace pocketing;

namespace {

// Appends the pieces of a ring that fell apart, then the roughing of each.
void RoughPieces(MARRY<TrimLines>& dest, const MARRY<TrimLines>& rings, double step, int side,
                 const char* name, int maximumCount, int mustShrink, RoughBudget& budget) {
  MARRY<TrimLines> pieces;
  for (int i = 0; i < rings.Count; ++i) {
    if (TrimLinesLength(rings.Data[i]) >= kShortestSubLoop) {
      pieces.Add(rings.Data[i]);
    }
  }
  dest.Append(pieces);
  for (int i = 0; i < pieces.Count; ++i) {
    MARRY<TrimLines> inner;
    if (RoughPasses(inner, pieces.Data[i], step, side, name, maximumCount, mustShrink, budget) ==
        1) {
      dest.Append(inner);
    }
  }
}

}  // namespace

int RoughPasses(MARRY<TrimLines>& dest, TrimLines& loop, double step, int side, const char* name,
                int maximumCount, int mustShrink, RoughBudget& budget) {
  dest.Clear();
  if (loop.Failed || loop.Lines.Count == 0 || !IsUsableStep(step)) {
    return 0;
  }
  BudgetScope scope(budget);
  if (!scope.Open()) {
    return 0;
  }
  const TrimLines first = loop;
  KnownLoop known = KnownLoopOf(first);
  // The rings in the order made; a deque keeps each in place as more come, so none is copied
  // before it goes into dest.
  std::deque<TrimLines> made;
  auto current = [&]() -> const TrimLines& { return made.empty() ? first : made.back(); };
  auto handOver = [&] {
    dest.GrowBy(static_cast<int>(made.size()));
    for (TrimLines& ring : made) {
      AddTaken(dest, ring);
    }
    made.clear();
  };
  int k = 0;
  for (; k < maximumCount; ++k) {
    MARRY<TrimLines> rings;
    const RingStep next =
        NextRing(current(), known, step, side, name, mustShrink, known.Length, rings, budget);
    if (next == RingStep::Spent) {
      break;
    }
    if (next == RingStep::Ended || next == RingStep::Grew) {
      loop.Failed = 1;
      break;
    }
    if (next == RingStep::Split) {
      handOver();
      RoughPieces(dest, rings, step, side, name, maximumCount, mustShrink, budget);
      break;
    }
    made.emplace_back();
    TakeLoop(made.back(), rings.Data[0]);
  }
  if (k == maximumCount) {
    NoteCountStop(current(), step, side, budget);
  }
  handOver();
  return dest.Count > 0 ? 1 : 0;
}
