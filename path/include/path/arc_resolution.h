// Arcs against the resolution of a program's coordinates.
#pragma once

#include "document/marry.h"
#include "path/trimline.h"

// The step of a program's coordinates: numbers are written with four decimals.
inline constexpr double kProgramResolution = 1e-4;

// The angle an arc element runs about its centre from its start to its end in its sense (G 2
// clockwise, else counter-clockwise), in (0, 2π]: a whole turn where it starts at its end.
double ArcSweep(const TRIMLINE& arc);

// Whether an arc (its radius R, its sweep ArcSweep) runs less than the resolution from its start to
// its end, or runs no length that is a number: a program cannot write it as an arc.
bool RunsBelowResolution(const TRIMLINE& arc);

// Whether an arc element (G 2 or 3 with a radius) that is no whole circle runs below the
// resolution.
bool IsShorterThanResolution(const TRIMLINE& arc);

// Makes an arc shorter than the resolution a straight feed between the same ends; other elements
// stay as they are.
void StraightenShortArc(TRIMLINE& element);
void StraightenShortArcs(MARRY<TRIMLINE>& lines);
