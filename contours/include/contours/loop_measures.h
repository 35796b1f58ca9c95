// Measures and point tests on loops of path elements.
#pragma once

#include <memory>
#include <vector>

#include "path/trimline.h"
#include "tangrel/records.h"

// Length of the arc from Ps to Pe about Org with radius R: counter-clockwise for G code 3,
// clockwise for 2, the plain angle difference otherwise; the whole circle when the angles agree.
double ArcLength(const CIRCLE& circle, int g);

// Total length of the elements (G codes above 1 as arcs); a loop of one element is the whole
// circle of its radius.
double TrimLinesLength(const TrimLines& loop);

// Distance from p to the element's chord, or to its nearer end when the foot lies beyond them.
bool DistanceToElement(const TRIMLINE& element, const LPoint& p, double& distance);

// Index of the element nearest to p (lowest index on a tie); false for an empty loop.
bool NearestElement(const TrimLines& loop, int& index, const LPoint& p);

// 1 inside, 0 outside, 2 on the loop, -1 for an empty loop; either sense of loop, arcs as arcs.
// A loop of one element is the whole circle of its radius (never 2).
int PointInLoop(const LPoint& p, const TrimLines& loop);

class PiecesPointTest;

// A loop made ready for many point tests: its pieces and their geometry records are made once.
class PreparedLoop {
 public:
  explicit PreparedLoop(const TrimLines& loop);
  ~PreparedLoop();
  PreparedLoop(PreparedLoop&&) noexcept;
  PreparedLoop& operator=(PreparedLoop&&) noexcept;

  // PointInLoop(p, loop) of the loop it was made from.
  int Where(const LPoint& p) const;
  // Whether Where answers 1 (inside) for any point with finite coordinates; if so, the box
  // outside which it answers 1 for none.
  bool InsideBounds(double& left, double& right, double& bottom, double& top) const;

 private:
  int Count = 0;
  LPoint Center;  // a loop of one element: its circle
  double R = 0;
  std::unique_ptr<const PiecesPointTest> Pieces;
};

// Each of the loops made ready for point tests.
std::vector<PreparedLoop> PreparedLoops(const MARRY<TrimLines>& loops);

// The point 1/x of the way from the end towards the start (straight elements, G 0 and 1), or
// along the arc by angle from its counter-clockwise start; out is returned.
LPoint& PointAtFraction(LPoint& out, const TRIMLINE& element, double x);

// PointInLoop of the start, then the end, then the midpoint; the first answer that is not
// inside or on, else the midpoint's.
int ElementInLoop(const TRIMLINE& element, const TrimLines& loop);

// Whether some element of a lies outside b.
bool HasElementOutside(const TrimLines& a, const TrimLines& b);

// Area enclosed by the loop with the arcs' segments counted: positive when it runs
// counter-clockwise.
double LoopSignedArea(const TrimLines& loop);

// 0 counter-clockwise, 1 clockwise (by the signed area with arcs counted), -1 when the last
// element does not end where the first starts or the loop is empty.
int LoopDirection(const TrimLines& loop);
