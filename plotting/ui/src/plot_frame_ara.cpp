// The Ara modes: the tool circle following the cursor, the points of a manual Ara path and the
// AraR corner fillets. Not built yet: each of these does nothing.
#include "plotting_ui/plot_frame.h"

void TPlotFrame::AraMove(const LPoint&) {}

void TPlotFrame::AddAraPoint(const LPoint&) {}

void TPlotFrame::GainRClick(QObject*) {}

void TPlotFrame::AraRoundBuild(double) {}
