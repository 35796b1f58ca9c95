// Walks along loops.
#include "loop_walk.h"

#include <algorithm>

namespace pocketing {

namespace {

// Adds the part of e from t0 to t1 only when that part is longer than the point tolerance, so a
// walk that starts at an element's end or stops at its start adds nothing for that element.
void AddPiece(std::vector<TRIMLINE>& pieces, const TRIMLINE& e, double t0, double t1) {
  const Curve c = CurveOf(e);
  if ((t1 - t0) * c.Length > kPointTolerance) {
    pieces.push_back(ElementPiece(e, c, t0, t1));
  }
}

// Forward from a to b.
std::vector<TRIMLINE> ForwardWalk(const TrimLines& loop, const LoopPlace& a, const LoopPlace& b) {
  const int n = loop.Lines.Count;
  std::vector<TRIMLINE> pieces;
  // When b lies on a's element but behind a, this shortcut is skipped and the walk goes the whole
  // way round: a's element from a on, every other element, then the same element up to b.
  if (a.Element == b.Element && b.T >= a.T) {
    AddPiece(pieces, loop.Lines.Data[a.Element], a.T, b.T);
    return pieces;
  }
  AddPiece(pieces, loop.Lines.Data[a.Element], a.T, 1);
  // Wraps past the last element: with 4 elements, a on element 2 and b on element 1, the pieces
  // are the rest of 2, then 3 and 0 whole, then the start of 1.
  for (int i = (a.Element + 1) % n; i != b.Element; i = (i + 1) % n) {
    pieces.push_back(loop.Lines.Data[i]);
  }
  AddPiece(pieces, loop.Lines.Data[b.Element], 0, b.T);
  return pieces;
}

}  // namespace

// The first element always sets the best, since the distance starts below 0; on equal distances
// the earlier element stays. A loop without elements returns the default place.
LoopPlace NearestPlace(const TrimLines& loop, const XY& p) {
  LoopPlace best;
  double bestDistance = -1;
  for (int i = 0; i < loop.Lines.Count; ++i) {
    const Curve c = CurveOf(loop.Lines.Data[i]);
    const double t = NearestPosition(c, p);
    const XY q = PointAt(c, t);
    const double d = Distance(p, q);
    if (bestDistance < 0 || d < bestDistance) {
      bestDistance = d;
      best = {i, t, q};
    }
  }
  return best;
}

std::vector<TRIMLINE> LoopWalk(const TrimLines& loop, const LoopPlace& a, const LoopPlace& b,
                               bool forward) {
  if (forward) {
    return ForwardWalk(loop, a, b);
  }
  // Walks forward from b to a, then reverses both the order of the pieces and each piece, so they
  // run from a to b against the loop.
  std::vector<TRIMLINE> pieces = ForwardWalk(loop, b, a);
  std::reverse(pieces.begin(), pieces.end());
  for (TRIMLINE& e : pieces) {
    e = Reversed(e);
  }
  return pieces;
}

LoopRound::LoopRound(const TrimLines& loop, const LoopPlace& at) : Loop(loop), From(at.Element) {
  const int n = loop.Lines.Count;
  // A whole circle is not cut: its start and end are both moved to the place's point, making one
  // element that goes once round.
  if (n == 1) {
    First = loop.Lines.Data[0];
    First.Start = ToPoint(at.Point);
    First.End = First.Start;
    HasFirst = true;
    Total = 1;
    return;
  }
  const TRIMLINE& e = loop.Lines.Data[at.Element];
  const Curve c = CurveOf(e);
  HasFirst = (1 - at.T) * c.Length > kPointTolerance;
  if (HasFirst) {
    First = ElementPiece(e, c, at.T, 1);
  }
  HasLast = at.T * c.Length > kPointTolerance;
  if (HasLast) {
    Last = ElementPiece(e, c, 0, at.T);
  }
  // For 3 elements cut inside one of them: 1 + 2 + 1 = 4. Cut at T = 0: there is no last piece, so
  // 1 + 2 = 3.
  Total = (HasFirst ? 1 : 0) + n - 1 + (HasLast ? 1 : 0);
}

const TRIMLINE& LoopRound::operator[](int k) const {
  if (HasFirst && k == 0) {
    return First;
  }
  const int n = Loop.Lines.Count;
  const int middle = k - (HasFirst ? 1 : 0);
  // middle counts the elements after the cut one, wrapping past the last; once all n - 1 of them
  // are read, the rest is the piece up to the place.
  if (middle < n - 1) {
    return Loop.Lines.Data[(From + 1 + middle) % n];
  }
  return Last;
}

double PiecesLength(const std::vector<TRIMLINE>& pieces) {
  double sum = 0;
  for (const TRIMLINE& e : pieces) {
    sum += CurveOf(e).Length;
  }
  return sum;
}

}  // namespace pocketing
