// The offset of a chain of path elements: every line and arc moved sideways by a distance,
// neighbouring moved elements joined. The contour offset builds its rings with it; an open chain
// (a path the user laid) is offset the same way without the join from its last element to its
// first.
#pragma once

#include <vector>

#include "path/trimline.h"

// How a corner is cut where the moved elements overlap (the source turns towards the offset
// side), and where they leave a gap.
enum class OverlapCorners {
  // Only at a crossing that lies on both moved elements, else by an arc about the source corner;
  // an arc whose radius vanishes is left out where its neighbours cross on both their moved
  // elements at a point that keeps the distance from it, else moved through its centre (the arc
  // of the distance less its radius) and joined by arcs about its ends, which reach into the
  // notch it rounds as far as a cutter does; collinear lines merge. Swallowed elements then run
  // back between their neighbours, for the clean-up of a closed offset. Where the moved elements
  // leave a gap, their crossing is kept only within the distance (and a hair) of the source
  // corner: elsewhere an arc about the corner rolls round it, as a cutter does.
  OnBoth,
  // At the crossing of the whole lines and circles nearest the source corner that lies within the
  // distance (and a hair) of both source elements, else by an arc about the corner: neighbours
  // that turn back almost onto each other never meet at their far crossing. Where the moved
  // elements leave a gap, as with OnBoth, only within the distance of the corner, elsewhere by an
  // arc about it. An arc whose radius vanishes is left out and its neighbours cut against each
  // other where they cross beside both, else joined by a straight bridge, unless it begins the
  // chain (then moved as its chord). Every other element keeps one moved element of its own. For
  // a path offset element by element.
  Nearest,
};

struct OffsetChainOptions {
  bool Closed = true;         // the last element is joined to the first
  bool RapidsAsLines = true;  // G 0 elements are moved like lines, else they are left out
  OverlapCorners Overlaps = OverlapCorners::OnBoth;
};

// Fills out with source moved by distance (0 or more) to the left of its travel (side not 0) or
// to the right (side 0): lines as G 1, arcs with their G code about their centre with the radius
// changed; an arc whose radius vanishes on that side is moved through its centre, as its chord or
// left out (options.Overlaps). Elements whose G code is not 0 to 3 and lines without length are
// left out. Neighbours are cut or extended to a crossing of their lines and circles: where the
// corner turns away from the offset side, one on both continuations (near enough the corner, as
// options.Overlaps says); where the moved elements overlap, as options.Overlaps says. Any other
// corner gets an arc about the source corner, and neighbours that were not neighbours in the source
// (left-out elements between them) their crossing nearest the source or a straight bridge. An
// element whose ends so cut past each other runs back between them: such parts come closer than the
// distance to the source, and the offset's clean-up (KeepDistantParts) cuts them out of a closed
// offset. Elements are labelled base followed by a running number. Returns false, with out empty,
// when no element could be moved. When origins is given it receives, for each element of out, the
// index in source of the element it was moved from (-1 for corner arcs and bridges).
bool OffsetChain(const TrimLines& source, int side, double distance, const char* base,
                 const OffsetChainOptions& options, TrimLines& out,
                 std::vector<int>* origins = nullptr);
