// The stroke-text commands. Not built yet: each of these does nothing.
#include "plotting_ui/plot_frame.h"

void TPlotFrame::VectorTextBuildClick(QObject*) {}

void TPlotFrame::TextToStrokeText(const LPoint&) {}

void TPlotFrame::SetStrokeTextPosition(const LPoint&) {}

void TPlotFrame::PreviewStrokeText(MText&) {}

void TPlotFrame::CommitStrokeText() {}

void TPlotFrame::CancelStrokeText() {}
