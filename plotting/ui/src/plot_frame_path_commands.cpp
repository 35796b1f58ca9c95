// NC output, path files, emptying the path, the stock and offset paths and the manual Ara
// switch. Not built yet: each of these does nothing.
#include "plotting_ui/plot_frame.h"

void TPlotFrame::OpenPassExecuteClick(QObject*) {}

void TPlotFrame::SavePassExecuteClick(QObject*) {}

void TPlotFrame::PlotExecuteClick(QObject*) {}

void TPlotFrame::BufferClearExecuteClick(QObject*) {}

void TPlotFrame::PostExecuteClick(QObject*) {}

void TPlotFrame::StockClick(QObject*) {}

void TPlotFrame::LRClick(QObject*) {}

void TPlotFrame::MouseDrawClick(QObject*) {}
