// What a controller sweeps in the plane as it runs a path's program, held against the path's own
// elements.
#pragma once

#include <string>

#include "nc_walk.h"
#include "path/trimline.h"

// The walk's feed moves that move in the plane, as path elements: lines (G1), and arcs (G2, G3)
// about their centres with their radius at their start, ending at their start where the walk ran
// a whole circle.
TrimLines WalkedCuts(const NcWalk& walk);

// "" when the cuts sweep the path's feed elements (all but its rapid moves) in order, each cut
// within tolerance of its element at the start, the middle and the end (an element whose start,
// middle and end lie within tolerance of each other may be left out), else the first element or
// cut that does not, described.
std::string SweepFaults(const TrimLines& cuts, const TrimLines& path, double tolerance);

// Writes the program of a Trim-mode path (axes X and Y, arcs by I and J, or by R where byRadius)
// with one depth pass, written out and called as a sub-program, and walks it: "" when the walk
// runs to its end and sweeps the path's feed elements within a few steps of the program's
// resolution, else the fault.
std::string ProgramSweepFaults(const TrimLines& path, bool byRadius = false);
