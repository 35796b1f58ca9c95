// The offset of a chain of path elements: every line and arc moved sideways by a distance,
// neighbouring moved elements joined. The contour offset builds its rings with it; an open chain
// (a path the user laid) is offset the same way without the join from its last element to its
// first.
#pragma once

#include "path/trimline.h"

struct OffsetChainOptions {
  bool Closed = true;         // the last element is joined to the first
  bool RapidsAsLines = true;  // G 0 elements are moved like lines, else they are left out
};

// Fills out with source moved by distance (0 or more) to the left of its travel (side not 0) or
// to the right (side 0): lines as G 1, arcs with their G code about their centre with the radius
// changed; an arc whose radius vanishes on that side is moved as its chord. Elements whose G code
// is not 0 to 3 and lines without length are left out. Neighbours are cut or extended to the
// crossing of their lines and circles where it lies on both of them, or on both continuations
// where the corner turns away from the offset side; collinear lines merge; any other corner gets
// an arc about the source corner, and neighbours that were not neighbours in the source (left-out
// elements between them) a straight bridge. An element whose ends so cut past each other runs
// back between them: such parts come closer than the distance to the source, and the offset's
// clean-up (KeepDistantParts) cuts them out. Elements are labelled base followed by a running
// number. Returns false, with out empty, when no element could be moved.
bool OffsetChain(const TrimLines& source, int side, double distance, const char* base,
                 const OffsetChainOptions& options, TrimLines& out);
