// The path of the Ara modes: the free-hand points placed by the tool circle, and the AraR path
// that runs along them as lines with a fillet arc at every corner.
#pragma once

#include "path/plot.h"
#include "plotting/trim_building.h"

// Appends the tool centre (coordinates zero-snapped) to the path's points, named "Ara%d" with the
// number of points the path held before. Returns the point as the path holds it.
const LPoint& AppendAraPoint(TPlot& plot, const LPoint& centre, PathListAdditions& lists);

// Replaces the path's blocks by the polyline of its points with the corners rounded at radius r:
// a line block up to each corner's fillet, the fillet's arc (G 3 turning left, G 2 turning
// right), and a last line to the last point. A corner whose fillet does not fit on the stretch of
// its two segments that is left to it (after the fillet before it), or whose segments run on one
// line, keeps its point: the line runs to the point and the next one starts there; with r 0 or
// below every corner does. Points that repeat the one before them are passed over. Line blocks
// carry the centre of the last fillet built before them and, from the first fillet on, the radius.
// The second flag byte of the blocks is cleared; the mode becomes AraR and AraR the radius.
// Nothing changes for fewer than three points or a radius that is not a finite number; then the
// result is false.
bool AraRoundBuild(TPlot& plot, double r);
