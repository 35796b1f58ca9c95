// Depth actions made to agree with where a path must run in the work.
#pragma once

#include <vector>

#include "document/marry.h"
#include "path/trimline.h"

// Gives blocks the depth actions under which each block runs with the tool in the work exactly
// where inWork (one flag for each block) says, and the tool ends in the work after the last one
// where endInWork says, as the program's depth walk takes it (DepthWalk). Each block keeps the
// action it carries where that leaves the tool where the next block needs it; elsewhere the action
// becomes the approach/retract toggle, or none where the tool stands right already (a plunge, a
// ramp or a move up that would take the tool the wrong way is dropped), and a block that must run
// in the air loses a descent along itself. A block that descends along itself and must be
// followed by one in the air is halved, the retract following its second half; inWork grows with
// it. A first block that must run in the work cannot be made to: the tool starts in the air.
void FitDepthActions(MARRY<TRIMLINE>& blocks, std::vector<bool>& inWork, bool endInWork);

// FitDepthActions where every block but the rapid moves runs in the work and the tool ends in the
// air: the cuts in the work, the rapid moves above it and the tool up at the end.
void FitDepthActionsToMotions(MARRY<TRIMLINE>& blocks);
