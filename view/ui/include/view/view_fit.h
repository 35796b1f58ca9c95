// Fitting a box of the drawing into a drawing panel.
#pragma once

#include "view/drow_panel.h"

// Sets the zoom and the origin so that the box minX..maxX, minY..maxY shows whole with its
// centre at the centre of the panel's drawing box, fitted by its width or its height,
// whichever fills the drawing box first; the scroll bars go back to 0. False, with the view
// unchanged, for a box without width or height or with numbers that are not finite.
bool FitViewToBox(TDrowPanel& panel, double minX, double minY, double maxX, double maxY);
