// Areas of two loops that meet: what lies inside one and outside the other, and what two
// islands cover together.
#pragma once

#include "document/marry.h"
#include "path/trimline.h"

namespace pocketing {

// Appends the loops around the area inside outer and outside hole, running the way outer runs.
// Runs that the two loops share bound the area where their insides lie on opposite sides. False,
// with out unchanged, when the loops found leave some of hole inside them or cover less than
// outer less hole: the area could not be built.
bool LoopDifference(const TrimLines& outer, const TrimLines& hole, MARRY<TrimLines>& out);

// Appends the outline of the area that two holes cover together, running the way they run. Runs
// that the two loops share bound the outline where their insides lie on the same side. False,
// with out unchanged, when the outline found leaves some of a or b outside: it could not be
// built.
bool LoopUnion(const TrimLines& a, const TrimLines& b, MARRY<TrimLines>& out);

// Whether loop a, which does not meet loop b, lies inside it.
bool LoopInside(const TrimLines& a, const TrimLines& b);

}  // namespace pocketing
