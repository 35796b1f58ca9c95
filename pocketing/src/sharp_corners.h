// The corners a pocket's ring keeps when it is moved out of its area: the ring of the same pocket
// with its walls moved out runs on to a sharp corner where the ring did.
#pragma once

#include "path/trimline.h"

namespace pocketing {

// Each arc of moved (a closed loop) whose radius is the distance and whose centre is a corner of
// source (where one of its elements ends) gives way to its two neighbours, carried on to their
// crossing nearest that corner; an arc whose neighbours meet nowhere ahead of it (a line that
// turns back along itself) stays.
void SharpenCorners(TrimLines& moved, const TrimLines& source, double distance);

}  // namespace pocketing
