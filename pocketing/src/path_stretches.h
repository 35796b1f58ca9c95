// A run of cuts cut into the rings it closes and the open stretches between them.
#pragma once

#include <vector>

#include "curve_math.h"
#include "loop_shapes.h"
#include "path/trimline.h"

namespace pocketing {

// Points this close to an element lie on it.
inline constexpr double kOnTrack = 1e-6;

// The box with the margin added all round.
Box Widened(const Box& b, double margin);

// Elements first to last - 1 of the run: the run itself where they are all of it, else copies of
// them made in part (empty before).
const TrimLines& RunPart(const TrimLines& run, int first, int last, TrimLines& part);

// How c lies along track: 1 on it (its ends and middle, an arc on the same circle) running with
// it, -1 running against it, 0 not along it.
int Along(const Curve& c, const Curve& track);

// Whether track lies on the line or circle of c (c not a point).
bool SameCourse(const Curve& c, const Curve& track);

// Elements First to Last - 1 of a run; a ring ends where it begins and encloses an area.
struct PathStretch {
  int First = 0;
  int Last = 0;
  bool Ring = false;
  double Area = 0;  // of a ring, its signed area (LoopSignedArea)
};

// The run cut into stretches in order: a ring closes as soon as the run comes back to where one
// of its elements after the ring before began, each of its cuts (G 1 to 3) beginning where the
// one before ends, enclosing an area without running back along itself (a whole circle is a ring
// by itself); what lies between rings is open. With simpleRings a ring never crosses itself
// either, as the passes of a pocket never do. shapes: those of the run's elements (ShapesOf).
std::vector<PathStretch> SplitIntoStretches(const TrimLines& run, const ShapesPart& shapes,
                                            bool simpleRings);

}  // namespace pocketing
