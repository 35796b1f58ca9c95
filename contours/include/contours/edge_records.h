// Contour and loop records shared by the contour search, the loop functions, the path tab and the
// pocket builders.
#pragma once

#include "document/document.h"
#include "document/marry.h"
#include "path/trimline.h"
#include "tangrel/records.h"

// One drawing entity as a member of a contour.
struct IEdgeIndex {
  int Kind = 0;      // 1: the line array; any other value: the circle array
  int Index = 0;     // position in that array
  int Reversed = 0;  // 1: the contour runs from the entity's Pe to its Ps
};

// True when a and b name the same entity run in different directions.
bool IsReversedEntity(const IEdgeIndex& a, const IEdgeIndex& b);

// One contour: the entities in running order and the point at which each starts.
struct IEdgeRoot {
  int Empty = 1;
  uint8_t Closed = 0;
  MARRY<IEdgeIndex> Entities;
  MARRY<LPoint> Points;
  IEdgeIndex First;
  IEdgeIndex Last;

  // Empty again and open; First and Last keep their values.
  void Reset();
  // Appends the entity starting at point; the first entity after a reset becomes First.
  void Append(const LPoint& point, const IEdgeIndex& entity);
};

// A list of contours.
struct IEdgeRoots {
  int Found = 0;  // 1 once a closed contour was recorded
  MARRY<IEdgeRoot> Roots;
};

// One crossing between two loop elements.
struct IEdgeIndexPoint {
  int IndexA = -1;
  int IndexB = -1;
  LPoint Point;
};

void ElementCopy(IEdgeIndexPoint& dst, const IEdgeIndexPoint& src);

struct IEdgeIndexPoints {
  MARRY<IEdgeIndexPoint> Records;
};

// A group of loops.
struct TrimRoots {
  MARRY<TrimLines> Loops;

  // Replaces the loops by copies of src's loops; returns how many were copied.
  int Assign(const TrimRoots& src);
};

struct RootBlocks {
  MARRY<TrimRoots> Groups;
  MARRY<int> Numbers;
};

// Working context of the offset and pocket functions; Cal is borrowed.
struct TPocketPass {
  TCal* Cal = nullptr;
  IEdgeIndexPoints Crossings;
  TrimRoots Loops;
  RootBlocks Blocks;

  ~TPocketPass();
};
