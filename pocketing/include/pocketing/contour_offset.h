// The offset of one closed contour, and its clean-up into the simple loops a cutter can follow.
#pragma once

#include "document/marry.h"
#include "path/trimline.h"

// Fills result with the closed contour source offset by distance (0 or more) to the left of its
// travel (side not 0) or to the right (side 0), as OffsetChain does with the last element joined
// to the first; every element is labelled name followed by a running number. The result's dead
// mark is cleared, its other flag kept. On success length receives the result's length (a
// result of one element counts as its whole circle). Returns false, with result empty and length
// untouched, when the distance is negative or not a number, the source is empty or no element
// could be moved; true otherwise. Where the offset overlaps itself the result crosses itself.
bool OffsetTrimLines(const TrimLines& source, TrimLines& result, const char* name, double& length,
                     int side, double distance);

// Cuts ring (an offset of source by distance) where it meets itself and appends to out, as
// simple closed loops, its parts that keep the distance from source and run the way source runs
// (parts of too little area to have a sense count as running either way). A source of too little
// area to have a sense (a loop that runs along a line and back) has no way to run and no inside
// to offset into: nothing is kept of it. Returns how many loops were appended.
int KeepDistantParts(const TrimLines& ring, const TrimLines& source, double distance,
                     MARRY<TrimLines>& out);

// Offsets loop like OffsetTrimLines and appends to out the parts of the result that keep the
// distance from loop and run the way loop runs, as simple closed loops (KeepDistantParts).
// Returns how many loops were appended, 0 when the offset failed or nothing of it keeps the
// distance.
int OffsetLoopRegions(const TrimLines& loop, MARRY<TrimLines>& out, const char* name, int side,
                      double distance);

// OffsetLoopRegions without labels, where the offset moves the loop out of the area it encloses
// also keeping the parts that run the other way and keep the distance: the holes the moved loop
// leaves where a bay's mouth is narrower than twice the distance (an island moved into its pocket
// leaves the pocket its neighbours enclose with it).
int OffsetLoopAndHoles(const TrimLines& loop, MARRY<TrimLines>& out, int side, double distance);
