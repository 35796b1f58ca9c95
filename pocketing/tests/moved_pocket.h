// A pocket's path moved into the pocket or out of it by the offset path, held against the same
// pocket with its walls and islands moved by the distance.
#pragma once

#include <string>

#include "pocket_corpus.h"

// The case with its outer contour moved in by d and its islands moved out by d (corners rounded),
// so that a cutter of the same radius reaches what a cutter d larger reaches in the case; a
// negative d moves them the other way. False when an offset is no single loop.
bool WallsMovedIn(const IslandCorpusCase& c, double d, IslandCorpusCase& moved);

// The pocket of kind in the case (turn and side set to turn) moved d into the pocket
// (MakeOffsetPlot given the pocket, as the tab moves the pocket it built; a negative d moves it
// out of the pocket), and what of it breaks what it must keep, "" when nothing: every cut in the
// work and every rapid move in the air (DepthOrderFault), every cut at least
// the cutter radius plus d from the walls and islands, and at least d inside the finishing loops
// (moved out: inside the walls); no arc moved into a whole circle (each whole circle one of the
// pocket's, kept or moved by d); its program (arcs by R where turn is 0) sweeps, as a controller
// runs it, what its elements cut; no more of what a cutter can reach with the walls moved left
// standing than the same pocket leaves when built with them moved (the contour kind, which leaves
// the middle to its links, is measured along the walls). When that pocket cannot be built,
// nothing may be left standing.
std::string MovedPocketFaults(const IslandCorpusCase& c, PocketKind kind, int turn, double d);
