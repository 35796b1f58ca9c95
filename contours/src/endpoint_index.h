// End points of the drawing's segments and arcs, sorted by x, to find the entities that meet a
// point.
#pragma once

#include <vector>

#include "contours/edge_records.h"
#include "document/document.h"

class EndpointIndex {
 public:
  // Indexes the lines with the segment flag and the circles with the arc flag.
  explicit EndpointIndex(const TCal& cal);

  // The entities with an end point coinciding with p: lines before arcs, each in array order;
  // Reversed is left 0.
  void EntitiesAt(const LPoint& p, std::vector<IEdgeIndex>& out) const;

 private:
  struct End {
    double x;
    LPoint point;
    int kind;
    int index;
  };
  std::vector<End> Ends;
};
