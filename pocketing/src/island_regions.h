// The regions of a pocket with islands at one offset level: each an outer loop and the islands
// that lie inside it.
#pragma once

#include <vector>

#include "contours/edge_records.h"
#include "document/marry.h"
#include "path/trimline.h"

namespace pocketing {

struct IslandRegion {
  TrimLines Outer;
  MARRY<TrimLines> Islands;
  bool Cut = false;  // the outer loop was cut by an island
};

// Islands that overlap (LoopsOverlap) are merged into their common outlines (islands inside
// another drop out); islands that only touch stay apart, as an island touching the wall does;
// the loops around the areas that merged islands enclose without covering them are appended to
// enclosed (running the other way). False when the outlines could not be built: the islands
// cannot be kept clear.
bool MergeIslands(MARRY<TrimLines>& islands, MARRY<TrimLines>& enclosed);

// Fills regions with the regions between the outer loops and the (merged) islands: an outer loop
// that an island crosses or runs along is replaced by the loops of its area outside the island
// (their crossings recorded in pass.Crossings) and, where the island runs along it and the area
// narrows to a line, by that run there and back (SlitsAlong, a region without area); a region
// without area that runs into an island keeps its runs outside it, each a run there and back;
// islands inside an outer loop (touching it at single points or not at all, IslandOfArea) go with
// it, outer loops inside an island vanish; an area that merged islands enclose inside an outer
// loop is a region of its own; an island never cuts again what its own cut made. False when a
// merge or an area outside an island could not be built.
bool FormRegions(TPocketPass& pass, const MARRY<TrimLines>& outers, const MARRY<TrimLines>& islands,
                 std::vector<IslandRegion>& regions);

// FormRegions for islands that overlap none of the others (the islands of a region), which need no
// merging; the islands that lie inside one of the enclosed loops go with no region. False when an
// area outside an island could not be built or the islands kept cutting.
bool CutRegions(TPocketPass& pass, const MARRY<TrimLines>& outers, const MARRY<TrimLines>& islands,
                std::vector<IslandRegion>& regions,
                const MARRY<TrimLines>& enclosed = MARRY<TrimLines>{});

}  // namespace pocketing
