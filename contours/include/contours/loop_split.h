// Splitting loops at their crossings into simple loops.
#pragma once

#include "contours/edge_records.h"
#include "document/document.h"
#include "path/trimline.h"

// The work limit of one recursive routine: every entry raises TraceCallCount, and the routine
// gives up once it exceeds Limit. Each routine call owns its own budget.
struct TraceBudget {
  int TraceCallCount = 0;
  int Limit = 100;
};

// Most cutting steps of one split.
inline constexpr int kMaxCuttingSteps = 50;
// Result of a splitter whose cutting steps or trace budget ran out: nothing is appended.
inline constexpr int kSplitIncomplete = -2;

// Cuts the loop where it crosses itself and appends the simple loops it falls into to out.
// Returns -1 when it does not cross itself, kSplitIncomplete when crossings or traces were left
// over (out untouched), else out's count. Each loop appears once.
int SplitAtSelfCrossings(MARRY<TrimLines>& out, const TrimLines& loop);

// Cuts a and b where they cross each other and appends the loops that follow one loop and then
// the other at each cut. Returns -1 when they do not cross or either is empty,
// kSplitIncomplete as above, else out's count. Each loop appears once.
int SplitAtLoopCrossings(MARRY<TrimLines>& out, const TrimLines& a, const TrimLines& b);

// Splits the first two contours (the first taken counter-clockwise where it is a whole circle,
// the second clockwise); -1 when fewer than two are held or one no longer matches the drawing.
int FindCrossedLoops(const TCal& cal, const IEdgeRoots& roots, MARRY<TrimLines>& out);

// Inserts element at index a, padding with plain elements when a lies beyond the end.
void InsertTrimLine(TrimLines& loop, int a, const TRIMLINE& element);

// Whether two elements have the same R, G code, start, end and centre.
bool SameElement(const TRIMLINE& a, const TRIMLINE& b);
// Whether some element of the loop equals e.
bool HasEqualElement(const TrimLines& loop, const TRIMLINE& e);
// Whether some loop of the list shares an element with the loop.
bool IsDuplicateLoop(const MARRY<TrimLines>& list, const TrimLines& loop);

// Follows work from the element starting at p (searched from two after a), turning off at each
// cut mark (D 1), until the sub-loop closes: 0 closed, 1 no element starts at p, -1 budget spent.
int TraceSubLoop(TrimLines& sub, const LPoint& p, const TrimLines& work, int a,
                 TraceBudget& budget);

// The same over two loops, changing to the other loop at each cut mark.
int TraceCrossSubLoop(TrimLines& sub, const LPoint& p, const TrimLines& x, const TrimLines& y,
                      TraceBudget& budget);
