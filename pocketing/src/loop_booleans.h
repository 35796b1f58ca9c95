// Areas of two loops that meet: what lies inside one and outside the other, and what two
// islands cover together.
#pragma once

#include "document/marry.h"
#include "path/trimline.h"

namespace pocketing {

// Appends the loops around the area inside outer and outside hole (whichever way hole runs),
// running the way outer runs. Runs that the two loops share bound the area where their insides
// lie on opposite sides. False, with out unchanged, when hole lies inside outer touching it at
// single points only (no loop runs round that area: hole is an island of it, IslandOfArea), or
// when the loops found leave some of hole inside them or cover less than outer less hole: the
// area could not be built. Of an outer loop without area (a run there and back, EnclosesArea) the
// runs outside hole or along it are kept, each a run there and back of its own.
bool LoopDifference(const TrimLines& outer, const TrimLines& hole, MARRY<TrimLines>& out);

// Appends to out the outlines of the area that the holes cover together, running the way they
// run, and to enclosed the loops around the areas those outlines enclose that no hole covers,
// running the other way. Runs that holes share bound the outline where their insides lie on the
// same side. False, with out and enclosed unchanged, when the outlines found leave some hole
// outside: they could not be built.
bool LoopsUnion(const MARRY<TrimLines>& holes, MARRY<TrimLines>& out, MARRY<TrimLines>& enclosed);

// Whether loop a, which does not meet loop b, lies inside it.
bool LoopInside(const TrimLines& a, const TrimLines& b);

// Whether loop a lies inside loop b, touching it or running along it in places but nowhere
// outside it.
bool LoopWithin(const TrimLines& a, const TrimLines& b);

// Whether some of loop a lies inside loop b: inside it, or reaching into it across it.
bool LoopReachesInside(const TrimLines& a, const TrimLines& b);

// How an island reaches into the area inside an outer loop.
enum class IslandReach {
  None,    // not at all: it lies apart, or touches the loop from outside only
  Island,  // it lies inside, touching the loop at single points or not at all (IslandOfArea)
  Cuts,    // across the loop or along it inside, or over all of it: the area is less the island
};

// Of an outer loop without area (a run there and back) only Cuts, where some of it runs inside the
// island, or None.
IslandReach ReachInto(const TrimLines& island, const TrimLines& outer);

// Whether the areas inside loops a and b share more than their bounds: some of one lies inside
// the other, or they run along each other with their insides on the same side. Loops that only
// touch, at points or along runs, do not overlap.
bool LoopsOverlap(const TrimLines& a, const TrimLines& b);

// Whether hole is an island of the area inside outer: inside it without meeting it, or touching
// it at single points only.
bool IslandOfArea(const TrimLines& hole, const TrimLines& outer);

// Appends to out the runs of outer that hole runs along with its inside on the side of outer's
// inside, where the area inside outer and outside hole narrows to a line: each a loop that runs
// along the run and back again, without area.
void SlitsAlong(const TrimLines& outer, const TrimLines& hole, MARRY<TrimLines>& out);

// Whether the loop encloses an area: a loop that runs along a line and back again (the finishing
// pass of a corridor as wide as the cutter) has none to offset into.
bool EnclosesArea(const TrimLines& loop);
// The same for the loop whose signed area (LoopSignedArea) is known.
bool EnclosesArea(double signedArea, const TrimLines& loop);

}  // namespace pocketing
