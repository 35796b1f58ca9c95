// Roughing: the area inside a pocket's last pass cleared by offsetting it inward again and again
// by the step, each ring one pass; where a ring falls apart, each piece is roughed by itself.
// Rings are labelled "raf" (or the given name) and a running number.
#pragma once

#include "contours/edge_records.h"
#include "document/marry.h"
#include "path/trimline.h"

// Work limits of the roughing of one pocket: calls of the recursive routines and their nesting.
// A pocket whose pieces split into pieces again and again needs about one call per piece; these
// bounds leave room for pockets of hundreds of pieces and stop a run that would never end.
inline constexpr int kRoughCallLimit = 500;
inline constexpr int kRoughDepthLimit = 50;

// Elements the passes of one pocket may hold: a contour of 5,000 elements with the dialog's 60
// rings, or of a few hundred with hundreds of rings, stays below it; at some 360 bytes an element
// the passes, their linked path and the copies the path tab keeps stay well under a gigabyte.
inline constexpr int kPocketElementLimit = 500000;

// The work budget of one pocket: every call of a roughing routine counts, no routine nests deeper
// than the limit, and the elements of every ring made count against the element limit (start
// Elements at what the pocket's other passes hold). Each pocket driver run owns one, and reads
// from it how the roughing ended.
struct RoughBudget {
  int Calls = 0;
  int Depth = 0;
  int CallLimit = kRoughCallLimit;
  int DepthLimit = kRoughDepthLimit;
  long long Elements = 0;
  long long ElementLimit = kPocketElementLimit;
  bool Spent = false;         // a limit stopped the roughing: what was made is incomplete
  bool CountStopped = false;  // the maximum count ended rings before their area was cleared
  bool Failed = false;        // the area of a ring around islands could not be built
};

// Empties dest and fills it with the roughing rings of loop in the order made: at most
// maximumCount rings from the loop, then, where a ring falls apart, its pieces at least
// kShortestSubLoop long followed by the rings of each piece in turn. With mustShrink set a ring
// longer than the one before ends the roughing. The loop is marked dead when its offsets give
// out or grow. Returns 1 when dest holds a pass, else 0 (also when the budget is spent). Where
// the maximum count ends the rings of a loop whose next ring would still cut, or a limit stops
// the roughing, the budget says so.
int RoughPasses(MARRY<TrimLines>& dest, TrimLines& loop, double step, int side, const char* name,
                int maximumCount, int mustShrink, RoughBudget& budget);

// Appends to passes the rings of the outer loop (a pocket's last pass) around the islands (the
// islands' last passes): rings shrink from the outer loop until one meets an island; the loops of
// its area outside the islands are appended, each followed by its own roughing (RoughIslandLoop,
// or this routine again where islands lie inside it). A ring that no island meets continues
// unless, with mustShrink set, it is longer than previousLength (then the one before). The first
// call on a budget empties pass.Crossings first; the crossings found are recorded there. Returns -1
// when the budget ran out or the area of a ring around the islands could not be built (the
// budget says which; what was appended stays), else 0.
int RoughIslandRings(TPocketPass& pass, MARRY<TrimLines>& passes, const TrimLines& outer,
                     const MARRY<TrimLines>& islands, double step, int side, int maximumCount,
                     double previousLength, int mustShrink, RoughBudget& budget);

// Appends to passes the roughing rings of one loop, depth first: where a ring falls apart each
// piece at least kShortestSubLoop long is appended and roughed before the next. Returns -1 when the
// budget ran out, else 0. The budget notes where the maximum count stopped rings early.
int RoughIslandLoop(MARRY<TrimLines>& passes, const TrimLines& loop, double step, int side,
                    int maximumCount, int mustShrink, RoughBudget& budget);
