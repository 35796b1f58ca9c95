// The segment between two points, as the importers store lines.
#pragma once

#include "tangrel/records.h"

// Fills line as the segment from s to e (heads copied, coordinates zero-snapped). A line without
// x extent is vertical; A is 1 when it runs upwards (or has no length), -1 when downwards.
void SetLineFromPoints(LINE& line, const LPoint& s, const LPoint& e);
