// Crossing points between the elements of loops.
#pragma once

#include "contours/edge_records.h"
#include "path/trimline.h"

// Empties list and records every crossing of two elements of the loop (lower index first),
// ordered by index pair, the library's order within a pair; points that coincide with an end
// of either element are not crossings. Returns the number recorded.
int FindSelfCrossings(IEdgeIndexPoints& list, const TrimLines& loop);

// The same for the crossings of an element of a (first index) with one of b (second index);
// -1 with list untouched when either loop is empty. An arc that ends where it starts is its
// whole circle.
int FindLoopCrossings(IEdgeIndexPoints& list, const TrimLines& a, const TrimLines& b);
