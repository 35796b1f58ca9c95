// The contour search under a click.
#include "contours/edge_search.h"

#include "contours/edge_root_ops.h"
#include "contours/edge_root_queries.h"
#include "document/nearest_pick.h"
#include "edge_tracer.h"
#include "root_entities.h"
#include "tangrel/tangrel.h"

namespace {

// Chains traced from one end of the clicked entity.
IEdgeRoots TracePass(EdgeSearchState& state, EdgeTracer& tracer, const LPoint& start,
                     const IEdgeIndex& clicked, const LPoint& end) {
  IEdgeRoots found;
  IEdgeRoot chain;
  // Each pass starts with the clicked entity alone, anchored at start, and traces on from end.
  chain.Append(start, clicked);
  // Depth restarts at 0 for each pass.
  state.TraceDepth = 0;
  tracer.Trace(found, chain, clicked, end);
  return found;
}

// The backward chain run forward, without its first entity (the clicked one).
bool ReversedTail(const TCal& cal, const IEdgeRoot& backward, IEdgeRoot& out) {
  const int n = backward.Entities.Count;
  // Walks the backward chain from its far end down to index 1, flipping each entity so it runs
  // toward the clicked one.
  for (int j = n - 1; j >= 1; --j) {
    IEdgeIndex entity = backward.Entities.Data[j];
    LPoint start;
    // In the backward chain entity j is followed by corner j+1, which is where it starts once
    // reversed; the last entity has no following corner, so its run end is read from the drawing,
    // and a failure there drops this join.
    if (j + 1 < n) {
      start = backward.Points.Data[j + 1];
    } else if (!EntityRunEnd(cal, entity, start)) {
      return false;
    }
    entity.Reversed = entity.Reversed == 0 ? 1 : 0;
    out.Append(start, entity);
  }
  return true;
}

// Open candidates: each backward chain reversed and put before each forward chain, so that the
// clicked entity appears once, running forward.
void JoinOpenChains(const TCal& cal, const IEdgeRoots& forward, const IEdgeRoots& backward,
                    const IEdgeRoot& clickedOnly, IEdgeRoots& out) {
  // With no forward chains the clicked entity alone is the head; with no backward chains each head
  // stands alone, so every head yields at least one candidate.
  const int nb = forward.Roots.Count > 0 ? forward.Roots.Count : 1;
  for (int b = 0; b < nb; ++b) {
    const IEdgeRoot& head = forward.Roots.Count > 0 ? forward.Roots.Data[b] : clickedOnly;
    const int nc = backward.Roots.Count > 0 ? backward.Roots.Count : 1;
    // Stops adding once kMaxRecordedChains candidates are held.
    for (int c = 0; c < nc && out.Roots.Count < kMaxRecordedChains; ++c) {
      IEdgeRoot joined;
      if (backward.Roots.Count > 0 && !ReversedTail(cal, backward.Roots.Data[c], joined)) {
        continue;
      }
      AppendEdgeRoot(joined, head);
      // Closure comes from the head chain.
      joined.Closed = head.Closed;
      out.Roots.Add(joined);
    }
  }
}

// Closed candidates, turned so that a click inside gives a counter-clockwise contour.
void OrientClosedChains(const TCal& cal, const IEdgeRoots& forward, const LPoint& click,
                        IEdgeRoots& out) {
  for (int i = 0; i < forward.Roots.Count; ++i) {
    const IEdgeRoot& chain = forward.Roots.Data[i];
    if (chain.Closed != 1) {
      continue;
    }
    const int direction = EdgeRootDirection(chain, cal);
    const int side = PointInEdgeRoot(chain, click, cal);
    IEdgeRoot candidate = chain;
    // Reverses when the click is inside a clockwise contour, or not inside a contour that is not
    // clockwise. A click inside thus gives a counter-clockwise contour, a click on or outside a
    // clockwise one.
    if ((side == 0 && direction == 0) || (side != 0 && direction != 0)) {
      ReverseEdgeRoot(chain, candidate);
    }
    out.Roots.Add(candidate);
  }
}

void TakeCandidate(EdgeSearchState& state, IEdgeSearchView& view, IEdgeRoots& candidates) {
  // RootHeld becomes 0 when there is no candidate, and BuildRoot is left as it was.
  state.RootHeld = candidates.Roots.Count;
  if (candidates.Roots.Count == 1) {
    state.BuildRoot = candidates.Roots.Data[0];
    view.DrawAll();
    return;
  }
  if (candidates.Roots.Count > 1) {
    // Held only once the user picks a valid position; a cancel leaves RootHeld at 0.
    state.RootHeld = 0;
    const int chosen = view.SelectEdgeRoot(candidates);
    if (chosen >= 0 && chosen < candidates.Roots.Count) {
      state.BuildRoot = candidates.Roots.Data[chosen];
      state.RootHeld = 1;
    }
  }
}

}  // namespace

