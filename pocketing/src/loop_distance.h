// Nearness to the elements of loops, looked up through a grid of cells so that a test touches
// only the elements near the point.
#pragma once

#include <vector>

#include "curve_math.h"
#include "path/trimline.h"

namespace pocketing {

class LoopDistance {
 public:
  // Tests will ask about distances up to reach.
  LoopDistance(const std::vector<const TrimLines*>& loops, double reach);

  // Whether some element lies closer to p than limit (limit at most reach).
  bool Within(const XY& p, double limit) const;

  // The elements whose cells the box meets (each once): those that may lie within reach of it.
  std::vector<const Curve*> Near(const Box& b) const;
  // The same as indices, counting the elements of the loops one after another.
  std::vector<int> NearIndices(const Box& b) const;
  // Element i so counted.
  const Curve& Element(int i) const { return Curves[i]; }

 private:
  // The columns and rows of the cells a box covers.
  struct CellRange {
    int C0, C1, R0, R1;
  };
  CellRange CellsOf(const Box& b) const;
  // Calls visit with the elements listed in the cells the box meets (an element may come more than
  // once) until it returns true; returns whether it did.
  template <typename Visit>
  bool VisitNear(const Box& b, Visit visit) const;

  std::vector<Curve> Curves;
  Box Bounds;
  double Cell = 1;
  int Columns = 1;
  int Rows = 1;
  std::vector<std::vector<int>> Cells;
};

}  // namespace pocketing
