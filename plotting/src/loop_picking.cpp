#include "plotting/loop_picking.h"

#include "contours/edge_root_ops.h"
#include "contours/edge_root_queries.h"
#include "tangrel/tangrel.h"

bool IsHeldLoop(const IEdgeRoots& held, const IEdgeRoot& loop) {
  for (int i = 0; i < held.Roots.Count; ++i) {
    const IEdgeRoot& other = held.Roots.Data[i];
    if (SameEdgeRoot(loop, other) || (loop.Closed != 0 && SameEdgeRootReversed(loop, other))) {
      return true;
    }
  }
  return false;
}

bool RestartHeldLoop(const TCal& cal, IEdgeRoots& held, const LPoint& point, double tolerance) {
  for (int i = 0; i < held.Roots.Count; ++i) {
    IEdgeRoot& loop = held.Roots.Data[i];
    if (!RootHasNearestEntity(cal, loop, point, tolerance)) {
      continue;
    }
    for (int k = 0; k < loop.Points.Count; ++k) {
      // A copy: the restart rearranges the corners.
      const LPoint corner = loop.Points.Data[k];
      if (_Onthisp(&corner, &point, tolerance)) {
        RestartEdgeRootAt(loop, corner);
        return true;
      }
    }
  }
  return false;
}
