// The parts of a chain of moved elements that keep a distance from the chain they were moved
// from: what comes closer is cut out, as the clean-up of a closed offset does.
#pragma once

#include <vector>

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
  // Measures against the elements of source.
  ChainClearance(const TrimLines& source, double distance);

  // The parts of moved that keep the distance, as runs in chain order; within a run each piece
  // starts where the one before ends.
  std::vector<std::vector<ChainPiece>> DistantRuns(const TrimLines& moved) const;

  // Whether the straight move from a to b keeps the distance.
  bool KeepsDistance(const LPoint& a, const LPoint& b) const;

 private:
  // Stretches [t0, t1] of the curve that keep the distance, in order.
  std::vector<std::pair<double, double>> DistantStretches(const Curve& c) const;

  double Distance;
  LoopDistance Near;
};

}  // namespace pocketing
