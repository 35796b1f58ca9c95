// The offset path: the path of a toolpath moved sideways, where the centre of a cutter runs that
// keeps a distance from it.
#pragma once

#include "path/plot.h"
#include "pocketing/moved_region.h"

// Empties target (TPlot::Clear, which keeps its mode and start point) and fills its path with the
// path of source moved by distance to the left of its travel (left) or to the right; a negative
// distance moves it to the other side. Each run of cuts between rapid moves is moved on its own.
// Where the run comes back to where one of its elements began, unbroken (no gap, no element left
// out), enclosing an area without running back along itself (a ring), the ring is moved as a closed
// loop and what comes closer to it than the distance is cut out (OffsetLoopRegions); each loop left
// is cut once round from its place nearest to where the path arrives. The open stretches between
// rings are moved element by element: lines as lines, arcs as arcs about their centres, neighbours
// (a ring's element where the stretch meets one) cut at the crossing of their lines and circles
// nearest their source corner where it lies within the distance of both, else, and where they leave
// a gap, joined by an arc about the corner unless they cross within the distance of it (OffsetChain
// with OverlapCorners::Nearest): neighbours that turn back almost onto each other never meet at
// their far crossing. An element that runs back along a ring moves with the ring, to the other side
// of its own travel (a pocket's link along its finishing ring stays inside the pocket). Elements
// that run there and back along each other outside the rings, joined to a ring, enclose no area:
// where the offset moves the rings into their areas (some ring, and every ring it moves outward
// lies within one it moves inward) they move to nothing, as a pocket's pass through a corridor as
// wide as the cutter leaves no room to move into; else, and apart from the rings, they move to the
// side like any element. Whatever comes closer than the distance to any element of the source but
// its rapid moves (of every run, the elements left out included) is cut out: every cut keeps the
// distance from the whole source, and every point lies within the source's bounds widened by the
// distance. A pocket's path (one that holds finishing rings, closed runs of elements labelled
// "fine" and a number) moves as the same pocket with its walls and islands the distance further
// in (or out, moved the other way). The side into the pocket is pocket's Side where the caller
// gives the pocket the path was built as; else the side of the largest finishing ring its area
// lies on where the last pass ("last" and a number, offset from the finishing rings into the
// pocket) lies inside that ring, the other where it lies outside (a pocket outside its contour).
// What lies outside its finishing rings moved by the distance is cut out instead, each pass and
// each link ("pass%dlink") is moved on its own, its rings never cross themselves, a ring moved
// away from its area keeps the holes it leaves (a pocket between islands) and its sharp corners
// (with pocket given, where they keep its radius from its walls and islands moved out,
// MovePocketBounds), and a link that runs along a pass moves with it. The rows of a zigzag
// pocket's path (one whose rows are joined by links labelled with the row and "link"), its passes
// but the finishing and last ones, fill the area between the rings: they stay where they are, cut
// to the moved pocket, so that no rib is left between rows that run opposite ways; moved out, its
// last pass ("last" and a number) is cut where it is as well as moved, so that none is left
// between it and the rows. A finishing ring that encloses no area (one pass along a slot as wide
// as the cutter and back) moves as a ring: to nothing moved in, round the pass the distance away
// moved out, its ends square where pocket is given and they keep its radius from the walls moved
// (the ends of a square-ended slot). A pocket's path whose finishing rings all enclose no area
// does not tell on which side its walls are: unless pocket is given, nothing of it is kept, either
// way (OffsetLeavesNoCut). The parts left follow one another by a straight feed where that keeps
// the distance from the source, else by a lift (up after the cut before it, a rapid move, down).
// Codes above 4 (following a spline, compensation) are straight feeds like G 1; elements of G code
// 4 or below 0 are left out. The rapid moves (G 0) stay rapid moves, from the end of the moved run
// before them to the start of the one after. Every element is labelled "offset%d" in path order and
// carries the depth action (Z-move kind) of the source element it was made from (of a ring, the
// last element made carries its last element's, the first made those of the others; a descent along
// an element, kind 5, goes with the first element made from it, every other action with the last);
// the target takes the source's UseUpperLevel with them. With shift, every point of the result
// moves by the distance along x and along y, towards plus where xPlus (yPlus) is set, towards minus
// where not. An arc made shorter than a program's resolution is a straight feed
// (StraightenShortArcs). Nothing is made when the distance is not a finite number.
void MakeOffsetPlot(const TPlot& source, TPlot& target, bool left, double distance, bool shift,
                    bool xPlus, bool yPlus, const PocketBounds* pocket = nullptr);

// The side (1 left of travel, 0 right) the offset path moves to by distance to the left (left) or
// to the right, a negative distance moving it to the other side.
int OffsetSide(bool left, double distance);

// Whether the offset path made of source holds no cut where source holds some: a pocket's path
// moved where its cutter fits nowhere.
bool OffsetLeavesNoCut(const TPlot& source, const TPlot& made);
