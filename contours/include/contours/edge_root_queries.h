// Geometric questions about contours and the drawing entities they refer to.
#pragma once

#include "contours/edge_records.h"
#include "document/document.h"

// Perpendicular distance from p to the line (kind 1) or the chord of the arc (other kinds) when
// the foot lies on it and no other line or chord stands between; false otherwise.
bool VisibleEntityDistance(const TCal& cal, int kind, int index, double& distance, const LPoint& p);

// The nearest entity that p sees (lines first, each in array order; ties keep the earlier);
// distance may be null.
bool NearestEntity(const TCal& cal, int& kind, int& index, double* distance, const LPoint& p);

// Whether the nearest seen entity lies within tolerance and belongs to the contour.
bool RootHasNearestEntity(const TCal& cal, const IEdgeRoot& root, const LPoint& p,
                          double tolerance);

// Distance from p to the segment, the arc's chord or the whole circle.
bool RootEntityDistance(const IEdgeRoot& root, const TCal& cal, int kind, int index,
                        const LPoint& p, double& distance);

// The contour's entity nearest to p and its position in the contour.
bool NearestRootEntity(const IEdgeRoot& root, const TCal& cal, int& kind, int& index,
                       const LPoint& p, int& position);

// 0 inside the closed contour, 1 outside, 2 on it, -1 when the contour is open or refers to
// entities the drawing does not hold. Arcs count as arcs.
int PointInEdgeRoot(const IEdgeRoot& root, const LPoint& p, const TCal& cal);

// dst := the closed contour src run the other way from the same corner; 1, or -1 with dst
// untouched when src is open.
int ReverseEdgeRoot(const IEdgeRoot& src, IEdgeRoot& dst);

// 1 counter-clockwise, 0 clockwise (also for a whole circle), -1 when open or when an entity
// is missing; decided by the signed area with the arcs' segments counted.
int EdgeRootDirection(const IEdgeRoot& root, const TCal& cal);
