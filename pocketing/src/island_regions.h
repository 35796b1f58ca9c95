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

// Islands that meet are merged into their common outline; islands inside another are dropped.
void MergeIslands(MARRY<TrimLines>& islands);

// The regions between the outer loops and the (merged) islands: an outer loop that an island
// meets is replaced by the loops of its area outside the island (their crossings recorded in
// pass.Crossings), islands inside an outer loop go with it, outer loops inside an island vanish.
std::vector<IslandRegion> FormRegions(TPocketPass& pass, const MARRY<TrimLines>& outers,
                                      const MARRY<TrimLines>& islands);

}  // namespace pocketing
