/*
 * Decides what pressing or releasing a mode button does to a plot. It chooses the mode to switch
 * to and whether to ask first, because data of the old mode would be lost. It also chooses which
 * button to show down again if the answer is no.
 */
#include "plotting/path_modes.h"

namespace {

bool IsAraMode(int mode) {
  return mode == PlotModeAra || mode == PlotModeAraR;
}

}  // namespace

bool HoldsPathData(const TPlot& plot) {
  return plot.Points.Count > 0 || plot.Path.Lines.Count > 0;
}

ModeSwitch PlanModeSwitch(ModeButton sender, bool nowDown, const TPlot& plot) {
  ModeSwitch plan;
  if (nowDown && sender == ModeButton::Ara) {
    // Switching to ara asks only when trim mode holds blocks.
    plan.Ask = plot.Mode == PlotModeTrim && plot.Path.Lines.Count > 0;
    plan.Mode = PlotModeAra;
    plan.TrimDownOnNo = true;
  } else if (nowDown) {
    plan.Ask = plot.Mode != PlotModeTrim && plot.Points.Count > 0;
    plan.Mode = PlotModeTrim;
    plan.AraDownOnNo = IsAraMode(plot.Mode);
  } else {
    // Releasing a button leads to geometry mode; it asks only when the plot holds points or
    // blocks.
    plan.Ask = plot.Mode != PlotModeGeometry && HoldsPathData(plot);
    plan.Mode = PlotModeGeometry;
    plan.TrimDownOnNo = plot.Mode == PlotModeTrim;
    plan.AraDownOnNo = IsAraMode(plot.Mode);
  }
  return plan;
}
