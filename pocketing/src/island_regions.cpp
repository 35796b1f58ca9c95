// Regions between outer loops and islands.
#include "island_regions.h"

#include "loop_booleans.h"
#include "loop_slicing.h"
#include "pocketing/pocket_loops.h"

namespace pocketing {

namespace {

// Whether some island meets another or lies inside it.
bool AnyOverlap(const MARRY<TrimLines>& islands) {
  for (int i = 0; i < islands.Count; ++i) {
    for (int j = 0; j < islands.Count; ++j) {
      if (i != j && (LoopsMeet(islands.Data[i], islands.Data[j]) ||
                     LoopInside(islands.Data[i], islands.Data[j]))) {
        return true;
      }
    }
  }
  return false;
}

// Whether loop lies inside one of the loops without meeting it.
bool InsideOneOf(const TrimLines& loop, const MARRY<TrimLines>& loops) {
  for (int i = 0; i < loops.Count; ++i) {
    if (!LoopsMeet(loop, loops.Data[i]) && LoopInside(loop, loops.Data[i])) {
      return true;
    }
  }
  return false;
}

// The islands that lie inside loop, touching it at single points or not at all.
MARRY<TrimLines> IslandsInside(const MARRY<TrimLines>& islands, const TrimLines& loop) {
  MARRY<TrimLines> inside;
  for (int i = 0; i < islands.Count; ++i) {
    if (IslandOfArea(islands.Data[i], loop)) {
      inside.Add(islands.Data[i]);
    }
  }
  return inside;
}

// The regions of the areas that merged islands enclose: each enclosed loop that lies inside an
// outer loop, with the islands inside it.
void AddEnclosedRegions(const MARRY<TrimLines>& enclosed, const MARRY<TrimLines>& outers,
                        const MARRY<TrimLines>& islands, std::vector<IslandRegion>& regions) {
  for (int i = 0; i < enclosed.Count; ++i) {
    if (InsideOneOf(enclosed.Data[i], outers)) {
      IslandRegion region;
      region.Outer = enclosed.Data[i];
      region.Islands = IslandsInside(islands, enclosed.Data[i]);
      region.Cut = true;
      regions.push_back(region);
    }
  }
}

}  // namespace

bool MergeIslands(MARRY<TrimLines>& islands, MARRY<TrimLines>& enclosed) {
  if (!AnyOverlap(islands)) {
    return true;
  }
  MARRY<TrimLines> outlines;
  if (!LoopsUnion(islands, outlines, enclosed)) {
    return false;
  }
  islands = outlines;
  return true;
}

bool FormRegions(TPocketPass& pass, const MARRY<TrimLines>& outers, const MARRY<TrimLines>& islands,
                 std::vector<IslandRegion>& regions) {
  MARRY<TrimLines> merged = islands;
  MARRY<TrimLines> enclosed;
  if (!MergeIslands(merged, enclosed)) {
    return false;
  }
  regions.assign(outers.Count, IslandRegion());
  for (int i = 0; i < outers.Count; ++i) {
    regions[i].Outer = outers.Data[i];
  }
  for (int h = 0; h < merged.Count; ++h) {
    const TrimLines& island = merged.Data[h];
    std::vector<IslandRegion> next;
    for (IslandRegion& region : regions) {
      if (IslandOfArea(island, region.Outer)) {
        // An island in an area that merged islands enclose goes with that area.
        if (!InsideOneOf(island, enclosed)) {
          region.Islands.Add(island);
        }
        next.push_back(region);
      } else if (LoopsMeet(region.Outer, island)) {
        MARRY<TrimLines> pieces;
        if (InnerCrossingLoops(pass, pieces, island, region.Outer) < 0) {
          return false;
        }
        // Where the island runs along the outer loop the cutter fits there exactly.
        SlitsAlong(region.Outer, island, pieces);
        for (int p = 0; p < pieces.Count; ++p) {
          IslandRegion piece;
          piece.Outer = pieces.Data[p];
          piece.Islands = IslandsInside(region.Islands, pieces.Data[p]);
          piece.Cut = true;
          next.push_back(piece);
        }
      } else if (!LoopInside(region.Outer, island)) {
        next.push_back(region);
      }
    }
    regions = std::move(next);
  }
  AddEnclosedRegions(enclosed, outers, merged, regions);
  return true;
}

}  // namespace pocketing
