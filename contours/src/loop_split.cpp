// Splitting loops at their crossings.
#include "contours/loop_split.h"

#include "contours/edge_root_to_trimlines.h"
#include "contours/loop_crossings.h"
#include "document/record_copy.h"

namespace {

bool Marked(const TRIMLINE& e) {
  // The cut mark that CutElement leaves on the part ending at a crossing; the walks switch branch
  // there.
  return e.D == 1;
}

// Cuts element j at x: the element ends at x with a cut mark, a copy of it from x follows.
void CutElement(TrimLines& loop, int j, const LPoint& x) {
  // Copied before the end is moved, so the second part keeps the original end; it also keeps the
  // original's D.
  TRIMLINE second = loop.Lines.Data[j];
  AssignPoint(second.Start, x);
  AssignPoint(loop.Lines.Data[j].End, x);
  loop.Lines.Data[j].D = 1;
  // Insertion moves every later element up by one, which a caller cutting another element of the
  // same loop must allow for.
  InsertTrimLine(loop, j + 1, second);
}

// Whether the loops hold the same elements.
bool SameLoop(const TrimLines& a, const TrimLines& b) {
  if (a.Lines.Count != b.Lines.Count) {
    return false;
  }
  for (int i = 0; i < a.Lines.Count; ++i) {
    if (!HasEqualElement(b, a.Lines.Data[i])) {
      return false;
    }
  }
  return true;
}

bool HasSameLoop(const MARRY<TrimLines>& loops, const TrimLines& loop) {
  for (int i = 0; i < loops.Count; ++i) {
    if (SameLoop(loops.Data[i], loop)) {
      return true;
    }
  }
  return false;
}

// Appends the loops found to out with both flags 0; returns out's count.
int AppendLoops(MARRY<TrimLines>& out, const MARRY<TrimLines>& loops) {
  for (int i = 0; i < loops.Count; ++i) {
    TrimLines clean;
    clean.Lines.Assign(loops.Data[i].Lines);
    out.Add(clean);
  }
  return out.Count;
}

// Cuts both elements of the first crossing until none is left or the steps run out; false when
// crossings remain.
template <typename FindCrossings, typename Cut>
bool CutCrossings(FindCrossings find, Cut cut) {
  IEdgeIndexPoints list;
  // Crossings are found again after every cut because cuts shift indices; once cut, the crossing
  // point is an end of both parts, and ends are not counted as crossings, so that point is not
  // found again.
  for (int step = 0; step < kMaxCuttingSteps; ++step) {
    if (find(list) < 1) {
      return true;
    }
    const IEdgeIndexPoint first = list.Records.Data[0];
    cut(first);
  }
  return find(list) < 1;
}

// The walk over the cut loop: each marked element starts a trace; trace(sub, i) runs it.
// Returns false when a trace ran out of its budget.
template <typename Trace, typename Keep>
bool TraceLoops(const TrimLines& work, Trace trace, Keep keep, MARRY<TrimLines>& found) {
  TrimLines sub;
  for (int i = 0; i < work.Lines.Count; ++i) {
    const TRIMLINE& e = work.Lines.Data[i];
    // An element already held means the walk has closed a loop; it is kept unless an equal loop
    // was found, and gathering starts over.
    if (HasEqualElement(sub, e)) {
      if (!HasSameLoop(found, sub)) {
        found.Add(sub);
      }
      sub.Lines.Clear();
      continue;
    }
    sub.Lines.Add(e);
    if (!Marked(e)) {
      continue;
    }
    // Only marked elements start a trace: -1 means the budget ran out and stops the whole walk, 0
    // a completed loop that keep may accept, and 1, nothing to follow, drops what was gathered.
    const int r = trace(sub, i);
    if (r == -1) {
      return false;
    }
    if (r == 0 && keep(sub)) {
      found.Add(sub);
    }
    sub.Lines.Clear();
  }
  return true;
}

// Appends elements of x from the one after idx until the walk comes back to p or to an element
// it holds; a marked element hands over to next(sub, end, j).
template <typename Next>
int WalkOn(TrimLines& sub, const LPoint& p, const TrimLines& x, int idx, Next next) {
  const int n = x.Lines.Count;
  // At most one pass around x, starting after idx; the walk ends at an element starting at p,
  // where it began, or at one already taken.
  for (int m = 0; m < n; ++m) {
    const int j = (idx + m + 1) % n;
    const TRIMLINE& f = x.Lines.Data[j];
    if (SamePoint(f.Start, p) || HasEqualElement(sub, f)) {
      return 0;
    }
    sub.Lines.Add(f);
    if (Marked(f)) {
      return next(f.End, j);
    }
  }
  return 0;
}

// The common step of both tracers once element idx of x starts at p.
template <typename Next>
int FollowFrom(TrimLines& sub, const LPoint& p, const TrimLines& x, int idx, Next next) {
  const TRIMLINE& e = x.Lines.Data[idx];
  // A repeated element means the trace has come round on itself; returning 0 lets TraceLoops keep
  // what was gathered.
  if (HasEqualElement(sub, e)) {
    return 0;
  }
  sub.Lines.Add(e);
  if (Marked(e)) {
    return next(e.End, idx);
  }
  return WalkOn(sub, p, x, idx, next);
}

bool Spend(TraceBudget& budget) {
  return ++budget.TraceCallCount > budget.Limit;
}

}  // namespace

