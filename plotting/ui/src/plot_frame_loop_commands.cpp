// Loop picking with the choice among candidates, the pocket and the trochoid commands.
#include <QToolButton>
#include <string>

#include "contours/edge_root_to_trimlines.h"
#include "contours/edge_search.h"
#include "platform_ui/command_guard.h"
#include "platform_ui/dialog_host.h"
#include "platform_ui/failure_message.h"
#include "platform_ui/modal_result.h"
#include "platform_ui/status_bar.h"
#include "plotting/generated_paths.h"
#include "plotting/loop_picking.h"
#include "plotting/pocket_command.h"
#include "plotting_ui/loop_select_form.h"
#include "plotting_ui/plot_frame.h"
#include "plotting_ui/pocket_pass_form.h"
#include "plotting_ui/pocket_refusal_message.h"
#include "pocketing_ui/trokoid_form.h"

namespace {

// Picked loops are at most this many: the pocket's outer contour and one island.
constexpr int kMaxPickedLoops = 2;
// The status panel that says why a pick was not taken.
constexpr int kPickStatusPanel = 3;

}  // namespace

// Forgets every pick and clears the panel that says why a pick was refused.
void TPlotFrame::DropPicks() {
  Picks.Clear();
  StatusBar1->SetPanelText(kPickStatusPanel, QString());
}

// Redraws only when there were marks to erase, which saves a redraw on most commands.
void TPlotFrame::DropTooNearMarks() {
  if (Picks.TooNearMarks.Count > 0) {
    Picks.TooNearMarks.Clear();
    DrawAll(0);
  }
}

// Switching loop picking on or off drops the held loops, the partly built root and the marks. The
// corner and pocket buttons are usable only while picking.
void TPlotFrame::TBFindEdgeModeClick(QObject*) {
  Picks.EdgeSearch.RootHeld = 0;
  Picks.EdgeRoots.Roots.Clear();
  Picks.TooNearMarks.Clear();
  StatusBar1->SetPanelText(kPickStatusPanel, QString());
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
  Picks.EdgeSearch.RootHeld = 0;
}

// Holds at most two loops; a third pick is refused on the pick status panel. The search builds its
// candidate in BuildRoot. An empty candidate, or a loop already held, is ignored. Otherwise the
// candidate is added and BuildRoot is emptied again for the next search.
void TPlotFrame::AddEdgeRoot(const LPoint& point) {
  if (!IsBound()) {
    return;
  }
  DropTooNearMarks();
  if (Picks.EdgeRoots.Roots.Count >= kMaxPickedLoops) {
    StatusBar1->SetPanelText(kPickStatusPanel, QStringLiteral("枠は二つ選択済み"));
    return;
  }
  IEdgeRoot& found = Picks.EdgeSearch.BuildRoot;
  found.Reset();
  FindEdgeRoot(Picks.EdgeSearch, *this, point, PickTolerance);
  if (found.Entities.Count == 0 || IsHeldLoop(Picks.EdgeRoots, found)) {
    return;
  }
  Picks.EdgeRoots.Roots.Add(found);
  found.Reset();
  DrawAll(0);
}

// Redraws only when a held loop was restarted at the point; the marks go because they belonged to
// the old start.
void TPlotFrame::RestartEdgeRoot(const LPoint& point) {
  if (IsBound() && RestartHeldLoop(*NowCal, Picks.EdgeRoots, point, PickTolerance)) {
    Picks.TooNearMarks.Clear();
    DrawAll(0);
  }
}

// Returns the chosen candidate's index, or -1 when there is no form or the dialog is not closed
// with OK.
int TPlotFrame::SelectEdgeRoot(IEdgeRoots& candidates) {
  if (LoopSelectForm == nullptr) {
    return -1;
  }
  LoopSelectForm->SetEdgeRoots(candidates);
  return ShowModal(*LoopSelectForm) == mrOk ? LoopSelectForm->ChosenIndex : -1;
}

