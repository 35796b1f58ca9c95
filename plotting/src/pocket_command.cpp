#include "plotting/pocket_command.h"

#include "platform/fixed_field.h"
#include "pocketing/pass_linking.h"

namespace {

// A zigzag with islands refused for what its islands need points to the island pocket.
PocketRefusal ZigzagRefusal(const PocketRequest& request, const IEdgeRoots& loops,
                            PocketRefusal why) {
  const bool islandFailure = why == PocketRefusal::NotOuterAndIslands ||
                             why == PocketRefusal::IslandsUnbuilt ||
                             why == PocketRefusal::LinkLeavesPocket;
  return request.Kind == PocketKind::Zigzag && loops.Roots.Count > 1 && islandFailure
             ? PocketRefusal::ZigzagIslands
             : why;
}

void SetZMove(TPlot& plot, int index, int kind) {
  if (index < plot.Path.Lines.Count) {
    plot.Path.Lines.Data[index].ZMove = kind;
  }
}

// Move to the pocket's start and plunge there, or ramp down along the first cut from the level
// one step above the pass (the upper level that the depth loop defines for it).
void ApplyFirstMove(const PocketRequest& request, TPlot& plot) {
  if (request.FirstMove == PocketFirstMove::PlungeAtStart) {
    SetZMove(plot, 0, kDepthPlunge);
  } else if (request.FirstMove == PocketFirstMove::RampAlongFirstCut) {
    SetZMove(plot, 0, kDepthRamp);
    SetZMove(plot, 1, kDepthAlongElement);
    plot.UseUpperLevel = 1;
  }
}

// The way back to the end of block 0, where the pocket was entered: fed inside the pocket's area,
// the lift at the end of the pocket coming after it; where no way inside leads there, a rapid
// move after that lift, so that the program ends above the start as after the way fed back.
void AppendReturn(const PocketPlan& plan, TPlot& plot) {
  MARRY<TRIMLINE>& blocks = plot.Path.Lines;
  const LPoint from = blocks.Data[blocks.Count - 1].End;
  const LPoint to = blocks.Data[0].End;
  MARRY<TRIMLINE> way;
  if (RouteInArea(plan.Area, plan.Passes, from, to, way)) {
    if (way.Count == 0) {
      return;
    }
    int32_t& lift = blocks.Data[blocks.Count - 1].ZMove;
    way.Data[way.Count - 1].ZMove = lift;
    lift = kDepthNone;
  } else {
    TRIMLINE over;
    over.G = kRapidMotion;
    way.Add(over);
  }
  way.Data[0].Start = from;
  way.Data[way.Count - 1].End = to;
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
  if (request.LastMove == PocketLastMove::ReturnToStart) {
    AppendReturn(plan, plot);
  } else if (request.LastMove == PocketLastMove::Lift) {
    blocks.Data[blocks.Count - 1].ZMove = kDepthToggle;
  }
}

}  // namespace

PocketValues FirstPocketValues(double diameter) {
  return {.Diameter = diameter, .Allowance = 0.2, .Step = diameter * 0.5, .GainR = 0.5};
}

PocketRefusal BuildPocketPath(TPocketPass& pass, const IEdgeRoots& loops,
                              const PocketRequest& request, TPlot& plot) {
  if (!request.Kind) {
    return PocketRefusal::NoKind;
  }
  PocketPlan plan;
  PocketRefusal why = PlanPocket(pass, loops, *request.Kind, request.Values, plan);
  if (why == PocketRefusal::None) {
    why = WritePocket(plan, request.Values, plot);
  }
  if (why != PocketRefusal::None) {
    return ZigzagRefusal(request, loops, why);
  }
  ApplyFirstMove(request, plot);
  ApplyLastMove(request, plan, plot);
  return plan.Uncleared ? PocketRefusal::CountStopped : PocketRefusal::None;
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
