// The parts of a chain of moved elements that keep a distance from the chain they were moved
// from: what comes closer is cut out, as the clean-up of a closed offset does. Or, for the path of
// a pocket, the parts that lie inside its finishing rings moved by the distance.
#pragma once

#include <functional>
#include <vector>

#include "contours/loop_measures.h"
#include "loop_distance.h"
#include "path/trimline.h"

namespace pocketing {

// A piece of element Index of the moved chain.
struct ChainPiece {
  int Index = 0;
  TRIMLINE Element;
};

class ChainClearance {
 public:
  // Keeps what lies at least the distance from every element of the source, given by its shapes.
  ChainClearance(LoopShapes source, double distance);
  // Keeps what lies inside the area the rings bound (inside an odd number of them, or with outside
  // an even number) moved by the distance: into that area (inward: at least the distance inside
  // the rings) or out of it (inside the rings or within the distance of them).
  ChainClearance(const std::vector<TrimLines>& rings, double distance, bool inward, bool outside);

  // The parts of the moved chain of count elements that keep the distance, in chain order, each
  // handed to visit as it is found: startsRun where it does not start where the one before ends
  // (at the end of the element before), so that the pieces between two that start runs make one
  // run. elementAt gives the chain's elements in order, each asked for once and read only until the
  // next is asked for, so that a chain need not be made as a list of its own.
  void DistantRuns(int count, const std::function<const TRIMLINE&(int k)>& elementAt,
                   const std::function<void(const ChainPiece& piece, bool startsRun)>& visit) const;

  // Whether the straight move from a to b is kept whole.
  bool KeepsDistance(const LPoint& a, const LPoint& b) const;

 private:
  // Stretches [t0, t1] of the curve that are kept, in order, into kept (replaced).
  void DistantStretches(const Curve& c, std::vector<std::pair<double, double>>& kept) const;
  // Whether p, which does not lie at the distance from any element, is kept.
  // clear: a box whose cells in the grid of the source list no element (nullptr when none is
  // known), so that every element's bounds lie outside it.
  bool Keeps(const XY& p, const Box* clear) const;
  bool InsideRings(const XY& p, const Box* clear) const;

  double Distance;
  LoopDistance Near;
  // Rings: their point tests, and whether what is kept lies inside them moved in or out.
  std::vector<PreparedLoop> Rings;
  bool Inward = true;
  bool Outside = false;
  // The point InsideRings judged last by its point tests, or reached from one so judged without
  // coming near the rings, and its answer.
  mutable bool Judged = false;
  mutable XY LastJudged;
  mutable bool LastInside = false;
  // Lists DistantStretches fills for each curve, kept so that they take storage once.
  mutable std::vector<int> NearFound;
  mutable std::vector<double> CutsFound;
};

}  // namespace pocketing
