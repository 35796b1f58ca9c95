// The offset of a closed contour whose shapes, area and length are known, handing on those of
// what it keeps: each roughing ring is offset from what was learnt of it when it was made.
#pragma once

#include "document/marry.h"
#include "loop_shapes.h"
#include "path/trimline.h"

// OffsetLoopRegions of loop, known being what is known of it (its length is not read); next,
// when given, receives what is known of the loop appended when exactly one is.
int OffsetKnownLoop(const TrimLines& loop, const pocketing::KnownLoop& known, MARRY<TrimLines>& out,
                    const char* name, int side, double distance, pocketing::KnownLoop* next);

// OffsetLoopAndHoles of loop, known being what is known of it (its length is not read).
int OffsetKnownLoopAndHoles(const TrimLines& loop, const pocketing::KnownLoop& known,
                            MARRY<TrimLines>& out, int side, double distance);