void InsertTrimLine(TrimLines& loop, int a, const TRIMLINE& element) {
  // A negative position is ignored; one beyond the end pads with default elements so that element
  // lands at index a.
  if (a < 0) {
    return;
  }
  const int count = loop.Lines.Count;
  if (a > count) {
    while (loop.Lines.Count < a) {
      loop.Lines.Add(TRIMLINE{});
    }
    loop.Lines.Add(element);
    return;
  }
  MARRY<TRIMLINE> old;
  old.Assign(loop.Lines);
  loop.Lines.Clear();
  loop.Lines.GrowBy(count + 5);
  for (int i = 0; i < a; ++i) {
    loop.Lines.Add(old.Data[i]);
  }
  loop.Lines.Add(element);
  for (int i = a; i < count; ++i) {
    loop.Lines.Add(old.Data[i]);
  }
}

bool SameElement(const TRIMLINE& a, const TRIMLINE& b) {
  return a.R == b.R && a.G == b.G && SamePoint(a.Start, b.Start) && SamePoint(a.End, b.End) &&
         SamePoint(a.Center, b.Center);
}

bool HasEqualElement(const TrimLines& loop, const TRIMLINE& e) {
  for (int i = 0; i < loop.Lines.Count; ++i) {
    if (SameElement(loop.Lines.Data[i], e)) {
      return true;
    }
  }
  return false;
}

bool IsDuplicateLoop(const MARRY<TrimLines>& list, const TrimLines& loop) {
  for (int l = 0; l < list.Count; ++l) {
    // One shared element makes a loop a duplicate, a looser test than SameLoop.
    for (int i = 0; i < loop.Lines.Count; ++i) {
      if (HasEqualElement(list.Data[l], loop.Lines.Data[i])) {
        return true;
      }
    }
  }
  return false;
}

int TraceSubLoop(TrimLines& sub, const LPoint& p, const TrimLines& work, int a,
                 TraceBudget& budget) {
  if (Spend(budget)) {
    return -1;
  }
  const int n = work.Lines.Count;
  auto next = [&](const LPoint& end, int j) { return TraceSubLoop(sub, end, work, j, budget); };
  for (int k = 0; k < n; ++k) {
    // The search starts two past a, skipping a + 1, which after a cut starts where a ends, so the
    // trace turns onto another branch; the modulo also wraps: n = 10, a = 9 starts at 1.
    const int idx = ((a % n + n) % n + k + 2) % n;
    if (SamePoint(work.Lines.Data[idx].Start, p)) {
      return FollowFrom(sub, p, work, idx, next);
    }
  }
  // 1 when no element starts at p; TraceLoops then drops what was gathered.
  return 1;
}

