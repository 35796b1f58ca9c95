// The pocket command of the path tab: the pocket of the picked loops built into the current path,
// with the moves that enter and leave it.
#pragma once

#include "contours/edge_records.h"
#include "document/marry.h"
#include "path/plot.h"
#include "pocketing/pocket_drivers.h"

// What the pocket dialog chose.
struct PocketRequest {
  int Kind = 0;  // 1 along the contour ("fine" and "last"), 2 zigzag, 3 with islands; 0 none
  PocketValues Values;
  int FirstMove = 0;  // 0 as built, 1 down at the pocket's start, 2 down along the first blocks
  int LastMove = 0;   // 0 as built, 1 back to the pocket's start, 2 up after the last block
};

// The label of the way back to the pocket's start.
inline constexpr char kReturnPocketTop[] = "return_pocket_top";

// Replaces plot's path by the pocket of the picked loops (the first loop for kind 1, all of them
// for kinds 2 and 3: the first outer contour with the islands inside it) and gives its first blocks
// the depth actions of the first move. Last move 1 appends the way from the end of the last block
// back to the end of block 0, every piece labelled kReturnPocketTop: a straight feed move where
// that stays in the pocket's area, else a detour along a finishing pass, so that it never crosses
// an island or a peninsula (nothing is appended when no such way exists). Last move 2 lifts after
// the last block. False, with the path unchanged, when no kind is chosen or no pocket could be
// built (a zigzag without a direction among them). why, where given, receives why the pocket was
// refused (ZigzagIslands for a zigzag that cannot go round its islands), or after a built pocket
// CountStopped when the maximum count stopped its roughing before it was cleared (else None).
bool BuildPocketPath(TPocketPass& pass, const IEdgeRoots& loops, const PocketRequest& request,
                     TPlot& plot, PocketRefusal* why = nullptr);

// The crossing points that the pocket builders left in pass, then the start of every block.
void PocketMarks(const TPocketPass& pass, const TPlot& plot, MARRY<LPoint>& marks);
