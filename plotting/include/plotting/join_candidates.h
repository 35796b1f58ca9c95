// The elements of the drawing that can join two points of a path: the arcs of circles through
// both, the splines that run from one to the other, and always the straight line.
#pragma once

#include "document/document.h"
#include "path/trimline.h"
#include "plotting/arry.h"

// One candidate: the block that joins the two points along it, and for a spline (G6 forward,
// G7 backward) the index of that spline in the drawing.
struct JoinCandidate {
  TRIMLINE Block;
  int Spline = -1;
};

// Empties the list and fills it with the candidates from `from` to `to`, in this order: for
// every circle through both points (0.0001 apart at most, an arc along its span), an arc that
// runs between them gets its own direction first, then every such circle gives G2 and G3; every
// spline whose first and last control points are the two points (exactly); the straight line.
// True when a spline is among them.
bool ListJoinCandidates(const TCal& cal, const LPoint& from, const LPoint& to,
                        ARRY<JoinCandidate>& out);
