// The offset of a closed contour whose shapes are known, handing on the shapes of what it keeps:
// each roughing ring is offset from the shapes made when it was.
#pragma once

#include "document/marry.h"
#include "loop_shapes.h"
#include "path/trimline.h"

// OffsetLoopRegions of loop, shapes being its shapes; kept, when given, receives the shapes of
// the loop appended when exactly one is.
int OffsetShapedLoop(const TrimLines& loop, const pocketing::LoopShapes& shapes,
                     MARRY<TrimLines>& out, const char* name, int side, double distance,
                     pocketing::LoopShapes* kept);
