// The pocket drivers.
#include "pocketing/pocket_drivers.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "contours/edge_root_queries.h"
#include "contours/edge_root_to_trimlines.h"
#include "contours/loop_crossings.h"
#include "contours/loop_measures.h"
#include "curve_math.h"
#include "island_regions.h"
#include "loop_booleans.h"
#include "loop_slicing.h"
#include "pocketing/contour_offset.h"
#include "pocketing/pass_names.h"
#include "pocketing/pocket_loops.h"
#include "pocketing/roughing.h"
#include "pocketing/steps.h"
#include "pocketing/zigzag_rough.h"
#include "ring_estimate.h"

using namespace pocketing;

namespace {

bool IsLength(double v) {
  return v >= 0 && std::isfinite(v);
}

PocketRefusal CheckValues(PocketKind kind, const PocketValues& v) {
  if (!HasUsableLengths(v)) {
    return PocketRefusal::UnusableValue;
  }
  if (kind != PocketKind::Contour && !IsClearingStep(v.Step, v.Diameter)) {
    return PocketRefusal::UnclearedStep;
  }
  if (kind == PocketKind::Zigzag && (v.PathDirection < 0 || v.PathDirection >= kZigzagDirections)) {
    return PocketRefusal::NoPathDirection;
  }
  // A zigzag scans the inside of its loops, which is the part itself when the offsets go out.
  if (kind == PocketKind::Zigzag && !OffsetsIntoPocket(v)) {
    return PocketRefusal::OffsetsOutOfPocket;
  }
  return PocketRefusal::None;
}

// The closed contour as a loop running counter-clockwise (direction 1) or clockwise (0).
bool ContourLoop(const TCal* cal, const IEdgeRoot& root, int direction, TrimLines& loop) {
  if (cal == nullptr || root.Closed == 0) {
    return false;
  }
  const int traced = EdgeRootDirection(root, *cal);
  if (traced < 0) {
    return false;
  }
  IEdgeRoot turned = root;
  if (traced != direction && ReverseEdgeRoot(root, turned) != 1) {
    return false;
  }
  return EdgeRootToTrimLines(*cal, loop, turned, direction) && loop.Lines.Count > 0;
}

long long ElementCount(const MARRY<TrimLines>& loops) {
  long long sum = 0;
  for (int i = 0; i < loops.Count; ++i) {
    sum += loops.Data[i].Lines.Count;
  }
  return sum;
}

// A budget for the roughing of plan, whose passes so far count against its element limit.
RoughBudget StartBudget(const PocketPlan& plan) {
  RoughBudget budget;
  budget.Elements = ElementCount(plan.Passes);
  return budget;
}

// The plan's verdict: refused where the cutter fits nowhere, islands could not be kept clear or
// a limit was passed; else made, noting a roughing the maximum count left unfinished.
PocketRefusal Conclude(PocketPlan& plan, const RoughBudget& budget) {
  if (plan.FinishCount == 0) {
    return PocketRefusal::NoPass;
  }
  if (budget.Failed) {
    return PocketRefusal::IslandsUnbuilt;
  }
  if (budget.Spent || ElementCount(plan.Passes) > budget.ElementLimit) {
    return PocketRefusal::TooLarge;
  }
  plan.Uncleared = budget.CountStopped;
  return PocketRefusal::None;
}

void AddPasses(PocketPlan& plan, const MARRY<TrimLines>& loops) {
  plan.Passes.Append(loops);
}

// The scan lines a zigzag of loop may take: no more than across the loop's larger extent.
long long ZigzagLines(const TrimLines& loop, double step, int maximumCount) {
  Box bounds;
  for (int i = 0; i < loop.Lines.Count; ++i) {
    const Box b = BoundsOf(CurveOf(loop.Lines.Data[i]));
    if (i == 0) {
      bounds = b;
    } else {
      bounds.Include(b);
    }
  }
  const double extent = std::max(bounds.Right - bounds.Left, bounds.Top - bounds.Bottom);
  return std::min(static_cast<double>(maximumCount), std::floor(extent / step) + 1);
}

// The finishing loops bound the area of the links: the side of each loop that the offsets went to.
// A loop without area (along a corridor as wide as the cutter) is a way of its own.
void BoundArea(PocketPlan& plan, const MARRY<TrimLines>& finishing, int side) {
  for (int i = 0; i < finishing.Count; ++i) {
    const TrimLines& loop = finishing.Data[i];
    const bool inside = (side != 0) == (LoopSignedArea(loop) > 0) || !EnclosesArea(loop);
    (inside ? plan.Area.Outer : plan.Area.Holes).Add(loop);
  }
}

// The loops that enclose an area: only those leave room for roughing inside them.
MARRY<TrimLines> WithArea(const MARRY<TrimLines>& loops) {
  MARRY<TrimLines> kept;
  for (int i = 0; i < loops.Count; ++i) {
    if (EnclosesArea(loops.Data[i])) {
      kept.Add(loops.Data[i]);
    }
  }
  return kept;
}

// Each scan line cuts at least one element: a zigzag whose lines alone would pass the element
// limit is not begun.
int Zigzag(MARRY<TrimLines>& passes, TrimLines& loop, const MARRY<TrimLines>& islands,
           const PocketValues& v, RoughBudget& budget) {
  if (budget.Elements + ZigzagLines(loop, v.Step, v.MaximumCount) > budget.ElementLimit) {
    budget.Spent = true;
    return 0;
  }
  const int made =
      ZigzagRough(passes, loop, islands, v.Step, "raf", v.MaximumCount, v.PathDirection);
  budget.Elements += ElementCount(passes);
  return made;
}

// Rings that would surely pass the element limit are not begun.
bool RingsOverBudget(const TrimLines& loop, const PocketValues& v, RoughBudget& budget) {
  if (RingsSurelyOverBudget(loop, v.Step, v.Side, v.MaximumCount, budget)) {
    budget.Spent = true;
  }
  return budget.Spent;
}

int Rings(MARRY<TrimLines>& passes, TrimLines& loop, const PocketValues& v, RoughBudget& budget) {
  if (RingsOverBudget(loop, v, budget)) {
    return 0;
  }
  const int mustShrink = v.Turn == v.Side ? 1 : 0;
  return RoughPasses(passes, loop, v.Step, v.Side, "raf", v.MaximumCount, mustShrink, budget);
}

void Rough(PocketKind kind, MARRY<TrimLines> last, const PocketValues& v, PocketPlan& plan,
           RoughBudget& budget) {
  const MARRY<TrimLines> noIslands;
  for (int i = 0; i < last.Count && !budget.Spent; ++i) {
    MARRY<TrimLines> passes;
    const int made = kind != PocketKind::Zigzag
                         ? Rings(passes, last.Data[i], v, budget)
                         : Zigzag(passes, last.Data[i], noIslands, v, budget);
    if (made == 1) {
      AppendTaken(plan.Passes, passes);
    }
  }
}

MARRY<TrimLines> RegionLoops(const std::vector<IslandRegion>& regions, bool islands) {
  MARRY<TrimLines> loops;
  for (const IslandRegion& region : regions) {
    if (islands) {
      loops.Append(region.Islands);
    } else {
      loops.Add(region.Outer);
    }
  }
  return loops;
}

// The regions of the next offset level: every outer loop and its islands offset by distance (an
// outer loop without area leaves nothing). False when the regions of a level could not be built or
// an island's offset came out empty (an island only grows, so that would leave it out).
bool OffsetRegions(TPocketPass& pass, const std::vector<IslandRegion>& regions, double distance,
                   int side, const char* name, std::vector<IslandRegion>& next) {
  next.clear();
  for (const IslandRegion& region : regions) {
    MARRY<TrimLines> outers;
    MARRY<TrimLines> islands;
    OffsetLoopRegions(region.Outer, outers, name, side, distance);
    for (int i = 0; i < region.Islands.Count; ++i) {
      if (OffsetLoopRegions(region.Islands.Data[i], islands, name, side, distance) == 0) {
        return false;
      }
    }
    std::vector<IslandRegion> formed;
    if (!FormRegions(pass, outers, islands, formed)) {
      return false;
    }
    next.insert(next.end(), formed.begin(), formed.end());
  }
  return true;
}

void AddRegionPasses(PocketPlan& plan, const std::vector<IslandRegion>& regions) {
  AddPasses(plan, RegionLoops(regions, false));
  AddPasses(plan, RegionLoops(regions, true));
}

// The index of the loop that holds all the others (they may touch it or run along it inside);
// where none does, the first loop when each of the others reaches inside it (islands crossing the
// outer contour); else -1.
int OuterLoop(const std::vector<TrimLines>& loops) {
  for (size_t i = 0; i < loops.size(); ++i) {
    bool holds = true;
    for (size_t j = 0; j < loops.size() && holds; ++j) {
      holds = j == i || LoopWithin(loops[j], loops[i]);
    }
    if (holds) {
      return static_cast<int>(i);
    }
  }
  for (size_t j = 1; j < loops.size(); ++j) {
    if (!LoopReachesInside(loops[j], loops[0])) {
      return -1;
    }
  }
  return 0;
}

// The roughing of one region of the last offset level.
void RoughRegion(TPocketPass& pass, PocketKind kind, const IslandRegion& region,
                 const PocketValues& v, PocketPlan& plan, RoughBudget& budget) {
  if (kind == PocketKind::Contour || !EnclosesArea(region.Outer)) {
    return;
  }
  if (kind == PocketKind::Zigzag) {
    TrimLines outer = region.Outer;
    MARRY<TrimLines> passes;
    if (Zigzag(passes, outer, region.Islands, v, budget) == 1) {
      AddPasses(plan, passes);
    }
  } else if (region.Islands.Count > 0) {
    RoughIslandRings(pass, plan.Passes, region.Outer, region.Islands, v.Step, v.Side,
                     v.MaximumCount, TrimLinesLength(region.Outer), 1, budget);
  } else if (!RingsOverBudget(region.Outer, v, budget)) {
    RoughIslandLoop(plan.Passes, region.Outer, v.Step, v.Side, v.MaximumCount, 1, budget);
  }
}

PocketRefusal PlanRegions(TPocketPass& pass, PocketKind kind, const TrimLines& outer,
                          const MARRY<TrimLines>& islands, const PocketValues& v,
                          PocketPlan& plan) {
  pass.Crossings.Records.Clear();
  // Where the picked islands meet the outer contour, shown with the pocket: each island's
  // crossings are found apart (the search empties its list) and all kept.
  for (int i = 0; i < islands.Count; ++i) {
    IEdgeIndexPoints crossings;
    if (FindLoopCrossings(crossings, islands.Data[i], outer) > 0) {
      pass.Crossings.Records.Append(crossings.Records);
    }
  }
  std::vector<IslandRegion> regions(1);
  regions[0].Outer = outer;
  regions[0].Islands = islands;
  std::vector<IslandRegion> fine;
  if (!OffsetRegions(pass, regions, v.Diameter * 0.5, v.Side, kFinishPass, fine)) {
    return PocketRefusal::IslandsUnbuilt;
  }
  AddRegionPasses(plan, fine);
  plan.FinishCount = plan.Passes.Count;
  plan.Area.Outer = RegionLoops(fine, false);
  plan.Area.Holes = RegionLoops(fine, true);
  std::vector<IslandRegion> last;
  if (!OffsetRegions(pass, fine, v.Allowance, v.Side, kLastPass, last)) {
    return PocketRefusal::IslandsUnbuilt;
  }
  AddRegionPasses(plan, last);
  RoughBudget budget = StartBudget(plan);
  for (size_t i = 0; i < last.size() && !budget.Spent && !budget.Failed; ++i) {
    RoughRegion(pass, kind, last[i], v, plan, budget);
  }
  return Conclude(plan, budget);
}

PocketValues Values(double diameter, double allowance, double step, int turn, int side,
                    int maximumCount, double gainR, int pathDirection) {
  return {diameter, allowance, step, turn, side, maximumCount, gainR, pathDirection};
}

// The drivers' result: 1 when the pocket was written, -1 when it was refused.
int Written(PocketRefusal why) {
  return why == PocketRefusal::None ? 1 : -1;
}

PocketRefusal MakePocket(TPocketPass& pass, const IEdgeRoot& loop, PocketKind kind,
                         const PocketValues& v, TPlot& plot) {
  PocketPlan plan;
  const PocketRefusal why = PlanContourPocket(pass, loop, kind, v, plan);
  return why != PocketRefusal::None ? why : WritePocket(plan, v, plot);
}

}  // namespace

