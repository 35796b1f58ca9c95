// Depth-first tracing of the chains of joined segments and arcs from a point.
#pragma once

#include <vector>

#include "contours/edge_records.h"
#include "document/document.h"
#include "endpoint_index.h"

class EdgeTracer {
 public:
  // depth is the search's nesting counter, raised on entry and lowered by the caller.
  EdgeTracer(const TCal& cal, int& depth);

  // Extends chain (which ends at p and last took entity from) by every entity meeting p and
  // records the chains that end into found. Returns the number of entities followed, -1 when a
  // closing or self-meeting chain was recorded, 0 when nothing was followed, the depth limit was
  // reached or the work limit stopped the search. The chain comes back as it was passed.
  int Trace(IEdgeRoots& found, IEdgeRoot& chain, const IEdgeIndex& from, const LPoint& p);

  // Whether the work limit cut the search short.
  bool Stopped() const { return CutShort; }

 private:
  void Record(IEdgeRoots& found, const IEdgeRoot& chain);

  const TCal& Cal;
  int& Depth;
  EndpointIndex Index;
  int Calls = 0;
  bool CutShort = false;
};
