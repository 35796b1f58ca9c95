// The loop-list operations between the contour offset and the pocket drivers: splitting loops
// that cross themselves, offsetting every live loop of a list, and the loops two crossing loops
// form inside the second. A loop whose offset failed is marked dead (TrimLines::Failed) and
// skipped by every later offset.
#pragma once

#include "contours/edge_records.h"
#include "document/marry.h"
#include "path/trimline.h"

// Sub-loops shorter than this are dropped.
inline constexpr double kShortestSubLoop = 1.0;

// Splits loop where it crosses itself and appends to dest (not emptied) the sub-loops at least
// kShortestSubLoop long that run the way the whole loop runs. Returns -1 when the loop does not
// cross itself (nothing appended), else the number of sub-loops the split produced, kept or not
// (0 also when the split could not be completed).
int SplitSelfCrossingLoop(MARRY<TrimLines>& dest, const TrimLines& loop);

// Empties dest and fills it, in order, with the offsets of the live loops of source by distance
// to side (labels name + number), each offset cut into the simple loops that keep the distance
// (OffsetLoopRegions). A source loop whose offset leaves nothing, or, with mustShrink set, grows
// longer than the loop, is marked dead and contributes nothing.
void OffsetLoopList(MARRY<TrimLines>& dest, MARRY<TrimLines>& source, int mustShrink,
                    double distance, int side, const char* name);

// Replaces dest by source with every self-crossing loop replaced by its kept sub-loops; returns
// how many loops were split.
int SplitLoopList(MARRY<TrimLines>& dest, const MARRY<TrimLines>& source);

// Results of InnerCrossingLoops besides a count of crossings.
inline constexpr int kCrossingLoopEmpty = -1;    // either loop is empty
inline constexpr int kCrossingAreaUnbuilt = -2;  // the area between the loops could not be built

// Records the crossings of loop a with loop b in pass.Crossings and, where the loops meet,
// appends to dest (not emptied) the loops of the area inside b and outside a (whichever way a
// runs), each at least kShortestSubLoop long and running the way b runs. Returns kCrossingLoopEmpty
// when either loop is empty, kCrossingAreaUnbuilt (nothing appended) when that area could not be
// built, as where a lies inside b touching it at single points only and no loop runs round the
// area, else the number of crossings.
int InnerCrossingLoops(TPocketPass& pass, MARRY<TrimLines>& dest, const TrimLines& a,
                       const TrimLines& b);
