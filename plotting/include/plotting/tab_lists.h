// The contents of the path tab's lists and tool choice, and which start-point tools apply.
#pragma once

#include <string>
#include <vector>

#include "document/document.h"
#include "holes/hole_records.h"
#include "path/plot.h"
#include "tangrel/record_codes.h"

// One row of the object list: the name (CP932) of the document point or circle it shows.
struct ObjectRow {
  std::string Name;
  int Kind = kPointCode;  // kPointCode or kCircleCode
  int Index = 0;
  bool Checked = false;
};

struct PathTabLists {
  std::vector<ObjectRow> Objects;        // olist: the points, then the circles when listed
  std::vector<std::string> PathPoints;   // blist: the path's points
  std::vector<std::string> BlockLabels;  // tlist: the path's blocks
};

// The rows of the three lists. In the geometry mode the object rows named like a path point are
// checked.
PathTabLists BuildPathTabLists(const TCal& cal, const TPlot& plot, bool circles);

// Indices of the machinings the tool choice offers: those whose first tool step's code is exactly
// "MILL", in order.
std::vector<int> MillingMachinings(const WORK& work);

// The tools that start from the path's only point (the start-point change, the move of the
// origin to it, the perpendicular tools) apply while the path holds exactly one point; the
// point-along-a-line tool only while that point lies on a line of the drawing.
struct StartTools {
  bool Enabled = false;
  bool AlongLine = false;
};
StartTools StartToolsState(const TCal& cal, const TPlot& plot);