int TraceCrossSubLoop(TrimLines& sub, const LPoint& p, const TrimLines& x, const TrimLines& y,
                      TraceBudget& budget) {
  if (Spend(budget)) {
    return -1;
  }
  // Each marked end hands the trace to the other loop, so it alternates between x and y at every
  // crossing.
  auto next = [&](const LPoint& end, int) { return TraceCrossSubLoop(sub, end, y, x, budget); };
  for (int idx = 0; idx < x.Lines.Count; ++idx) {
    if (SamePoint(x.Lines.Data[idx].Start, p)) {
      return FollowFrom(sub, p, x, idx, next);
    }
  }
  return 1;
}

int SplitAtSelfCrossings(MARRY<TrimLines>& out, const TrimLines& loop) {
  IEdgeIndexPoints list;
  if (FindSelfCrossings(list, loop) < 1) {
    return -1;
  }
  TrimLines work = loop;
  const bool cut = CutCrossings([&](IEdgeIndexPoints& l) { return FindSelfCrossings(l, work); },
                                [&](const IEdgeIndexPoint& c) {
                                  CutElement(work, c.IndexA, c.Point);
                                  // IndexB + 1 allows for the part just inserted after IndexA, as
                                  // the pairs come with IndexA < IndexB.
                                  CutElement(work, c.IndexB + 1, c.Point);
                                });
  if (!cut) {
    return kSplitIncomplete;
  }
  TraceBudget budget;
  MARRY<TrimLines> found;
  auto trace = [&](TrimLines& sub, int i) {
    return TraceSubLoop(sub, work.Lines.Data[i].End, work, i, budget);
  };
  auto keep = [&](const TrimLines& sub) {
    // A loop sharing even one element with one already in out or found is dropped.
    return !IsDuplicateLoop(out, sub) && !IsDuplicateLoop(found, sub);
  };
  if (!TraceLoops(work, trace, keep, found)) {
    return kSplitIncomplete;
  }
  // Returns out's whole count, including loops it held before.
  return AppendLoops(out, found);
}

int SplitAtLoopCrossings(MARRY<TrimLines>& out, const TrimLines& a, const TrimLines& b) {
  IEdgeIndexPoints list;
  if (FindLoopCrossings(list, a, b) < 1) {
    return -1;
  }
  TrimLines workA = a;
  TrimLines workB = b;
  const bool cut =
      CutCrossings([&](IEdgeIndexPoints& l) { return FindLoopCrossings(l, workA, workB); },
                   [&](const IEdgeIndexPoint& c) {
                     CutElement(workA, c.IndexA, c.Point);
                     // The two loops are cut separately, so neither cut shifts the other's
                     // indices.
                     CutElement(workB, c.IndexB, c.Point);
                   });
  if (!cut) {
    return kSplitIncomplete;
  }
  TraceBudget budget;
  MARRY<TrimLines> found;
  auto trace = [&](TrimLines& sub, int i) {
    // The trace starts on workB at the end of workA's marked element, the crossing the cut
    // created.
    return TraceCrossSubLoop(sub, workA.Lines.Data[i].End, workB, workA, budget);
  };
  auto keep = [&](const TrimLines& sub) { return !HasSameLoop(found, sub); };
  if (!TraceLoops(workA, trace, keep, found)) {
    return kSplitIncomplete;
  }
  return AppendLoops(out, found);
}

int FindCrossedLoops(const TCal& cal, const IEdgeRoots& roots, MARRY<TrimLines>& out) {
  // Only the first two roots are used; fewer gives -1, as does a root that cannot be converted.
  if (roots.Roots.Count < 2) {
    return -1;
  }
  TrimLines a;
  TrimLines b;
  if (!EdgeRootToTrimLines(cal, a, roots.Roots.Data[0], 1) ||
      !EdgeRootToTrimLines(cal, b, roots.Roots.Data[1], 0)) {
    return -1;
  }
  return SplitAtLoopCrossings(out, a, b);
}
