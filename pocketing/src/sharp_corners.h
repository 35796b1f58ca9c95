// The corners a pocket's ring keeps when it is moved out of its area: the ring of the same pocket
// with its walls moved out runs on to a sharp corner where the ring did.
#pragma once

#include "path/trimline.h"
#include "pocketing/cut_clearance.h"

namespace pocketing {

// Each arc of moved (a closed loop) whose radius is the distance and whose centre is a corner of
// source (where one of its elements ends) gives way to its two neighbours, carried on to their
// crossing nearest that corner. An arc whose neighbours meet nowhere ahead of it stays, unless
// guard is given and they turn back along each other (the end of a pass along a slot and back):
// then they are carried on by the distance past the corner and joined by a straight end across
// them, as the slot's end moved out. A corner or end is made only where what it adds meets no other
// element of moved (the loop would cross itself, as a very sharp corner carried on across the
// loop's far side) and, with guard, keeps the guard's clearance (ClearanceGuard::Keeps); else the
// arc stays.
void SharpenCorners(TrimLines& moved, const TrimLines& source, double distance,
                    const ClearanceGuard* guard = nullptr);

}  // namespace pocketing
