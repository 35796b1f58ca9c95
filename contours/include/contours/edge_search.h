// The contour search under a click: tracing chains of joined lines and arcs through the clicked
// entity, orienting closed ones by the side clicked, and letting the user choose.
#pragma once

#include "contours/edge_records.h"
#include "document/document.h"

// What the search needs of the path tab.
class IEdgeSearchView {
 public:
  virtual ~IEdgeSearchView() = default;
  // Offers the candidates with the first one selected; returns the chosen position, or -1 when
  // the user cancels.
  virtual int SelectEdgeRoot(IEdgeRoots& candidates) = 0;
  // Redraws the whole tab.
  virtual void DrawAll() = 0;
};

// The path tab's members that the search reads and writes.
struct EdgeSearchState {
  TCal* Cal = nullptr;
  double PickTolerance = 2.0;
  int TraceDepth = 0;
  IEdgeRoot BuildRoot;
  int RootHeld = 0;
};

// Longest chain the tracer follows, in entities.
inline constexpr int kMaxChainEntities = 301;
// Work limits of one search: calls of the tracer and chains recorded per pass.
inline constexpr int kMaxTraceCalls = 200000;
inline constexpr int kMaxRecordedChains = 500;

// 0 nothing within tolerance, 1 a line, 2 a circle or arc; kind and index of the entity hit:
// the segment nearest to the point, else the nearest circle or arc (the first in array order of
// equally near ones); lines without the segment flag are skipped.
int FindEntityAtPoint(const TCal& cal, const LPoint& p, double tolerance, int& kind, int& index);

// Searches the contour through the entity under click, picked with the given tolerance (pick
// aperture over zoom). On success BuildRoot holds the contour and RootHeld is 1.
void FindEdgeRoot(EdgeSearchState& state, IEdgeSearchView& view, const LPoint& click,
                  double pickTolerance);
