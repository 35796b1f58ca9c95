// The pocket command of the path tab: the pocket of the picked loops built into the current path,
// with the moves that enter and leave it.
#pragma once

#include <optional>

#include "contours/edge_records.h"
#include "document/marry.h"
#include "path/plot.h"
#include "plotting/pocket_guard.h"
#include "pocketing/pocket_drivers.h"

// How the cutter enters the pocket.
enum class PocketFirstMove {
  AsBuilt,           // as the linked path begins
  PlungeAtStart,     // down at the pocket's start
  RampAlongFirstCut  // down along the first blocks
};

// How the cutter leaves the pocket.
enum class PocketLastMove {
  AsBuilt,        // as the linked path ends
  ReturnToStart,  // back to the pocket's start
  Lift            // up after the last block
};

// What the pocket dialog chose.
struct PocketRequest {
  std::optional<PocketKind> Kind = std::nullopt;  // none while no kind is chosen
  PocketValues Values;
  PocketFirstMove FirstMove = PocketFirstMove::AsBuilt;
  PocketLastMove LastMove = PocketLastMove::AsBuilt;
};

// The values the pocket dialog first offers for a cutter of the diameter: allowance 0.2, a step of
// half the diameter, GainR 0.5, the others as PocketValues sets them.
PocketValues FirstPocketValues(double diameter);

// The label of the way back to the pocket's start.
inline constexpr char kReturnPocketTop[] = "return_pocket_top";

// What the guard of the pocket command leaves: where the cuts came too near when it refused the
// pocket for that, and the pocket the path was built as when it was built.
struct PocketGuardNotes {
  MARRY<LPoint> TooNear;
  GuardedPocket Built;
};

// Replaces plot's path by the pocket of the picked loops (the outer contour with the islands inside
// it, which every kind goes round) and gives its first blocks the depth actions of the first move.
// ReturnToStart appends the way from the end of the last block back to the end of block 0, every
// piece labelled kReturnPocketTop: a straight feed move where that stays in the pocket's area, else
// a detour inside it (RouteInArea), so that it never crosses an island or a peninsula, the lift
// after its last piece; where no way inside exists, a rapid move after the lift of the last block,
// which leaves the cutter above the start. Lift lifts after the last block. Returns why the pocket
// was refused, with the path unchanged (NoKind when no kind is chosen, ZigzagIslands for a zigzag
// that cannot go round its islands), or for a built pocket (PocketBuilt) None, or CountStopped when
// the maximum count stopped its roughing before it was cleared. The path is built aside and held
// against the pocket's area first (BuildPlannedPocketPath).
PocketRefusal BuildPocketPath(TPocketPass& pass, const IEdgeRoots& loops,
                              const PocketRequest& request, TPlot& plot,
                              PocketGuardNotes* notes = nullptr);

// The path of the planned pocket (PlanPocket) written aside with its first and last moves; it
// replaces plot's path only when every cut of it (CutsTooNear: the links, the ramp and the way
// back included) lies in the plan's region and keeps the cutter radius from its walls and islands.
// Returns None, CountStopped (built), LinkLeavesPocket, or the guard's refusal (GuardRefusal:
// CutTooNear, or RapidInWork where a rapid move runs in the work) with the path unchanged and the
// places it marks in notes->TooNear. A built pocket is described in
// notes->Built.
PocketRefusal BuildPlannedPocketPath(const PocketPlan& plan, const PocketRequest& request,
                                     TPlot& plot, PocketGuardNotes* notes = nullptr);

// The crossing points that the pocket builders left in pass, then the start of every block.
void PocketMarks(const TPocketPass& pass, const TPlot& plot, MARRY<LPoint>& marks);
