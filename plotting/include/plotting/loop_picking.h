// The picked loops of the path tab: whether a found loop is held already, and the corner at which
// a held loop starts.
#pragma once

#include "contours/edge_records.h"
#include "document/document.h"

// Whether one of the held loops is the loop: the same entities in the same cyclic order, or a
// closed loop run the other way.
bool IsHeldLoop(const IEdgeRoots& held, const IEdgeRoot& loop);

// The first held loop whose entity nearest to the point lies within the tolerance starts anew at
// its first corner within the tolerance of the point (an open loop stays as it is). True when a
// corner was hit; the loops are unchanged otherwise.
bool RestartHeldLoop(const TCal& cal, IEdgeRoots& held, const LPoint& point, double tolerance);
