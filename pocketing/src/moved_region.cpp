// A pocket's area moved.
#include "pocketing/moved_region.h"

#include "contours/loop_measures.h"
#include "moved_loops.h"

using namespace pocketing;

namespace {

// The side of the loop's travel its area lies on: 1 left, 0 right.
int AreaSide(const TrimLines& loop) {
  // A loop of zero signed area counts as having its area on the right (0).
  return LoopSignedArea(loop) > 0 ? 1 : 0;
}

}  // namespace

MovedBounds MovePocketBounds(const PocketBounds& pocket, int side, double distance) {
  // Moving to the pocket's own side keeps the region and widens the radius by the distance; moving
  // to the other side moves the region out and keeps the radius.
  if (side == pocket.Side) {
    return {pocket.Region, pocket.Radius + distance};
  }
  return {RegionMovedOut(pocket.Region, distance), pocket.Radius};
}

CutRegion RegionMovedOut(const CutRegion& region, double distance) {
  CutRegion moved;
  for (int i = 0; i < region.Walls.Count; ++i) {
    const TrimLines& wall = region.Walls.Data[i];
    MARRY<TrimLines> loops;
    // Each wall is moved out of the pocket, to the side away from its area.
    MovePocketLoop(wall, 1 - AreaSide(wall), distance, false, loops);
    for (int l = 0; l < loops.Count; ++l) {
      // A moved loop whose orientation disagrees with the wall's area side is a hole the move
      // left, so it becomes an island.
      const bool hole = (LoopSignedArea(loops.Data[l]) > 0) != (AreaSide(wall) == 1);
      (hole ? moved.Islands : moved.Walls).Add(loops.Data[l]);
    }
  }
  for (int i = 0; i < region.Islands.Count; ++i) {
    const TrimLines& island = region.Islands.Data[i];
    // Each island is moved towards its own area side and appended straight to the islands,
    // whatever the orientation of what results.
    MovePocketLoop(island, AreaSide(island), distance, false, moved.Islands);
  }
  return moved;
}
