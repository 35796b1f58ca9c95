// Property checks on offset loops and pocket passes: closed, not crossing themselves, keeping
// their distance from the contour (measured against its lines and arcs as drawn). Shared by the
// tests of every generator that offsets contours.
#pragma once

#include <string>
#include <vector>

#include "path/trimline.h"
#include "tangrel/records.h"

// The elements of loops as the drawing's line and arc records, for distance measurements.
class ContourShapes {
 public:
  explicit ContourShapes(const std::vector<const TrimLines*>& loops);

  // Distance from p to the nearest element, arcs as arcs; elements farther than limit from p by
  // their bounds are not measured (the result is then at least limit).
  double DistanceTo(const LPoint& p, double limit = NoDistance) const;

 private:
  struct Shape {
    bool Arc = false;
    LINE Line;
    CIRCLE Circle;
    double Left = 0, Right = 0, Bottom = 0, Top = 0;
  };
  std::vector<Shape> Shapes;
};

// Points along an element: its start, per points between and its end (along the arc for arcs).
std::vector<LPoint> ElementSamples(const TRIMLINE& e, int per);

// Where an element does not start at the end of the one before (and, closed, the first at the
// end of the last) by more than 1 µm: a description of the first gap, empty when there is none.
std::string ChainGap(const TrimLines& path, bool closed);

// Crossings of the path with itself, as the contour library finds them.
int SelfCrossings(const TrimLines& path);

// The path without its rapid moves: what the cutter cuts along.
TrimLines FeedMoves(const TrimLines& path);

// Smallest distance from the samples of the path's elements (from element first on) to the
// contour.
double LeastDistance(const TrimLines& path, const ContourShapes& contour, int first = 0);

// Greatest distance from the samples of the path's elements to the contour: no more than the
// offset distance where the path is the contour's exact offset (round about convex corners).
double GreatestDistance(const TrimLines& path, const ContourShapes& contour);

// How many samples of the path's elements (from element first on) lie inside the loop and more
// than 1 nm from it.
int SamplesInside(const TrimLines& path, const TrimLines& loop, int first = 0);

// How many samples of the path's elements lie outside the loop and more than 1 nm from it.
int SamplesOutside(const TrimLines& path, const TrimLines& loop);
