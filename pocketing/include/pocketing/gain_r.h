// Corner rounding of a roughing path.
#pragma once

#include "path/trimline.h"

// Replaces the sharp corner between every two consecutive straight cuts (G 1) of the path by a
// tangent arc of the given radius, labelled "<first label>_add_GainR", where the fillet fits on
// both cuts and touches them within three radii of the corner (a near reversal stays sharp, the
// fillet would cut away far more than the corner); other corners (arcs, rapid moves, the corner
// between the last and the first element) stay as they are. Every element comes out as copying it
// into a new path makes it. Returns false when the path is empty, else true.
bool AddGainR(TrimLines& path, double radius);

// AddGainR of a path whose elements are all as copying them makes them already (each came into it
// through Add or Append): only the elements the rounding changes are made again.
bool AddGainRToCopies(TrimLines& path, double radius);
