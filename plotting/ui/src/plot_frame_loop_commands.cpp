// Loop picking with the choice among candidates, the pocket and the trochoid commands. Not built
// yet: each of these does nothing, and the search's choice chooses none.
#include "plotting_ui/plot_frame.h"

void TPlotFrame::TBFindEdgeModeClick(QObject*) {}

void TPlotFrame::TB_NomChangeRootsClick(QObject*) {}

void TPlotFrame::AddEdgeRoot(const LPoint&) {}

void TPlotFrame::RestartEdgeRoot(const LPoint&) {}

int TPlotFrame::SelectEdgeRoot(IEdgeRoots&) {
  return -1;
}

void TPlotFrame::TBPocketPassMakeClick(QObject*) {}

void TPlotFrame::TorokoidPassBuildClick(QObject*) {}
