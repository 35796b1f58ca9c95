// Bounding boxes of the consecutive runs of a long point list, so that a search for the points
// near a place can pass over the runs that lie far from it (internal).
#pragma once

#include <vector>

#include "curve_points.h"
#include "tangrel/records.h"

class PointBlocks {
 public:
  // Points per run; run k holds the points kSize * k to kSize * (k + 1) - 1.
  static constexpr int kSize = 64;

  explicit PointBlocks(const CurvePoints& points);

  // Whether every point of the run starting at index `first` (a multiple of kSize) lies so far
  // from both p and q that its zero-snapped _pplength to either is not below `reach`.
  bool FarFrom(int first, const LPoint& p, const LPoint& q, double reach) const;

 private:
  struct Box {
    double MinX;
    double MinY;
    double MaxX;
    double MaxY;
  };
  std::vector<Box> Boxes;
};