void TPlotFrame::TBPocketPassMakeClick(QObject*) {
  if (!IsBound() || PocketPassForm == nullptr || Picks.EdgeRoots.Roots.Count == 0) {
    return;
  }
  // ChosenMachining returns only a machining with at least one step, so reading the first step's
  // diameter below is covered.
  const DRILLING* machining = ChosenMachining();
  if (machining == nullptr) {
    return;
  }
  const double diameter = machining->Steps.Data[0].Diameter;
  PocketValues values = FirstPocketValues(diameter);
  PocketFirstMove firstMove = PocketFirstMove::AsBuilt;
  PocketLastMove lastMove = PocketLastMove::AsBuilt;
  TPocketPassForm& form = *PocketPassForm;
  form.Request.Values.Diameter = diameter;
  // The defaults are put into the form only until the first OK; after that the form keeps what was
  // entered, while the diameter always follows the chosen tool.
  if (!PocketDialogReady) {
    form.SetValues(&values, &firstMove, &lastMove);
  }
  if (ShowModal(form) != mrOk) {
    return;
  }
  PocketDialogReady = true;
  const PocketRequest request = form.Request;
  // The builder works on the current drawing, so the pocket is pointed at it before each build.
  Pocket.Cal = NowCal;
  // A refusal, or a built pocket that the maximum count left uncleared, is told; cuts that would
  // come too near are marked.
  RunCommand([&] {
    DropTooNearMarks();
    PocketGuardNotes notes;
    const PocketRefusal why = BuildPocketPath(Pocket, Picks.EdgeRoots, request, *NowPlot, &notes);
    // A built pocket, even a refused one, keeps its guard notes for the offset command, leaves its
    // marks, keeps its loops and switches the path to trim mode.
    if (PocketBuilt(why)) {
      BuiltPocket = notes.Built;
      PocketMarks(Pocket, *NowPlot, Picks.MarkPoints);
      Picks.PocketRoots.Assign(Pocket.Loops);
      NowPlot->Mode = PlotModeTrim;
      FillLists();
      DrawAll(0);
    }
    if (GuardRefused(why)) {
      ShowCutsTooNear(notes.TooNear, why);
    } else if (why != PocketRefusal::None) {
      ShowPocketRefusal(why);
    }
  });
}

// Runs along the first picked loop, or along the stock path when no loop is picked; with neither
// there is nothing to follow.
void TPlotFrame::TorokoidPassBuildClick(QObject*) {
  if (!IsBound() || TrokoidForm == nullptr) {
    return;
  }
  const bool alongLoop = Picks.EdgeRoots.Roots.Count > 0;
  if (!alongLoop && StockPlot->Path.Lines.Count == 0) {
    return;
  }
  const DRILLING* machining = ChosenMachining();
  if (machining == nullptr) {
    return;
  }
  // These values only prefill the trochoid form; the build uses what the form returns.
  double grooveWidth = 20.0;
  double diameter = machining->Steps.Data[0].Diameter;
  double pitch = 0.2;
  int pattern = 1;
  TTrokoidForm& form = *TrokoidForm;
  form.SetValues(&grooveWidth, &diameter, &pitch, &pattern);
  if (ShowModal(form) != mrOk) {
    return;
  }
  // The offset radius is half the space the cutter leaves in the groove: a width of 20 and a
  // cutter of 10 give 5. A cutter wider than the groove gives a negative radius and nothing is
  // built; equal widths give 0, which still goes on.
  const double r = (form.GrooveWidth - form.CutterDiameter) * 0.5;
  if (r < 0) {
    return;
  }
  RunCommand([&] {
    DropTooNearMarks();
    TrimLines source;
    if (alongLoop) {
      // Only the first held loop is turned into trim lines.
      if (!EdgeRootToTrimLines(*NowCal, source, Picks.EdgeRoots.Roots.Data[0], 1)) {
        return;
      }
    } else {
      source.Lines.Assign(StockPlot->Path.Lines);
    }
    std::string reason;
    if (!BuildTrochoidPath(*NowPlot, source, r, form.Pitch, static_cast<int>(form.Pattern),
                           &reason)) {
      ShowFailureMessage(reason);
      return;
    }
    FillLists();
    DrawAll(0);
  });
}
