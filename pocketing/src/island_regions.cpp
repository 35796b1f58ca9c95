// Regions between outer loops and islands.
#include "island_regions.h"

#include "loop_booleans.h"
#include "loop_slicing.h"
#include "pocketing/pocket_loops.h"

namespace pocketing {

namespace {

enum class Merge { None, Merged, Failed };

// Merges the first pair of meeting islands.
Merge MergeOnePair(MARRY<TrimLines>& islands) {
  for (int i = 0; i < islands.Count; ++i) {
    for (int j = i + 1; j < islands.Count; ++j) {
      if (!LoopsMeet(islands.Data[i], islands.Data[j])) {
        continue;
      }
      MARRY<TrimLines> merged;
      if (!LoopUnion(islands.Data[i], islands.Data[j], merged)) {
        return Merge::Failed;
      }
      islands.Delete(j);
      islands.Delete(i);
      islands.Append(merged);
      return Merge::Merged;
    }
  }
  return Merge::None;
}

// The islands of region that lie inside loop.
MARRY<TrimLines> IslandsInside(const MARRY<TrimLines>& islands, const TrimLines& loop) {
  MARRY<TrimLines> inside;
  for (int i = 0; i < islands.Count; ++i) {
    if (LoopInside(islands.Data[i], loop)) {
      inside.Add(islands.Data[i]);
    }
  }
  return inside;
}

}  // namespace

bool MergeIslands(MARRY<TrimLines>& islands) {
  // Every merge removes an island, so this ends.
  Merge merge = Merge::Merged;
  while (merge == Merge::Merged) {
    merge = MergeOnePair(islands);
  }
  if (merge == Merge::Failed) {
    return false;
  }
  for (int i = islands.Count - 1; i >= 0; --i) {
    for (int j = 0; j < islands.Count; ++j) {
      if (j != i && !LoopsMeet(islands.Data[i], islands.Data[j]) &&
          LoopInside(islands.Data[i], islands.Data[j])) {
        islands.Delete(i);
        break;
      }
    }
  }
  return true;
}

bool FormRegions(TPocketPass& pass, const MARRY<TrimLines>& outers, const MARRY<TrimLines>& islands,
                 std::vector<IslandRegion>& regions) {
  MARRY<TrimLines> merged = islands;
  if (!MergeIslands(merged)) {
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
      if (LoopsMeet(region.Outer, island)) {
        MARRY<TrimLines> pieces;
        if (InnerCrossingLoops(pass, pieces, island, region.Outer) < 0) {
          return false;
        }
        for (int p = 0; p < pieces.Count; ++p) {
          IslandRegion piece;
          piece.Outer = pieces.Data[p];
          piece.Islands = IslandsInside(region.Islands, pieces.Data[p]);
          piece.Cut = true;
          next.push_back(piece);
        }
      } else if (LoopInside(island, region.Outer)) {
        region.Islands.Add(island);
        next.push_back(region);
      } else if (!LoopInside(region.Outer, island)) {
        next.push_back(region);
      }
    }
    regions = std::move(next);
  }
  return true;
}

}  // namespace pocketing
