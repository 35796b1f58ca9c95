// Building the Trim-mode path from picked points: the labels and marks of a block, and what is
// appended to the path and to the tab's lists.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "document/entities.h"
#include "path/plot.h"

// The base of a block's label: "Start," and the new point's name for the path's first block
// (previous null), else the previous point's name, "," and the new point's name.
std::string BaseLabel(const LPoint* previous, const LPoint& point);

// What a pick asks of its block besides the joining element: a rapid move (Alt or the rapid
// button), a Z move (Shift or the Z button; the held function key F2 or F3 chooses kind 2 or 3,
// any other kind 1), the compensation mark (Ctrl or the compensation button).
struct BlockMarks {
  bool Rapid = false;
  bool ZMove = false;
  bool Compensation = false;
  int HeldKey = 0;
};

// Applies the marks to the block and writes its label (cut to its field): "G" and the code
// (0 for a rapid move), the base, then "+ZM" and "+Of" as asked.
void MarkBlock(TRIMLINE& block, std::string_view base, const BlockMarks& marks);

// Puts "Aprc+" before the block's label.
void MarkApproachBlock(TRIMLINE& block);

// What the tab's lists gain from a change of the path, in order: labels of appended blocks, and
// names of appended points (listed, and checked in the object list when it holds them).
struct PathListAdditions {
  std::vector<std::string> Labels;
  std::vector<std::string> Points;
};

// Appends a copy of the block to the path.
void AppendBlock(TPlot& plot, const TRIMLINE& block, PathListAdditions& lists);
// Appends a copy of the point (coordinates zero-snapped) to the path's points.
void AppendPathPoint(TPlot& plot, const LPoint& point, PathListAdditions& lists);
// Appends the segment of an approach and its count - 1 further blocks (out2, then out1), each
// followed by its end point.
void AppendApproachBlocks(TPlot& plot, const TRIMLINE& segment, const TRIMLINE& out2,
                          const TRIMLINE& out1, int count, PathListAdditions& lists);

// Follows the spline from the block's start point (forwards when that is its first control
// point, else backwards): one G1 block per step of its generated points, rebuilt at the pitch
// (kinds 0 to 6), or one block per arc or line piece (kinds 7 to 9); each block's end point,
// named after the spline ("<spline>P<i>"), joins the path's points, except the last piece's when
// followed forwards. The last block carries the block's Z-move kind and compensation flag. False,
// with nothing appended, for a pitch that is not a positive number or a curve that gives no
// block.
bool FollowPoints(TPlot& plot, const TRIMLINE& block, MSpline& spline, double pitch,
                  PathListAdditions& lists);

// Index of the first path point of that name; -1 when none.
int FindPathPointNamed(const TPlot& plot, std::string_view name);
