// Regions between outer loops and islands.
#include "island_regions.h"

#include <algorithm>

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

// A region while the islands cut it, with the islands whose cuts made its outer loop: its area
// lies outside them, so they take nothing more from it. (Where two islands' offsets meet along a
// run that one of them ends a hair before the other, the spike left between them is too thin to
// tell on which side of an island it lies, and cutting it again would find the same loop for
// ever.)
struct RegionCuts {
  IslandRegion Region;
  std::vector<int> By;
};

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
  std::vector<RegionCuts> cutting(outers.Count);
  for (int i = 0; i < outers.Count; ++i) {
    cutting[i].Region.Outer = outers.Data[i];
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
    for (RegionCuts& c : cutting) {
      c.Region.Islands.Clear();
    }
    for (int h = 0; h < islands.Count; ++h) {
      const TrimLines& island = islands.Data[h];
      std::vector<RegionCuts> next;
      for (RegionCuts& c : cutting) {
        IslandRegion& region = c.Region;
        const bool madeBy = std::find(c.By.begin(), c.By.end(), h) != c.By.end();
        const IslandReach reach = madeBy ? IslandReach::None : ReachInto(island, region.Outer);
        if (reach != IslandReach::Cuts) {
          if (reach == IslandReach::Island && free[h]) {
            region.Islands.Add(island);
          }
          next.push_back(std::move(c));
          continue;
        }
        MARRY<TrimLines> pieces;
        if (InnerCrossingLoops(pass, pieces, island, region.Outer) < 0) {
          return false;
        }
        // Where the island runs along the outer loop the cutter fits there exactly; a run there and
        // back (SlitsAlong, a corridor as wide as the cutter) keeps what lies outside the island.
        if (EnclosesArea(region.Outer)) {
          SlitsAlong(region.Outer, island, pieces);
        }
        for (int p = 0; p < pieces.Count; ++p) {
          RegionCuts piece;
          piece.Region.Outer = pieces.Data[p];
          piece.Region.Cut = true;
          piece.By = c.By;
          piece.By.push_back(h);
          next.push_back(std::move(piece));
        }
        ++cuts;
      }
      cutting = std::move(next);
    }
  }
  regions.clear();
  for (RegionCuts& c : cutting) {
    regions.push_back(std::move(c.Region));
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