PocketRefusal PlanContourPocket(TPocketPass& pass, const IEdgeRoot& loop, PocketKind kind,
                                const PocketValues& values, PocketPlan& plan) {
  if (const PocketRefusal why = CheckValues(kind, values); why != PocketRefusal::None) {
    return why;
  }
  TrimLines contour;
  if (!ContourLoop(pass.Cal, loop, values.Turn, contour)) {
    return PocketRefusal::OpenLoop;
  }
  pass.Crossings.Records.Clear();
  MARRY<TrimLines> work;
  work.Add(contour);
  SplitLoopList(work, work);
  (OffsetsIntoPocket(values) ? plan.Region.Walls : plan.Region.Islands) = work;
  MARRY<TrimLines> fine;
  OffsetLoopList(fine, work, 0, values.Diameter * 0.5, values.Side, kFinishPass);
  AddPasses(plan, fine);
  plan.FinishCount = fine.Count;
  BoundArea(plan, fine, values.Side);
  MARRY<TrimLines> last;
  OffsetLoopList(last, fine, 0, values.Allowance, values.Side, kLastPass);
  AddPasses(plan, last);
  RoughBudget budget = StartBudget(plan);
  if (kind != PocketKind::Contour) {
    Rough(kind, WithArea(last), values, plan, budget);
  }
  return Conclude(plan, budget);
}

