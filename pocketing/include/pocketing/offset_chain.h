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
// changed. Elements whose G code is not 0 to 3, lines without length and arcs whose radius
// vanishes on that side are left out. Neighbours meet where their lines and circles cross; where
// they do not cross, collinear lines merge, a corner turning away from the offset side gets an arc
// about the source corner and any other gap a straight bridge; a moved element that its
// neighbours cut away entirely is dropped and its neighbours joined instead. Each element is
// labelled base followed by a running number (numbers of dropped elements are skipped). Returns
// false, with out empty, when no element could be moved.
bool OffsetChain(const TrimLines& source, int side, double distance, const char* base,
                 const OffsetChainOptions& options, TrimLines& out);
