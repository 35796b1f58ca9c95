// What the labels of a pocket's path tell of its elements: the finishing rings, which bound the
// area its cutter may reach, and the links between its passes.
#pragma once

#include <vector>

#include "path/trimline.h"

namespace pocketing {

// The closed runs of the path's elements labelled as the finishing pass (its name and a number),
// each a ring that ends where it begins, in path order; runs that do not close are left out.
std::vector<TrimLines> FinishingRings(const TrimLines& path);

// Whether the element is of the finishing pass (labelled with its name and a number).
bool IsFinishing(const TRIMLINE& e);

// Whether the element is of the last pass, or a corner of it rounded by GainR.
bool IsLastPass(const TRIMLINE& e);

// Whether the element is a link between two rows of a zigzag (its name, the row's number, "link"
// and a number), or a corner of one rounded by GainR.
bool IsRowLink(const TRIMLINE& e);

// Whether the element is a link into a pass, or a corner of one rounded by GainR.
bool IsPassLink(const TRIMLINE& e);

}  // namespace pocketing
