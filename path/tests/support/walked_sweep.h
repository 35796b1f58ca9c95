// What a controller sweeps in the plane as it runs a path's program, held point for point against
// the path's own elements.
#pragma once

#include <string>
#include <vector>

#include "nc_walk.h"
#include "path/trimline.h"

struct PathSweep {
  // "" when the walk's feed moves in the plane (the cuts) sweep the path's feed elements (all but
  // its rapid moves) in order, each element by one cut or more in a row: every point of each of
  // those cuts lies within tolerance of the element, every point of the element within tolerance
  // of one of them, and the last ends within tolerance of the element's end. An element that lies
  // within tolerance of its start throughout may be left out. Else the first element or cut that
  // does not, described.
  std::string Fault;
  // For each element of the path, the number of cuts that sweep it: 0 for a rapid move and for an
  // element left out. Filled up to the element that does not sweep.
  std::vector<int> Cuts;
};

// The walk's cuts held against the path. A cut that is an arc runs about its centre, its radius
// going from that at its start to that at its end evenly with the angle; it is a whole circle where
// it ends where it starts.
PathSweep SweepOf(const NcWalk& walk, const TrimLines& path, double tolerance);

// Writes the program of a Trim-mode path (axes X and Y, arcs by I and J, or by R where byRadius)
// with one depth pass, written out and called as a sub-program, and walks it; the fault of writing
// the program where it fails.
NcWalk WalkedProgram(const TrimLines& path, bool byRadius = false);

// The sweep of the walked program held against the path within three steps of the program's
// resolution; the fault of writing or walking the program where it fails.
PathSweep ProgramSweep(const TrimLines& path, bool byRadius = false);
// The fault of ProgramSweep.
std::string ProgramSweepFaults(const TrimLines& path, bool byRadius = false);
