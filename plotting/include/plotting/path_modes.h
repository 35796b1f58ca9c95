// The path modes of the path tab and what pressing or releasing a mode button does to them.
#pragma once

#include "path/plot.h"

// The two mode buttons: VextralMode (Trim) and AraButton (Ara).
enum class ModeButton { Trim, Ara };

// A path holds data when it has points or blocks.
bool HoldsPathData(const TPlot& plot);

struct ModeSwitch {
  // "Change mode Erase Data OK?" is asked first; Yes empties the path before the mode changes.
  bool Ask = false;
  // The mode entered (PlotModeGeometry, PlotModeTrim or PlotModeAra) without the question or
  // after Yes.
  int Mode = PlotModeGeometry;
  // The buttons after No; nothing else changes then.
  bool TrimDownOnNo = false;
  bool AraDownOnNo = false;
};

// What the click of a mode button does, given whether it is down after the click and the path.
ModeSwitch PlanModeSwitch(ModeButton sender, bool nowDown, const TPlot& plot);
