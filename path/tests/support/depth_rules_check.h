// The depth rules checked on a path's program in every form of depth passes.
#pragma once

#include <string>

#include "path/plot.h"

// Writes the plot's program into file in every form of depth passes (DepthPassForms) with every
// entry kind (zmove 0 to 3, retract kind zmove % 3) and walks it: "" when each keeps the depth
// rules of its form and the plot's first tool step, else the first fault with the form named.
// The plot's Post is left null.
std::string DepthFaultsInEveryForm(TPlot& plot, const std::string& file);
