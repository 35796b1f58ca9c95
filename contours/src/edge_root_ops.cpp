// Membership, joining, comparison and restart of contours.
#include "contours/edge_root_ops.h"

namespace {

bool SameEntity(const IEdgeIndex& a, const IEdgeIndex& b) {
  return a.Kind == b.Kind && a.Index == b.Index && a.Reversed == b.Reversed;
}

bool SameInOrder(const IEdgeRoot& a, const IEdgeRoot& b) {
  for (int j = 0; j < a.Entities.Count; ++j) {
    // Reads b by a's count; callers first check through Comparable that both counts agree.
    if (!SameEntity(a.Entities.Data[j], b.Entities.Data[j])) {
      return false;
    }
  }
  return true;
}

bool Comparable(const IEdgeRoot& a, const IEdgeRoot& b) {
  return a.Closed == b.Closed && a.Entities.Count == b.Entities.Count;
}

}  // namespace

bool EdgeRootHasEntity(const IEdgeRoot& root, int kind, int index) {
  for (int i = 0; i < root.Entities.Count; ++i) {
    // Direction is not compared, so an entity held either way counts.
    if (root.Entities.Data[i].Kind == kind && root.Entities.Data[i].Index == index) {
      return true;
    }
  }
  return false;
}

bool EdgeRootHasPoint(const IEdgeRoot& root, const LPoint& p) {
  for (int i = 0; i < root.Points.Count; ++i) {
    if (SamePoint(root.Points.Data[i], p)) {
      return true;
    }
  }
  return false;
}

void AppendEdgeRoot(IEdgeRoot& a, const IEdgeRoot& b) {
  // Copies only paired corner and entity entries, stopping at the shorter list.
  const int n = b.Entities.Count < b.Points.Count ? b.Entities.Count : b.Points.Count;
  for (int i = 0; i < n; ++i) {
    a.Append(b.Points.Data[i], b.Entities.Data[i]);
  }
}

bool SameEdgeRoot(const IEdgeRoot& a, const IEdgeRoot& b) {
  if (!Comparable(a, b)) {
    return false;
  }
  if (a.Closed == 0) {
    return SameInOrder(a, b);
  }
  const int count = a.Entities.Count;
  // Finds the position in b holding a's first entity, then compares rotated: a = [X,Y,Z] and b =
  // [Y,Z,X] match from n = 2. A mismatch there ends the search, so only the first such position is
  // tried.
  for (int n = 0; n < count; ++n) {
    if (!SameEntity(b.Entities.Data[n], a.Entities.Data[0])) {
      continue;
    }
    for (int j = 0; j < count; ++j) {
      if (!SameEntity(a.Entities.Data[j], b.Entities.Data[(n + j) % count])) {
        return false;
      }
    }
    return true;
  }
  return false;
}

bool SameEdgeRootReversed(const IEdgeRoot& a, const IEdgeRoot& b) {
  if (!Comparable(a, b)) {
    return false;
  }
  if (a.Closed == 0) {
    return SameInOrder(a, b);
  }
  const int count = a.Entities.Count;
  // Finds b's entry that reverses a's first entity, then walks b backwards while a goes forwards,
  // wrapping from 0 to count - 1; n doubles as the walking index, so a mismatch ends the search.
  for (int n = 0; n < count; ++n) {
    if (!IsReversedEntity(a.Entities.Data[0], b.Entities.Data[n])) {
      continue;
    }
    for (int j = 0; j < count; ++j) {
      if (!IsReversedEntity(a.Entities.Data[j], b.Entities.Data[n])) {
        return false;
      }
      n = n == 0 ? count - 1 : n - 1;
    }
    return true;
  }
  return false;
}

int RestartEdgeRootAt(IEdgeRoot& root, const LPoint& p) {
  if (root.Closed == 0) {
    return 0;
  }
  // Example: with three corners and p at corner 1, the restarted order is corners and entities 1,
  // 2, 0.
  const int n = root.Entities.Count < root.Points.Count ? root.Entities.Count : root.Points.Count;
  int k = 0;
  while (k < n && !SamePoint(root.Points.Data[k], p)) {
    ++k;
  }
  if (k == n) {
    return 0;
  }
  IEdgeRoot restarted;
  for (int i = 0; i < n; ++i) {
    restarted.Append(root.Points.Data[(k + i) % n], root.Entities.Data[(k + i) % n]);
  }
  // The fresh record starts open, so closure is set again before it replaces root.
  restarted.Closed = 1;
  root = restarted;
  return 1;
}