bool HasUsableLengths(const PocketValues& values) {
  return IsLength(values.Diameter) && IsLength(values.Allowance) && IsLength(values.GainR);
}

bool OffsetsIntoPocket(const PocketValues& values) {
  return values.Side == values.Turn;
}

PocketRefusal PlanIslandPocket(TPocketPass& pass, const IEdgeRoots& loops,
                               const PocketValues& values, PocketPlan& plan, PocketKind kind) {
  const int count = loops.Roots.Count;
  if (count == 0) {
    return PocketRefusal::NotOuterAndIslands;
  }
  if (count == 1) {
    return PlanContourPocket(pass, loops.Roots.Data[0], kind, values, plan);
  }
  if (const PocketRefusal why = CheckValues(kind, values); why != PocketRefusal::None) {
    return why;
  }
  // Offsets to the left of a counter-clockwise contour, and to the right of a clockwise one, go
  // into it.
  const int outerTurn = values.Side != 0 ? 1 : 0;
  std::vector<TrimLines> contours(count);
  for (int i = 0; i < count; ++i) {
    if (!ContourLoop(pass.Cal, loops.Roots.Data[i], outerTurn, contours[i])) {
      return PocketRefusal::OpenLoop;
    }
  }
  const int outer = OuterLoop(contours);
  if (outer < 0) {
    return PocketRefusal::NotOuterAndIslands;
  }
  MARRY<TrimLines> islands;
  for (int i = 0; i < count; ++i) {
    if (i != outer && !ContourLoop(pass.Cal, loops.Roots.Data[i], 1 - outerTurn, contours[i])) {
      return PocketRefusal::OpenLoop;
    }
    if (i != outer) {
      islands.Add(contours[i]);
    }
  }
  plan.Region.Walls.Add(contours[outer]);
  plan.Region.Islands = islands;
  return PlanRegions(pass, kind, contours[outer], islands, values, plan);
}

