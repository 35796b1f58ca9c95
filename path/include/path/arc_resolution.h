// Arcs against the resolution of a program's coordinates.
#pragma once

#include "document/marry.h"
#include "path/trimline.h"

// The step of a program's coordinates: numbers are written with four decimals.
inline constexpr double kProgramResolution = 1e-4;

// The angle an arc element runs about its centre from its start to its end in its sense (G 2
// clockwise, else counter-clockwise), in (0, 2π]: a whole turn where it starts at its end.
double ArcSweep(const TRIMLINE& arc);

// Whether an arc element (G 2 or 3 with a radius) that is no whole circle strays from the
// straight line between its ends by no more than the resolution: a program cannot tell it from
// that straight move.
bool StaysOnItsChord(const TRIMLINE& arc);

// Makes an arc that stays on its chord a straight feed between the same ends; other elements stay.
void StraightenArcOnItsChord(TRIMLINE& element);
void StraightenArcsOnTheirChords(MARRY<TRIMLINE>& lines);
