// The construction tools: their buttons, their clicks and the list commands. Not built yet: each
// of these does nothing.
#include "plotting_ui/plot_frame.h"

void TPlotFrame::SelectBtnEnabler(QObject*) {}

void TPlotFrame::PointMakeSppClick(QObject*) {}

void TPlotFrame::PointMakeOnCircleClick(QObject*) {}

void TPlotFrame::PointMakeOnLineXClick(QObject*) {}

void TPlotFrame::PointMakeOnLineYClick(QObject*) {}

void TPlotFrame::ToolButton7Click(QObject*) {}

void TPlotFrame::ToolButton22Click(QObject*) {}

void TPlotFrame::TBLinePointClick(QObject*) {}

void TPlotFrame::MakePerpendicularLines(const LPoint&) {}

void TPlotFrame::MakeParallels(const LPoint&) {}

void TPlotFrame::MakeChamferLine(const LPoint&) {}

void TPlotFrame::MakePerpendicularPoints(const LPoint&) {}

void TPlotFrame::MakePointsAlongLine(const LPoint&) {}

void TPlotFrame::MakePickedCrossPoints(const LPoint&) {}

void TPlotFrame::MakeCrossPoints(const LPoint&) {}

void TPlotFrame::MakePointAtCursor(const LPoint&) {}

void TPlotFrame::BuildLineExtend(const LPoint&) {}

void TPlotFrame::MakeEndPoints(const LPoint&) {}

void TPlotFrame::MakeCentrePoints(const LPoint&) {}

void TPlotFrame::MakeAnglePoints(const LPoint&) {}

void TPlotFrame::MakeAxisLinePoints(const LPoint&) {}
