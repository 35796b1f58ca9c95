// The lines of one tool step's holes inside a tool block.
#pragma once

#include "hole_output.h"

// One line per hole, or a keyword generator's block when macrodecode is set. previous is the
// step written before in the same block, null for the block's first. False when a generator
// stopped (the reason is in out.Error).
bool WriteExplicitHoles(HoleOutput& out, StepIndex at, const TTOOLAT* previous);

// The cycle line, modal when the previous step had the same template, and the call of the
// machining's sub-program.
void WriteCannedCycleHoles(HoleOutput& out, StepIndex at, const TTOOLAT* previous);
