#include "plotting/generated_paths.h"

#include "path/depth_actions.h"
#include "pocketing/offset_plot.h"
#include "pocketing/trochoid.h"

void BuildOffsetPath(const TPlot& stock, TPlot& offset, bool left, double distance, bool shift,
                     bool xPlus, bool yPlus) {
  // Made aside and taken over whole, so that running out of memory leaves offset as it was.
  TPlot made;
  MakeOffsetPlot(stock, made, left, distance, shift, xPlus, yPlus);
  if (!HasDepthActions(stock.Path.Lines)) {
    EnterAndLeaveWork(made.Path.Lines, stock.StarPoint);
  }
  offset.Clear();
  offset.UseUpperLevel = made.UseUpperLevel;
  offset.Path.Lines.Swap(made.Path.Lines);
  // A chain of elements: its NC program writes them (a path in another mode writes its points).
  offset.Mode = PlotModeTrim;
}

bool BuildTrochoidPath(TPlot& plot, const TrimLines& source, double r, double pitch, int pattern,
                       std::string* reason) {
  TrimLines groove;
  if (!MakeTrochoidPlot(groove, source, r, pitch, pattern, reason)) {
    return false;
  }
  EnterAndLeaveWork(groove.Lines, plot.StarPoint);
  // Taken over without a copy, which could run out of memory with the old path gone.
  plot.Path.Lines.Swap(groove.Lines);
  plot.Path.Mark = groove.Mark;
  plot.Path.Failed = groove.Failed;
  plot.Mode = PlotModeTrim;
  return true;
}
