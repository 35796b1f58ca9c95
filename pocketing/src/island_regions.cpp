// Regions between outer loops and islands.
#include "island_regions.h"

#include <algorithm>
#include <cmath>

#include "contours/loop_measures.h"
#include "loop_booleans.h"
#include "loop_slicing.h"
#include "pocketing/pocket_loops.h"

namespace pocketing {

namespace {

// The islands in groups that overlap one another (LoopsOverlap), each group by its indices in
// order, the groups in the order of their first islands.
std::vector<std::vector<int>> OverlappingGroups(const MARRY<TrimLines>& islands) {
  std::vector<int> group(islands.Count);
  for (int i = 0; i < islands.Count; ++i) {
    group[i] = i;
  }
  // Each island overlapping one before it brings its group into that one's.
  for (int i = 1; i < islands.Count; ++i) {
    for (int j = 0; j < i; ++j) {
      if (group[j] != group[i] && LoopsOverlap(islands.Data[i], islands.Data[j])) {
        const int from = std::max(group[i], group[j]);
        const int to = std::min(group[i], group[j]);
        std::replace(group.begin(), group.end(), from, to);
      }
    }
  }
  // A group is named by its first island.
  std::vector<std::vector<int>> groups;
  std::vector<int> slot(islands.Count, -1);
  for (int i = 0; i < islands.Count; ++i) {
    if (slot[group[i]] < 0) {
      slot[group[i]] = static_cast<int>(groups.size());
      groups.emplace_back();
    }
    groups[slot[group[i]]].push_back(i);
  }
  return groups;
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

// Whether the loops an island cut from outer are outer as it was: the island runs along a part of
// it too thin to tell which side of the island it lies on (where the offsets of two islands meet
// along a run that one of them ends a hair before the other).
bool TakesNothing(const MARRY<TrimLines>& pieces, const TrimLines& outer) {
  return pieces.Count == 1 && std::fabs(LoopSignedArea(pieces.Data[0]) - LoopSignedArea(outer)) <=
                                  kTouchSpread * TrimLinesLength(outer);
}

}  // namespace

bool MergeIslands(MARRY<TrimLines>& islands, MARRY<TrimLines>& enclosed) {
  const std::vector<std::vector<int>> groups = OverlappingGroups(islands);
  if (static_cast<int>(groups.size()) == islands.Count) {
    return true;
  }
  MARRY<TrimLines> merged;
  for (const std::vector<int>& group : groups) {
    MARRY<TrimLines> members;
    for (int i : group) {
      members.Add(islands.Data[i]);
    }
    if (group.size() == 1) {
      merged.Append(members);
    } else if (!LoopsUnion(members, merged, enclosed)) {
      return false;
    }
  }
  islands = merged;
  return true;
}

bool CutRegions(TPocketPass& pass, const MARRY<TrimLines>& outers, const MARRY<TrimLines>& islands,
                std::vector<IslandRegion>& regions, const MARRY<TrimLines>& enclosed) {
  regions.assign(outers.Count, IslandRegion());
  for (int i = 0; i < outers.Count; ++i) {
    regions[i].Outer = outers.Data[i];
  }
  // An island in an area that merged islands enclose goes with that area.
  std::vector<char> free(islands.Count);
  for (int h = 0; h < islands.Count; ++h) {
    free[h] = InsideOneOf(islands.Data[h], enclosed) ? 0 : 1;
  }
  // Each island that reaches into the area of a region's outer loop, across it or along it, cuts
  // it into the loops of its area outside the island. A cut can leave an island that lay inside a
  // loop running along the new one, so the islands are tried again until none cuts; that round
  // has tried every island on every region and gives each region the islands of its area.
  int cuts = 1;
  for (int round = 0; cuts > 0 && round <= islands.Count; ++round) {
    cuts = 0;
    for (IslandRegion& region : regions) {
      region.Islands.Clear();
    }
    for (int h = 0; h < islands.Count; ++h) {
      const TrimLines& island = islands.Data[h];
      std::vector<IslandRegion> next;
      for (IslandRegion& region : regions) {
        const bool enclosing = EnclosesArea(region.Outer);
        const IslandReach reach = ReachInto(island, region.Outer);
        if (reach != IslandReach::Cuts) {
          if (reach == IslandReach::Island && free[h]) {
            region.Islands.Add(island);
          }
          next.push_back(std::move(region));
          continue;
        }
        TPocketPass met;
        MARRY<TrimLines> pieces;
        if (InnerCrossingLoops(met, pieces, island, region.Outer) < 0) {
          return false;
        }
        // Where the island runs along the outer loop the cutter fits there exactly; a run there and
        // back (SlitsAlong, a corridor as wide as the cutter) keeps what lies outside the island.
        if (enclosing) {
          SlitsAlong(region.Outer, island, pieces);
        }
        if (enclosing && TakesNothing(pieces, region.Outer)) {
          next.push_back(std::move(region));
          continue;
        }
        pass.Crossings.Records.Append(met.Crossings.Records);
        for (int p = 0; p < pieces.Count; ++p) {
          IslandRegion piece;
          piece.Outer = pieces.Data[p];
          piece.Cut = true;
          next.push_back(piece);
        }
        ++cuts;
      }
      regions = std::move(next);
    }
  }
  return cuts == 0;
}

bool FormRegions(TPocketPass& pass, const MARRY<TrimLines>& outers, const MARRY<TrimLines>& islands,
                 std::vector<IslandRegion>& regions) {
  MARRY<TrimLines> merged = islands;
  MARRY<TrimLines> enclosed;
  if (!MergeIslands(merged, enclosed) || !CutRegions(pass, outers, merged, regions, enclosed)) {
    return false;
  }
  AddEnclosedRegions(enclosed, outers, merged, regions);
  return true;
}

}  // namespace pocketing
