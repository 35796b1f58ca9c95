// The picked loops of the path tab: whether a found loop is held already, and the corner at which
// a held loop starts.
#pragma once

#include "contours/edge_records.h"
#include "document/document.h"

// Whether one of the held loops is the loop: the same entities in the same cyclic order, or a
// closed loop run the other way.
bool IsHeldLoop(const IEdgeRoots& held, const IEdgeRoot& loop);

// Of the held loops that hold the drawing's entity nearest to the point within the tolerance, the
// corner nearest to the point within the tolerance (the first of equally near ones, in the order
// of the loops and their corners) becomes its loop's start (an open loop stays as it is). True
// when a corner was hit; the loops are unchanged otherwise.
bool RestartHeldLoop(const TCal& cal, IEdgeRoots& held, const LPoint& point, double tolerance);
