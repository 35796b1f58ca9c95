// Linking the passes of a pocket into one toolpath.
#pragma once

#include "document/marry.h"
#include "path/trimline.h"

// Where a cutter centre may move between passes: inside or on one of the Outer loops (anywhere
// when there are none) and not strictly inside any of the Holes, those that loop lies inside
// apart. The finishing passes bound it.
struct LinkArea {
  MARRY<TrimLines> Outer;
  MARRY<TrimLines> Holes;
};

// Replaces result (dead mark cleared, first flag kept) by the passes linked from the last to the
// first: a rapid move "Start_To_Pocket" from start to the first pass cut, then each pass (empty
// passes contribute nothing), each entered by a link labelled "pass%dlink" with its list index.
// A link is a straight feed move where that stays in the area; otherwise it runs straight to the
// nearest place of a closed pass around both of its ends, along that pass, and straight on to its
// end, or where no such pass serves, the shortest way in the area through the corners of its
// loops. Every piece of a link is tested whole against the area. After the pass at roundingIndex
// has been added, the path built so far gets its corners rounded with gainR (AddGainR) unless gainR
// is 0. An arc of the path shorter than a program's resolution is made a straight feed
// (StraightenShortArcs). Returns false when some link cannot be made within the area (result then
// unfinished), else true.
bool LinkPocketPasses(TrimLines& result, const MARRY<TrimLines>& passes, double gainR,
                      int roundingIndex, const LPoint& start, const LinkArea& area);

// As LinkPocketPasses, for an area that may fall into parts the cutter cannot travel between:
// one part for each Outer loop (with the Holes inside it), holding the passes whose first point
// lies in that loop or on it (the innermost such loop; a finishing pass lies on its own loop, also
// where that is a whole circle). Each part's passes are linked from the last to the
// first and rounded down to roundingIndex as LinkPocketPasses does; the part of the last pass in
// the list is cut first, then each time the part whose first cut lies nearest. A link within a part
// that no way inside the area serves is a rapid move "pass%dlift" (the index of the pass it
// enters), as between parts. The path carries its depth actions (Z-move kind 1, the
// approach/retract toggle): the rapid entry (down), then before each rapid move "pass%dlift" the
// last cut (up) and after it (down), and the last cut of all (up). With one part whose links all
// stay inside, the result is that of LinkPocketPasses with the entry and the last cut so marked.
// Returns false when a pass lies in no part (result then unfinished).
bool LinkPocketParts(TrimLines& result, const MARRY<TrimLines>& passes, double gainR,
                     int roundingIndex, const LPoint& start, const LinkArea& area);

// A move from a to b that stays in the area: one straight feed move, or where that would leave
// the area, straight to the nearest place of the smallest closed pass around both ends that stays
// in the area, along that pass and straight on, or else the shortest way in the area through the
// corners of its loops, an arc piece shorter than a program's resolution made straight. Appends its
// pieces (none when a and b coincide) to moves; false, with moves unchanged, when no way in the
// area joins a and b.
bool RouteInArea(const LinkArea& area, const MARRY<TrimLines>& passes, const LPoint& a,
                 const LPoint& b, MARRY<TRIMLINE>& moves);
