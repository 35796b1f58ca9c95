// Loop picking with the choice among candidates, the pocket and the trochoid commands.
#include <QToolButton>

#include "contours/edge_search.h"
#include "platform_ui/dialog_host.h"
#include "platform_ui/modal_result.h"
#include "plotting/loop_picking.h"
#include "plotting/pocket_command.h"
#include "plotting_ui/loop_select_form.h"
#include "plotting_ui/plot_frame.h"
#include "plotting_ui/pocket_pass_form.h"

namespace {

// Picked loops are at most this many: the pocket's outer contour and one island.
constexpr int kMaxPickedLoops = 2;

}  // namespace

void TPlotFrame::TBFindEdgeModeClick(QObject*) {
  EdgeSearch.RootHeld = 0;
  EdgeRoots.Roots.Clear();
  const bool picking = TBFindEdgeMode->isChecked();
  // A corner button left down while disabled would take every click and could not be released.
  if (!picking) {
    TB_NomChangeRoots->setChecked(false);
  }
  TB_NomChangeRoots->setEnabled(picking);
  TBPocketPassMake->setEnabled(picking);
  DrawAll(0);
}

void TPlotFrame::TB_NomChangeRootsClick(QObject*) {
  EdgeSearch.RootHeld = 0;
}

void TPlotFrame::AddEdgeRoot(const LPoint& point) {
  if (!IsBound() || EdgeRoots.Roots.Count >= kMaxPickedLoops) {
    return;
  }
  IEdgeRoot& found = EdgeSearch.BuildRoot;
  found.Reset();
  FindEdgeRoot(EdgeSearch, *this, point, PickTolerance);
  if (found.Entities.Count == 0 || IsHeldLoop(EdgeRoots, found)) {
    return;
  }
  EdgeRoots.Roots.Add(found);
  found.Reset();
  DrawAll(0);
}

void TPlotFrame::RestartEdgeRoot(const LPoint& point) {
  if (IsBound() && RestartHeldLoop(*NowCal, EdgeRoots, point, PickTolerance)) {
    DrawAll(0);
  }
}

int TPlotFrame::SelectEdgeRoot(IEdgeRoots& candidates) {
  if (LoopSelectForm == nullptr) {
    return -1;
  }
  LoopSelectForm->SetEdgeRoots(candidates);
  return ShowModal(*LoopSelectForm) == mrOk ? LoopSelectForm->ChosenIndex : -1;
}

void TPlotFrame::TBPocketPassMakeClick(QObject*) {
  if (!IsBound() || PocketPassForm == nullptr || EdgeRoots.Roots.Count == 0) {
    return;
  }
  const int tool = GetSelectedTool();
  if (tool < 0 || Work->Holes.Items.Data[tool].Drilling.Steps.Count == 0) {
    MessageDlg(QStringLiteral("工具が選択されていません"), mtError, {mbYes});
    return;
  }
  double diameter = Work->Holes.Items.Data[tool].Drilling.Steps.Data[0].Diameter;
  double allowance = 0.2;
  double shift = diameter * 0.5;
  double slowDown = 0.5;
  int divisions = 60;
  int counterClockwise = 1;
  int leftOffset = 1;
  int firstMove = 0;
  int lastMove = 0;
  int pathDirection = -1;
  TPocketPassForm& form = *PocketPassForm;
  form.Diameter = diameter;
  if (!PocketDialogReady) {
    form.SetValues(&diameter, &allowance, &shift, &counterClockwise, &leftOffset, &slowDown,
                   &divisions, &firstMove, &lastMove, &pathDirection);
  }
  if (ShowModal(form) != mrOk) {
    return;
  }
  PocketDialogReady = true;
  PocketRequest request;
  request.Kind = form.PocketKind;
  request.Values = {.Diameter = form.Diameter,
                    .Allowance = form.Allowance,
                    .Step = form.Shift,
                    .Turn = form.CounterClockwise,
                    .Side = form.LeftOffset,
                    .MaximumCount = form.Divisions,
                    .GainR = form.SlowDown,
                    .PathDirection = form.PathDirection};
  request.FirstMove = form.FirstMove;
  request.LastMove = form.LastMove;
  Pocket.Cal = NowCal;
  if (!BuildPocketPath(Pocket, EdgeRoots, request, *NowPlot)) {
    return;
  }
  PocketMarks(Pocket, *NowPlot, MarkPoints);
  PocketRoots.Assign(Pocket.Loops);
  NowPlot->Mode = PlotModeTrim;
  FillLists();
  DrawAll(0);
}

void TPlotFrame::TorokoidPassBuildClick(QObject*) {}
