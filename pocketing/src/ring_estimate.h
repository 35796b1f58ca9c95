// A lower estimate of the elements a loop's roughing rings will hold, made from a few offsets of
// the loop instead of every ring.
#pragma once

#include "path/trimline.h"
#include "pocketing/roughing.h"

namespace pocketing {

// Whether the rings of loop (each step further to side, at most maximumCount of them) surely hold
// more elements than the budget has room for, so that the roughing can be refused before it is
// built. Ring k is the offset of the loop by k steps, and a ring holds no fewer elements than a
// deeper one but for the few a split adds: the rings between two sampled depths are counted at
// the deeper one's elements, and the sum must pass twice the room. Loops whose rings could not
// pass the room even at the loop's own count of elements are not sampled.
bool RingsSurelyOverBudget(const TrimLines& loop, double step, int side, int maximumCount,
                           const RoughBudget& budget);

}  // namespace pocketing
