// Exact distances between path elements, lines and arcs, for the checks of paths that must keep a
// distance from other paths: measured from the ends, from the points where an arc comes nearest
// the other element, and 0 where the two meet.
#pragma once

#include "drawn_elements.h"
#include "path/trimline.h"

// Least distance between two elements, 0 where they meet: an arc (G 2 or 3 with a radius) as an
// arc, a whole circle where it starts at its end, any other element as its straight line.
double ElementGap(const TRIMLINE& a, const TRIMLINE& b);

// Least distance from a point to a drawn element.
double PointGap(const PlanePoint& p, const DrawnElement& s);

// The bounds of an element, arcs by the points of their circle they run through.
struct ElementBounds {
  double Left = 0;
  double Right = 0;
  double Bottom = 0;
  double Top = 0;
};
ElementBounds BoundsOfElement(const TRIMLINE& e);
