// Areas of two loops that meet: what lies inside one and outside the other, and what two
// islands cover together.
#pragma once

#include "document/marry.h"
#include "path/trimline.h"

namespace pocketing {

// Appends the loops around the area inside outer and outside hole, running the way outer runs.
void LoopDifference(const TrimLines& outer, const TrimLines& hole, MARRY<TrimLines>& out);

// Appends the outline of the area that two holes cover together, running the way they run.
void LoopUnion(const TrimLines& a, const TrimLines& b, MARRY<TrimLines>& out);

// Whether loop a, which does not meet loop b, lies inside it.
bool LoopInside(const TrimLines& a, const TrimLines& b);

}  // namespace pocketing
