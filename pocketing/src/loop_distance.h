// Nearness to the elements of loops, looked up through a grid of cells so that a test touches
// only the elements near the point. The cells are sized to the elements, not to the distances
// asked about: a few elements a cell however long the loops are.
#pragma once

#include <functional>
#include <vector>

#include "curve_math.h"
#include "grid_cells.h"
#include "loop_shapes.h"
#include "path/trimline.h"

namespace pocketing {

// Pointers to the loops, in order, as LoopDistance takes them.
std::vector<const TrimLines*> LoopPointers(const std::vector<TrimLines>& loops);

class LoopDistance {
 public:
  // Tests will ask about distances up to reach.
  LoopDistance(const std::vector<const TrimLines*>& loops, double reach);
  // The same for loops whose shapes are known (those of their elements one after another).
  LoopDistance(LoopShapes loops, double reach);

  // Whether some element lies closer to p than limit (limit at most reach).
  bool Within(const XY& p, double limit) const;
  // Whether some element lies closer than limit to one of the count points: one search for points
  // that lie close together.
  bool WithinAny(const XY* points, int count, double limit) const;

  // The elements whose cells the box meets (each once): those that may lie within reach of it.
  std::vector<const Curve*> Near(const Box& b) const;
  // Whether Near finds some element for the box: whether its cells list any.
  bool Lists(const Box& b) const;
  // The same as indices, counting the elements of the loops one after another.
  std::vector<int> NearIndices(const Box& b) const;
  // The same into found, which they replace: a search repeated with one list takes no new storage.
  void NearIndices(const Box& b, std::vector<int>& found) const;
  // The elements whose own bounds come within margin of the box, as indices, each once, in no set
  // order, into found, which they replace: all that may lie within margin of it.
  void MeetingIndices(const Box& b, double margin, std::vector<int>& found) const;
  // Whether there is one of those elements.
  bool MeetsAny(const Box& b, double margin) const;
  // Whether the cells searched for them list only elements first to last - 1: then no other
  // element's bounds come within margin of the box.
  bool ListsOnly(const Box& b, double margin, int first, int last) const;
  // Whether test holds for one of those elements (each judged once, in no set order).
  bool AnyMeeting(const Box& b, double margin, const std::function<bool(const Curve&)>& test) const;
  // The shapes of elements first to last - 1 so counted.
  LoopShapes ShapesBetween(int first, int last) const;
  // Element i so counted, and its bounds.
  const Curve& Element(int i) const { return Curves[i]; }
  const Box& ElementBounds(int i) const { return CurveBounds[i]; }

 private:
  // The columns and rows of the cells a box covers.
  struct CellRange {
    int C0, C1, R0, R1;
  };
  CellRange CellsOf(const Box& b) const;
  // Calls visit with the elements listed in the cells of row r from column c0 to c1 (an element
  // may come more than once) until it returns true; returns whether it did.
  template <typename Visit>
  bool VisitRow(int r, int c0, int c1, Visit visit) const;
  // The same for the cells the box meets.
  template <typename Visit>
  bool VisitNear(const Box& b, Visit visit) const;
  // Calls visit with each element whose bounds come within margin of the box, once, until it
  // returns true; returns whether it did.
  template <typename Visit>
  bool VisitMeeting(const Box& b, double margin, Visit visit) const;
  // How many listings of elements the cells of the range hold, an element listed in several of
  // them counted in each.
  size_t Listings(const CellRange& range) const;
  // The same for the cells that lie within limit of the box (rounding allowed for).
  template <typename Visit>
  bool VisitWithin(const Box& b, double limit, Visit visit) const;

  std::vector<Curve> Curves;
  std::vector<Box> CurveBounds;
  std::vector<CellRange> CurveCells;  // the cells each element is listed in
  std::vector<double> Off;            // how far the ends of each element stray from its circle
  Box Bounds;
  double Cell = 1;
  int Columns = 1;
  int Rows = 1;
  // Rounding of a cell's bounds: far below a cell, far above the rounding of coordinates.
  double Slack = 0;
  // The elements of cell k (row by row) are CellItems[CellStart[k]] up to CellItems[CellStart[k
  // + 1]]: those of neighbouring cells in a row lie one after another.
  std::vector<size_t> CellStart;
  std::vector<int> CellItems;
  // So that an element listed in several cells is judged once in a search.
  mutable MetOnce Seen;
};

}  // namespace pocketing