int FindEntityAtPoint(const TCal& cal, const LPoint& p, double tolerance, int& kind, int& index) {
  // Only lines with the segment flag take part; circles are searched only when no line lies within
  // tolerance.
  const int line = NearestOf(cal.Lines.Count, [&](int i) {
    const MLine& l = cal.Lines.Data[i];
    return l.Segment != 0 ? LinePickDistance(l, p, tolerance) : std::nullopt;
  });
  if (line >= 0) {
    kind = 1;
    index = line;
    return 1;
  }
  const int circle = NearestOf(cal.Circles.Count, [&](int i) {
    return CirclePickDistance(cal.Circles.Data[i], p, tolerance);
  });
  if (circle >= 0) {
    kind = 2;
    index = circle;
    return 2;
  }
  return 0;
}

void FindEdgeRoot(EdgeSearchState& state, IEdgeSearchView& view, const LPoint& click,
                  double pickTolerance) {
  // The tolerance is stored even when no drawing is attached.
  state.PickTolerance = pickTolerance;
  if (state.Cal == nullptr) {
    return;
  }
  const TCal& cal = *state.Cal;
  int kind = 0;
  int index = 0;
  if (FindEntityAtPoint(cal, click, pickTolerance, kind, index) == 0) {
    return;
  }
  const IEdgeIndex clicked{kind, index, 0};
  const MCircle* circle = EntityCircle(cal, clicked);
  // A whole circle is a contour on its own: one entity, closed, starting at the point R to the
  // right of the centre, with nothing traced.
  if (circle != nullptr && circle->Arc == 0) {
    LPoint start = circle->Org;
    start.x += circle->R;
    state.BuildRoot.Reset();
    state.BuildRoot.Append(start, clicked);
    state.BuildRoot.Closed = 1;
    state.RootHeld = 1;
    return;
  }
  LPoint s;
  LPoint e;
  EntityEnds(cal, clicked, s, e);
  // Both ends pass through ZeroSnap before tracing starts from them.
  for (LPoint* end : {&s, &e}) {
    end->x = ZeroSnap(end->x);
    end->y = ZeroSnap(end->y);
    end->z = ZeroSnap(end->z);
  }

  EdgeTracer tracer(cal, state.TraceDepth);
  const IEdgeRoots forward = TracePass(state, tracer, s, clicked, e);
  IEdgeRoots candidates;
  // When the forward pass reports nothing Found, a second pass runs from the other end with the
  // clicked entity reversed, and the two sets of chains are joined into open candidates; otherwise
  // the forward chains that are closed are oriented by the click.
  if (forward.Found == 0) {
    const IEdgeIndex backwardClicked{kind, index, 1};
    const IEdgeRoots backward = TracePass(state, tracer, e, backwardClicked, s);
    // Nothing is joined when neither pass traced a chain, so no candidate is offered.
    if (forward.Roots.Count > 0 || backward.Roots.Count > 0) {
      IEdgeRoot clickedOnly;
      clickedOnly.Append(s, clicked);
      JoinOpenChains(cal, forward, backward, clickedOnly, candidates);
    }
  } else {
    OrientClosedChains(cal, forward, click, candidates);
  }
  TakeCandidate(state, view, candidates);
}