PocketRefusal PlanPocket(TPocketPass& pass, const IEdgeRoots& loops, PocketKind kind,
                         const PocketValues& values, PocketPlan& plan) {
  if (loops.Roots.Count == 0) {
    return PocketRefusal::OpenLoop;
  }
  return PlanIslandPocket(pass, loops, values, plan, kind);
}

PocketRefusal WritePocket(const PocketPlan& plan, const PocketValues& values, TPlot& plot) {
  // A rounding arc larger than the cutter radius would reach past the corners it rounds.
  const double gainR = std::min(values.GainR, values.Diameter * 0.5);
  TrimLines path;
  path.Mark = plot.Path.Mark;
  if (!LinkPocketParts(path, plan.Passes, gainR, plan.FinishCount, plot.StarPoint, plan.Area)) {
    return PocketRefusal::LinkLeavesPocket;
  }
  // Taken over without a copy, which could run out of memory with the old path gone.
  plot.Path.Lines.Swap(path.Lines);
  plot.Path.Mark = path.Mark;
  plot.Path.Failed = path.Failed;
  return PocketRefusal::None;
}

int MakeContourPocket(TPocketPass& pass, const IEdgeRoot& loop, TPlot& plot, double diameter,
                      double allowance, double step, int turn, int side, int maximumCount,
                      double gainR, int pathDirection) {
  return Written(MakePocket(
      pass, loop, PocketKind::Contour,
      Values(diameter, allowance, step, turn, side, maximumCount, gainR, pathDirection), plot));
}

int MakeZigzagPocket(TPocketPass& pass, const IEdgeRoot& loop, TPlot& plot, double diameter,
                     double allowance, double step, int turn, int side, int maximumCount,
                     double gainR, int pathDirection) {
  return Written(MakePocket(
      pass, loop, PocketKind::Zigzag,
      Values(diameter, allowance, step, turn, side, maximumCount, gainR, pathDirection), plot));
}

int MakeLoopPocket(TPocketPass& pass, const IEdgeRoot& loop, TPlot& plot, double diameter,
                   double allowance, double step, int turn, int side, int maximumCount,
                   double gainR) {
  return Written(MakePocket(pass, loop, PocketKind::Loop,
                            Values(diameter, allowance, step, turn, side, maximumCount, gainR, -1),
                            plot));
}

int MakeIslandPocket(TPocketPass& pass, const IEdgeRoots& loops, TPlot& plot, double diameter,
                     double allowance, double step, int turn, int side, int maximumCount,
                     double gainR) {
  PocketPlan plan;
  const PocketValues v = Values(diameter, allowance, step, turn, side, maximumCount, gainR, -1);
  PocketRefusal why = PlanIslandPocket(pass, loops, v, plan);
  if (why == PocketRefusal::None) {
    why = WritePocket(plan, v, plot);
  }
  return Written(why);
}
