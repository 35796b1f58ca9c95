// The area of a pocket that a cutter could reach but a program leaves standing. The region is cut
// into rows; in each row the reachable part (the points within the cutter radius of a place where
// the whole cutter fits) and the part the cutter sweeps along the program's moves are measured
// exactly as intervals, from the lines and arcs as drawn.
#pragma once

#include <vector>

#include "path/trimline.h"

// Uncut area allowed per corner of the walls (square millimetres): the rounding of a program's
// coordinates, never a corner the cutter could have cleared.
inline constexpr double kUncutPerCorner = 4e-6;

// Rows of the uncut area measure, a tenth of a millimetre apart.
inline constexpr double kRowPitch = 0.1;

// Where a cutter may stand: inside Outer and outside every island, and Clearance from every wall
// (0: the cutter radius; more or less stands for the walls moved in or out by the difference).
struct CutterRegion {
  const TrimLines* Outer = nullptr;
  std::vector<const TrimLines*> Islands;
  double Clearance = 0;
};

// An interval of x along one row.
struct RowSpan {
  double Low = 0;
  double High = 0;
};

// What a program leaves standing of the reachable area.
struct UncutArea {
  double Area = 0;     // square millimetres
  double WidestX = 0;  // the middle of the widest uncut interval of any row
  double WidestY = 0;
  double Widest = 0;  // and its length
};

// Which reachable points count: all of them, or those within the cutter's diameter (less the
// margin) of a wall, which the rings at the cutter radius from the walls sweep on their own
// whatever lies farther in.
enum class ReachKind { Everywhere, AlongWalls };

// The reachable part of a region for one cutter radius, row by row.
class ReachableArea {
 public:
  // Rows pitch apart over the region's bounds. A point counts as reachable when it lies within
  // radius less margin of a point of a row that is inside the region and keeps the region's
  // clearance from every wall, so that the rounding of a program's coordinates never counts as
  // uncut. Nothing
  // unreachable is counted; along walls that run along the rows up to a pitch may be missed.
  ReachableArea(const CutterRegion& region, double radius, double pitch,
                ReachKind kind = ReachKind::Everywhere, double margin = 1e-3);

  // The reachable area that no cutter position on the moves covers: the program's feed moves
  // (G 1 to 3) each sweep the disk of the radius along them; rapid moves (G 0) cut nothing.
  UncutArea UncutBy(const TrimLines& moves) const;

  // The whole reachable area.
  double Area() const;

 private:
  double Radius;
  double Pitch;
  double Bottom;
  std::vector<std::vector<RowSpan>> Reachable;  // per row, merged
};
