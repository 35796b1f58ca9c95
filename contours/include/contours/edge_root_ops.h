// Membership, joining, comparison and restart of contours.
#pragma once

#include "contours/edge_records.h"

// Whether some entity of the contour has this kind and index (direction not compared).
bool EdgeRootHasEntity(const IEdgeRoot& root, int kind, int index);

// Whether some corner point of the contour coincides with p.
bool EdgeRootHasPoint(const IEdgeRoot& root, const LPoint& p);

// Appends every point and entity of b to a.
void AppendEdgeRoot(IEdgeRoot& a, const IEdgeRoot& b);

// Same entities run the same way; a closed contour matches from any starting entity.
bool SameEdgeRoot(const IEdgeRoot& a, const IEdgeRoot& b);

// Same closed cycle run the other way; open contours compare as SameEdgeRoot does.
bool SameEdgeRootReversed(const IEdgeRoot& a, const IEdgeRoot& b);

// Makes the closed contour start at the corner that coincides with p; 1, or 0 when the contour
// is open or p is no corner.
int RestartEdgeRootAt(IEdgeRoot& root, const LPoint& p);
