#include "plotting/pocket_command.h"

#include "platform/fixed_field.h"
#include "pocketing/pass_linking.h"

namespace {

// Whether a pocket was refused for what its islands need: a zigzag then points to the island pocket.
bool IslandFailure(const std::string& reason) {
  return reason == kPocketLoopsUnusable || reason == kPocketIslandsUnbuilt ||
         reason == kPocketLinkOutside;
}

int PlanPocket(TPocketPass& pass, const IEdgeRoots& loops, const PocketRequest& request,
               PocketPlan& plan) {
  if (loops.Roots.Count == 0) {
    plan.Refusal = kPocketLoopsUnusable;
    return -1;
  }
  const IEdgeRoot& first = loops.Roots.Data[0];
  switch (request.Kind) {
    case 1:
      return PlanContourPocket(pass, first, PocketKind::Contour, request.Values, plan);
    case 2:
      return PlanIslandPocket(pass, loops, request.Values, plan, PocketKind::Zigzag);
    case 3:
      return PlanIslandPocket(pass, loops, request.Values, plan);
    default:
      return -1;
  }
}

void SetZMove(TPlot& plot, int index, int kind) {
  if (index < plot.Path.Lines.Count) {
    plot.Path.Lines.Data[index].ZMove = kind;
  }
}

// Move to the pocket's start and plunge there, or ramp down along the first cut from the level
// one step above the pass (the upper level that the depth loop defines for it).
void ApplyFirstMove(const PocketRequest& request, TPlot& plot) {
  if (request.FirstMove == 1) {
    SetZMove(plot, 0, 3);
  } else if (request.FirstMove == 2) {
    SetZMove(plot, 0, 4);
    SetZMove(plot, 1, 5);
    plot.UseUpperLevel = 1;
  }
}

void AppendReturn(const PocketPlan& plan, TPlot& plot) {
  MARRY<TRIMLINE>& blocks = plot.Path.Lines;
  const LPoint from = blocks.Data[blocks.Count - 1].End;
  const LPoint to = blocks.Data[0].End;
  MARRY<TRIMLINE> way;
  if (!RouteInArea(plan.Area, plan.Passes, from, to, way) || way.Count == 0) {
    return;
  }
  way.Data[0].Start = from;
  way.Data[way.Count - 1].End = to;
  // The lift at the end of the pocket comes after the way back.
  int32_t& lift = blocks.Data[blocks.Count - 1].ZMove;
  way.Data[way.Count - 1].ZMove = lift;
  lift = 0;
  for (int i = 0; i < way.Count; ++i) {
    CopyField(way.Data[i].Label, kReturnPocketTop);
    plot.AddTrimLine(way.Data[i]);
  }
}

void ApplyLastMove(const PocketRequest& request, const PocketPlan& plan, TPlot& plot) {
  MARRY<TRIMLINE>& blocks = plot.Path.Lines;
  if (blocks.Count == 0) {
    return;
  }
  if (request.LastMove == 1) {
    AppendReturn(plan, plot);
  } else if (request.LastMove == 2) {
    blocks.Data[blocks.Count - 1].ZMove = 1;
  }
}

}  // namespace

bool BuildPocketPath(TPocketPass& pass, const IEdgeRoots& loops, const PocketRequest& request,
                     TPlot& plot, std::string* reason) {
  PocketPlan plan;
  const bool planned = PlanPocket(pass, loops, request, plan) == 1;
  const bool built = planned && WritePocket(plan, request.Values, plot) == 1;
  if (reason != nullptr) {
    *reason = !planned         ? plan.Refusal
              : !built         ? kPocketLinkOutside
              : plan.Uncleared ? kPocketCountStopped
                               : "";
    if (!built && request.Kind == 2 && loops.Roots.Count > 1 && IslandFailure(*reason)) {
      *reason = kZigzagIslandsReason;
    }
  }
  if (!built) {
    return false;
  }
  ApplyFirstMove(request, plot);
  ApplyLastMove(request, plan, plot);
  return true;
}

void PocketMarks(const TPocketPass& pass, const TPlot& plot, MARRY<LPoint>& marks) {
  marks.Clear();
  const MARRY<IEdgeIndexPoint>& crossings = pass.Crossings.Records;
  for (int i = 0; i < crossings.Count; ++i) {
    marks.Add(crossings.Data[i].Point);
  }
  for (int i = 0; i < plot.Path.Lines.Count; ++i) {
    marks.Add(plot.Path.Lines.Data[i].Start);
  }
}
