// Tool blocks of the hole program: tool change, the holes of every step with that tool, and the
// block end.
#pragma once

#include "hole_output.h"

// One block per open step in machining order; false when a generator stopped.
bool WriteToolBlocks(HoleOutput& out);

// Tool number of the next block after the given step (null: before the first block); -1 when
// no further block follows.
int NextToolNumber(HoleOutput& out, const StepIndex* current);
