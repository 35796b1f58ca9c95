// The previews of the construction tools. Not built yet: each of these does nothing.
#include "plotting_ui/plot_frame.h"

void TPlotFrame::PreviewLineSl(const LPoint&) {}

void TPlotFrame::PreviewLineSd(const LPoint&) {}

void TPlotFrame::PreviewChamfer(const LPoint&) {}

void TPlotFrame::PreviewPointSlp(const LPoint&) {}

void TPlotFrame::PreviewPointSpp(const LPoint&) {}

void TPlotFrame::PreviewPointLineSS(const LPoint&) {}

void TPlotFrame::PreviewPointLineCross(const LPoint&) {}

void TPlotFrame::PreviewPointOnLineXY(const LPoint&) {}

void TPlotFrame::PreviewSLpp(const LPoint&) {}

void TPlotFrame::PreviewCircleTools(const LPoint&) {}

void TPlotFrame::PreviewLineExtend(const LPoint&) {}
