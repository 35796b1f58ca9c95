// Trochoidal grooves: a row of full loops whose centres advance along a path by a fixed pitch.
#pragma once

#include <string>

#include "path/trimline.h"

// Most loops one groove may hold: far beyond any groove a machine cuts, and a bound on the
// memory a tiny pitch would otherwise take.
inline constexpr int kMaxTrochoidLoops = 200000;

// Replaces the elements of result (both flag bytes cleared) by the trochoid of the source's
// lines and arcs: a loop of radius r (G 3, whole circle) at every whole multiple of the pitch
// along each element that falls short of its end, and one at its end; an arc that ends where it
// starts runs a whole turn. Each loop is entered by a straight move from the last entry point,
// the first from the start of the source: pattern 0 enters a loop at its rear point, any other
// pattern at its right-hand point (both taken from the direction of travel at its centre).
// Loops of radius 0 are left out (the moves then run along the path). Elements of other G
// codes and elements without length give nothing. False, with result unchanged and the reason
// in *reason, when r is negative, the pitch is not positive, a value is not finite or the
// groove would take more than kMaxTrochoidLoops loops.
bool MakeTrochoidPlot(TrimLines& result, const TrimLines& source, double r, double pitch,
                      int pattern, std::string* reason = nullptr);
