// The pocket drivers: a picked contour (and islands) turned into finishing ("fine"), last
// ("last") and roughing ("raf") passes, linked into the path of a toolpath.
#pragma once

#include "contours/edge_records.h"
#include "document/marry.h"
#include "path/plot.h"
#include "path/trimline.h"
#include "pocketing/cut_clearance.h"
#include "pocketing/pass_linking.h"
#include "pocketing/pocket_refusal.h"

// The pocket dialog's values.
struct PocketValues {
  double Diameter = 0;     // cutter diameter: "fine" lies half of it from the wall
  double Allowance = 0;    // finishing allowance: "last" lies that much further in
  double Step = 0;         // between roughing rings or scan lines
  int Turn = 1;            // 1: contours run counter-clockwise, 0: clockwise
  int Side = 1;            // 1: offsets to the left of travel, 0: to the right
  int MaximumCount = 60;   // rings made from one loop, or scan lines
  double GainR = 0;        // corner rounding of the roughing
  int PathDirection = -1;  // zigzag scan direction 0 to 5
};

// The kinds of pocket; the dialog offers Contour, Zigzag and Island.
enum class PocketKind {
  Contour,  // "fine" and "last" only, of one contour
  Loop,     // with roughing rings, of one contour
  Zigzag,   // with zigzag roughing, round the islands where the loops hold any
  Island,   // with roughing rings round the islands inside the outer contour
};

// A pocket's passes before they are linked: the finishing loops first, then the "last" loops,
// then the roughing; the area where links may run is bounded by the finishing loops. The passes
// hold at most kPocketElementLimit elements. Region is the area of the part the pocket cuts, its
// walls the contours as pocketed: inside the outer contour (of a contour that crosses itself, its
// kept sub-loops) less its islands, or of a pocket whose offsets go out of its contour, outside it.
struct PocketPlan {
  MARRY<TrimLines> Passes;
  int FinishCount = 0;
  LinkArea Area;
  CutRegion Region;
  bool Uncleared = false;  // the maximum count stopped the rings before the pocket was cleared
};

// Whether the diameter, the allowance and GainR are lengths: finite and not negative.
bool HasUsableLengths(const PocketValues& values);

// Whether the offsets go into a pocket whose contour runs the way values.Turn says (the offset
// side agrees with the turn); else they go out into the part.
bool OffsetsIntoPocket(const PocketValues& values);

// Fills plan with the passes of the pocket inside the closed contour loop of pass.Cal (made to
// run the way values.Turn says; empties pass.Crossings); Loop and Island rough it by rings. A
// finishing pass that encloses no area (along a corridor as wide as the cutter) is all that is cut
// there: it gets no "last" pass and no roughing, and is a part of the link area of its own.
// Returns PocketRefusal::None, or why it was refused: the contour is not closed or does not match
// the drawing, a value is unusable (a negative or not finite diameter, allowance or GainR; for
// roughing a step that does not clear the pocket, IsClearingStep; for zigzag a path direction
// outside 0 to 5, or offsets that do not go into the pocket), the cutter fits nowhere, no pass
// could be made, or the passes would exceed the element limit or the roughing budget (RoughBudget).
PocketRefusal PlanContourPocket(TPocketPass& pass, const IEdgeRoot& loop, PocketKind kind,
                                const PocketValues& values, PocketPlan& plan);

// Fills plan with the passes of the pocket inside the outer contour and outside the others
// (islands): the outer contour is the loop that holds all the others (they may touch it or run
// along it inside), or where none does, the first loop, which each of the others reaches inside
// across it (the pocket is then the outer contour less the islands); with one loop only, as
// PlanContourPocket with the roughing of kind. With islands the outer contour is made to
// run so that the offsets to values.Side go into the pocket (counter-clockwise for the left side)
// and the islands the other way; the finishing of Contour and a ring roughing (Island or Loop) do
// not use values.Turn, a zigzag must have its offsets go into the pocket (OffsetsIntoPocket). Each
// offset level is the outer offset less the islands' offsets (crossings recorded in
// pass.Crossings), offsets that touch (at points or along runs: apart by no more than the point
// tests' reach of 1e-8 or crossing by no more than 1e-10, more where coordinates are so large that
// their rounding comes near it) being told the same way at every size and wherever the pocket lies:
// an island whose offset touches the outer one at single points stays an island of it, one along a
// run leaves the run there and back as a pass of its own, cut where another island's offset
// crosses it (the cutter runs along it up to there), and islands whose offsets only touch each
// other stay apart (only overlapping ones merge); the last level is roughed by rings or by a zigzag
// whose scan lines stop at the islands' offsets (Zigzag), and not at all for Contour. Returns
// PocketRefusal::None, or why it was refused as PlanContourPocket does and also when the loops are
// not one outer contour with islands inside it or reaching inside it, or islands that overlap
// cannot be merged or an area around islands cannot be built: an island is never left out.
// pass.Crossings also holds the points where the islands meet the outer contour.
PocketRefusal PlanIslandPocket(TPocketPass& pass, const IEdgeRoots& loops,
                               const PocketValues& values, PocketPlan& plan,
                               PocketKind kind = PocketKind::Island);

// Fills plan with the pocket of kind from all the picked loops, one outer contour with the islands
// inside it, whatever the kind (PlanIslandPocket). Returns PocketRefusal::None, or why it was
// refused (OpenLoop when no loop is given).
PocketRefusal PlanPocket(TPocketPass& pass, const IEdgeRoots& loops, PocketKind kind,
                         const PocketValues& values, PocketPlan& plan);

// Links the plan's passes from the toolpath's start point into its path, part by part where the
// pocket falls into parts the cutter cannot travel between, the cutter down after the entry,
// lifted from part to part, and wherever no way inside joins two passes, and up at the end
// (LinkPocketParts): the finishing passes of a part last, the others with their corners rounded by
// GainR, at most the cutter radius. Returns PocketRefusal::None, or LinkLeavesPocket with the path
// unchanged when a pass lies in none of the pocket's parts.
PocketRefusal WritePocket(const PocketPlan& plan, const PocketValues& values, TPlot& plot);

// The drivers of the pocket dialog: each returns 1 when it wrote plot.Path, -1 when it left it
// unchanged.
int MakeContourPocket(TPocketPass& pass, const IEdgeRoot& loop, TPlot& plot, double diameter,
                      double allowance, double step, int turn, int side, int maximumCount,
                      double gainR, int pathDirection);
int MakeZigzagPocket(TPocketPass& pass, const IEdgeRoot& loop, TPlot& plot, double diameter,
                     double allowance, double step, int turn, int side, int maximumCount,
                     double gainR, int pathDirection);
int MakeLoopPocket(TPocketPass& pass, const IEdgeRoot& loop, TPlot& plot, double diameter,
                   double allowance, double step, int turn, int side, int maximumCount,
                   double gainR);
int MakeIslandPocket(TPocketPass& pass, const IEdgeRoots& loops, TPlot& plot, double diameter,
                     double allowance, double step, int turn, int side, int maximumCount,
                     double gainR);
