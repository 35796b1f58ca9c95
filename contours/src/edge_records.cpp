// Contour and loop records.
#include "contours/edge_records.h"

#include "document/record_copy.h"

bool IsReversedEntity(const IEdgeIndex& a, const IEdgeIndex& b) {
  // Same entity held with the opposite run direction.
  return a.Kind == b.Kind && a.Index == b.Index && a.Reversed != b.Reversed;
}

void IEdgeRoot::Reset() {
  Empty = 1;
  Closed = 0;
  Entities.Clear();
  Points.Clear();
}

void IEdgeRoot::Append(const LPoint& point, const IEdgeIndex& entity) {
  Points.Add(point);
  Entities.Add(entity);
  // First is set only by the first append after construction or Reset, while Last follows every
  // append. Points and Entities grow together, so corner i belongs to entity i.
  if (Empty == 1) {
    First = entity;
    Empty = 0;
  }
  Last = entity;
}

void ElementCopy(IEdgeIndexPoint& dst, const IEdgeIndexPoint& src) {
  AssignPoint(dst.Point, src.Point);
  dst.IndexA = src.IndexA;
  dst.IndexB = src.IndexB;
}

int TrimRoots::Assign(const TrimRoots& src) {
  // Self-assignment returns early, since clearing Loops first would empty the source.
  if (&src == this) {
    return Loops.Count;
  }
  Loops.Clear();
  for (int i = 0; i < src.Loops.Count; ++i) {
    Loops.Add(src.Loops.Data[i]);
    // Now ends at the index of the last copied loop.
    Loops.Now = i;
  }
  return Loops.Count;
}

TPocketPass::~TPocketPass() {
  Blocks.Groups.Clear();
  Blocks.Numbers.Clear();
  Loops.Loops.Clear();
  Crossings.Records.Clear();
}
