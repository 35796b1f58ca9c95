#include "plotting/pocket_command.h"

#include <vector>

#include "platform/fixed_field.h"
#include "pocketing/depth_fit.h"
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

// The first and last moves never take an approach or a retract away: every cut runs in the work,
// every rapid move in the air, the tool up at the end (a first cut that descends along itself and
// is followed by a lift is halved, the lift's retract after its second half).
void KeepCutsInWork(TPlot& plot) {
  FitDepthActionsToMotions(plot.Path.Lines);
}

}  // namespace

PocketValues FirstPocketValues(double diameter) {
  return {.Diameter = diameter, .Allowance = 0.2, .Step = diameter * 0.5, .GainR = 0.5};
}

PocketRefusal BuildPocketPath(TPocketPass& pass, const IEdgeRoots& loops,
                              const PocketRequest& request, TPlot& plot, PocketGuardNotes* notes) {
  if (!request.Kind) {
    return PocketRefusal::NoKind;
  }
  PocketPlan plan;
  PocketRefusal why = PlanPocket(pass, loops, *request.Kind, request.Values, plan);
  if (why == PocketRefusal::None) {
    why = BuildPlannedPocketPath(plan, request, plot, notes);
  }
  return ZigzagRefusal(request, loops, why);
}

PocketRefusal BuildPlannedPocketPath(const PocketPlan& plan, const PocketRequest& request,
                                     TPlot& plot, PocketGuardNotes* notes) {
  TPlot made;
  made.StarPoint = plot.StarPoint;
  made.UseUpperLevel = plot.UseUpperLevel;
  made.Path.Mark = plot.Path.Mark;
  if (const PocketRefusal why = WritePocket(plan, request.Values, made);
      why != PocketRefusal::None) {
    return why;
  }
  ApplyFirstMove(request, made);
  ApplyLastMove(request, plan, made);
  KeepCutsInWork(made);
  const double radius = request.Values.Diameter * 0.5;
  // The fingerprint the notes keep is made in the guard's pass over the path.
  FingerprintMaker fingerprint(made.Path.Lines);
  const std::vector<NearCut> near =
      ClearanceGuard(plan.Region, radius).TooNear(made.Path, [&](size_t b) {
        fingerprint.AddBlock(b);
      });
  if (!near.empty()) {
    if (notes != nullptr) {
      NearCutMarks(near, notes->TooNear);
    }
    return GuardRefusal(near);
  }
  if (notes != nullptr) {
    notes->Built = {{plan.Region, radius, request.Values.Side}, fingerprint.Made()};
  }
  // Taken over without a copy, which could run out of memory with the old path gone.
  plot.Path.Lines.Swap(made.Path.Lines);
  plot.Path.Mark = made.Path.Mark;
  plot.Path.Failed = made.Path.Failed;
  plot.UseUpperLevel = made.UseUpperLevel;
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
