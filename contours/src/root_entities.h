// The drawing entities a contour refers to.
#pragma once

#include <vector>

#include "contours/edge_records.h"
#include "curve_segments.h"
#include "document/document.h"

// The line of kind 1 or the circle of any other kind, or null when the index lies outside its
// array.
const MLine* EntityLine(const TCal& cal, const IEdgeIndex& entity);
const MCircle* EntityCircle(const TCal& cal, const IEdgeIndex& entity);

// Whether the entity exists in the drawing.
bool EntityExists(const TCal& cal, const IEdgeIndex& entity);

// The entity's stored start and end (Ps and Pe); false when it does not exist.
bool EntityEnds(const TCal& cal, const IEdgeIndex& entity, LPoint& ps, LPoint& pe);

// The point where the entity ends when the contour runs through it as Reversed says.
bool EntityRunEnd(const TCal& cal, const IEdgeIndex& entity, LPoint& end);

// The closed contour as pieces, each entity run from its end that meets its corner point;
// false when an entity does not exist.
bool RootPieces(const TCal& cal, const IEdgeRoot& root, std::vector<CurvePiece>& pieces);
