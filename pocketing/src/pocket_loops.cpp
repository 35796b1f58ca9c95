// Loop-list operations of the pocket preparation.
#include "pocketing/pocket_loops.h"

#include "contours/loop_crossings.h"
#include "contours/loop_measures.h"
#include "contours/loop_split.h"
#include "loop_booleans.h"
#include "loop_slicing.h"
#include "pocketing/contour_offset.h"

using namespace pocketing;

namespace {

// Summed over every loop in the list; OffsetLoopList compares this total with the source loop's
// length when the rings must shrink.
double TotalLength(const MARRY<TrimLines>& loops) {
  double sum = 0;
  for (int i = 0; i < loops.Count; ++i) {
    sum += TrimLinesLength(loops.Data[i]);
  }
  return sum;
}

// Compares the signs of the two signed areas, so a loop with zero area counts as turning the same
// way as a clockwise one.
bool SameSense(const TrimLines& a, const TrimLines& b) {
  return (LoopSignedArea(a) > 0) == (LoopSignedArea(b) > 0);
}

}  // namespace

// Keeps only pieces at least kShortestSubLoop long that turn the same way as the whole loop; the
// count returned is of pieces the split made, not of those kept.
int SplitSelfCrossingLoop(MARRY<TrimLines>& dest, const TrimLines& loop) {
  MARRY<TrimLines> subs;
  const int n = SplitAtSelfCrossings(subs, loop);
  if (n == -1) {
    return -1;
  }
  for (int i = 0; i < subs.Count; ++i) {
    const TrimLines& sub = subs.Data[i];
    if (TrimLinesLength(sub) >= kShortestSubLoop && SameSense(sub, loop)) {
      dest.Add(sub);
    }
  }
  // Negative counts other than -1 come back as 0, so SplitLoopList then keeps the loop whole.
  return n < 0 ? 0 : n;
}

void OffsetLoopList(MARRY<TrimLines>& dest, MARRY<TrimLines>& source, int mustShrink,
                    double distance, int side, const char* name) {
  dest.Clear();
  for (int i = 0; i < source.Count; ++i) {
    TrimLines& loop = source.Data[i];
    // A loop already marked Failed gives no rings; an empty offset, or rings longer in total than
    // the loop when it must shrink, marks it Failed here, so the source list is changed too.
    if (loop.Failed) {
      continue;
    }
    MARRY<TrimLines> rings;
    if (OffsetLoopRegions(loop, rings, name, side, distance) == 0 ||
        (mustShrink != 0 && TotalLength(rings) > TrimLinesLength(loop))) {
      loop.Failed = 1;
      continue;
    }
    AppendTaken(dest, rings);
  }
}

int SplitLoopList(MARRY<TrimLines>& dest, const MARRY<TrimLines>& source) {
  // Built apart and swapped in at the end, so dest may be source itself, as in SplitLoopList(work,
  // work).
  MARRY<TrimLines> result;
  int split = 0;
  for (int i = 0; i < source.Count; ++i) {
    MARRY<TrimLines> subs;
    if (SplitSelfCrossingLoop(subs, source.Data[i]) < 1) {
      result.Add(source.Data[i]);
    } else {
      result.Append(subs);
      ++split;
    }
  }
  dest.Swap(result);
  return split;
}

int InnerCrossingLoops(TPocketPass& pass, MARRY<TrimLines>& dest, const TrimLines& a,
                       const TrimLines& b) {
  IEdgeIndexPoints crossings;
  const int n = FindLoopCrossings(crossings, a, b);
  if (n < 0) {
    return kCrossingLoopEmpty;
  }
  pass.Crossings.Records.Append(crossings.Records);
  // Crossings are kept on the pass even when the loops do not meet; then no pieces are added and
  // only the crossing count comes back.
  if (!LoopsMeet(a, b)) {
    return n;
  }
  MARRY<TrimLines> loops;
  // Pieces of b left after taking away a, each kept only when at least kShortestSubLoop long.
  if (!LoopDifference(b, a, loops)) {
    return kCrossingAreaUnbuilt;
  }
  for (int i = 0; i < loops.Count; ++i) {
    if (TrimLinesLength(loops.Data[i]) >= kShortestSubLoop) {
      dest.Add(loops.Data[i]);
    }
  }
  return n;
}
