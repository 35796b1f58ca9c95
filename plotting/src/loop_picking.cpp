/*
 * Manages the loops picked in a drawing. It can clear every kind of pick state, tell whether a
 * loop is already held, and restart a held loop at the corner nearest a point.
 */
#include "plotting/loop_picking.h"

#include "contours/edge_root_ops.h"
#include "contours/edge_root_queries.h"
#include "document/nearest_pick.h"
#include "tangrel/tangrel.h"

void DrawingPicks::Clear() {
  EdgeRoots.Found = 0;
  EdgeRoots.Roots.Clear();
  EdgeSearch.BuildRoot.Reset();
  EdgeSearch.RootHeld = 0;
  PocketRoots.Loops.Clear();
  MarkPoints.Clear();
  TooNearMarks.Clear();
}

bool IsHeldLoop(const IEdgeRoots& held, const IEdgeRoot& loop) {
  for (int i = 0; i < held.Roots.Count; ++i) {
    const IEdgeRoot& other = held.Roots.Data[i];
    // A closed loop also counts as held when it matches a held loop traced in reverse; an open
    // loop only matches in the same direction.
    if (SameEdgeRoot(loop, other) || (loop.Closed != 0 && SameEdgeRootReversed(loop, other))) {
      return true;
    }
  }
  return false;
}

bool RestartHeldLoop(const TCal& cal, IEdgeRoots& held, const LPoint& point, double tolerance) {
  NearestPick nearest;
  int corner = -1;
  // Only loops with an entity near the point take part. The winner is the loop whose nearest
  // corner is closest, and corner changes only when Offer accepts, so it stays the corner of
  // nearest.Index.
  for (int i = 0; i < held.Roots.Count; ++i) {
    const IEdgeRoot& loop = held.Roots.Data[i];
    if (!RootHasNearestEntity(cal, loop, point, tolerance)) {
      continue;
    }
    const int k = NearestPointIn(loop.Points, point, tolerance);
    if (k >= 0 && nearest.Offer(i, PointPickDistance(loop.Points.Data[k], point, tolerance))) {
      corner = k;
    }
  }
  if (!nearest.Found()) {
    return false;
  }
  IEdgeRoot& loop = held.Roots.Data[nearest.Index];
  // A copy: the restart rearranges the corners.
  const LPoint start = loop.Points.Data[corner];
  RestartEdgeRootAt(loop, start);
  return true;
}
