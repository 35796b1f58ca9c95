// Path elements as drawn for the test measures: segments, and arcs taken counter-clockwise.
#pragma once

#include "path/trimline.h"

struct PlanePoint {
  double x = 0;
  double y = 0;
};

// A drawn element: a segment, or a counter-clockwise arc from angle A0 through Sweep.
struct DrawnElement {
  bool Arc = false;
  PlanePoint A, B;  // segment ends; arc start and end
  PlanePoint C;
  double R = 0;
  double A0 = 0;
  double Sweep = 0;
};

// The element as drawn: an arc (G 2 or 3 with a radius) with its ends put on its circle, a whole
// circle where it starts at its end; any other element as its straight line.
DrawnElement DrawnElementOf(const TRIMLINE& e);
