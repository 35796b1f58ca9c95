// Trim-mode path building, point removal, the approaches and the block dialog. Not built yet:
// each of these does nothing.
#include "plotting_ui/plot_frame.h"

void TPlotFrame::SelectPoint(const LPoint&) {}

void TPlotFrame::SelectDrawingPoint(const char*) {}

void TPlotFrame::RemovePathPoint(const LPoint&) {}

void TPlotFrame::RemovePathPointByName(const char*) {}

void TPlotFrame::PreviewArcAproch(const LPoint&) {}

void TPlotFrame::PreviewLineAproch(const LPoint&) {}

void TPlotFrame::ShowTrimForm(TRIMLINE&) {}
