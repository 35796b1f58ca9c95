// The figures the path tab draws for path blocks, for the Ara band between two path points and
// for the fill of a picked loop.
#pragma once

#include <vector>

#include "contours/edge_records.h"
#include "document/document.h"
#include "path/trimline.h"

// How a block is drawn: a segment From..To, the counter-clockwise arc From..To about Centre, a
// whole circle about Centre, or nothing.
struct BlockShape {
  enum Kind { None, Segment, Arc, Circle };
  Kind Type = None;
  LPoint From;
  LPoint To;
  LPoint Centre;
  double R = 0;
};

// G0, G1 and G40 to G42 are segments from start to end; G3 runs counter-clockwise from start to
// end and G2 is drawn as the counter-clockwise arc from end to start; an arc block that ends
// where it starts is its whole circle. Other codes (6, 7) are not drawn.
BlockShape ShapeOfBlock(const TRIMLINE& block);

// The band an Ara tool of radius r sweeps from a to b: the segment and its two parallels at +r
// and -r.
struct AraBand {
  LINE Middle;
  LINE Left;
  LINE Right;
};
AraBand AraBandOf(const LPoint& a, const LPoint& b, double r);

// The points at which the fill of a loop is tried, in order: the midpoint of its first two
// corners moved by 2 / zoom up, down, right and left; a loop of one corner (a whole circle) is
// filled from the circle's centre. Empty when the loop has no corner.
std::vector<LPoint> FillProbes(const IEdgeRoot& root, const TCal& cal, double zoom);
