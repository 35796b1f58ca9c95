// Pieces through point triples: ArcOrChord and the CirLine kind that joins its own points.
#include <cmath>
#include <numbers>
#include <vector>

#include "curves/arc_line_fit.h"
#include "document/element_tests.h"
#include "document/record_copy.h"
#include "tangrel/tangrel.h"

void ArcOrChord(CIRCLE& piece, const LPoint& P1, const LPoint& P2, const LPoint& P3,
                double tolerance) {
  CIRCLE circle;
  bool arc = false;
  if (!SamePointXY(P1, P3)) {
    LINE chord;
    LineFromPoints(&chord, P1, P3, 1);
    arc = !(_pllength(&P2, &chord) < tolerance) && _ppp(&circle, &P1, &P2, &P3);
  }
  AssignPoint(piece.Ps, P1);
  AssignPoint(piece.Pe, P2);
  piece.Arc = 1;
  piece.EndsSet = 1;
  if (!arc) {
    piece.R = 0;
    return;
  }
  AssignPoint(piece.Org, circle.Org);
  piece.cx = ZeroSnap(circle.cx);
  piece.cy = ZeroSnap(circle.cy);
  // A clockwise turn P1 -> P2 -> P3 runs the arc clockwise.
  const double turn = (P2.x - P1.x) * (P3.y - P1.y) - (P2.y - P1.y) * (P3.x - P1.x);
  piece.R = ZeroSnap(turn < 0 ? -circle.R : circle.R);
}

int MiddleIndex(int a, int b) {
  return a + (b - a) / 2;
}

LPoint ChordMidpoint(const LPoint& P, const LPoint& Q) {
  return LPoint((P.x + Q.x) / 2, (P.y + Q.y) / 2);
}

// Halfway in angle along the arc in its own sense; a piece whose ends meet is a whole turn.
LPoint ArcMidpoint(const CIRCLE& piece) {
  const double r = std::fabs(piece.R);
  const double start = std::atan2(piece.Ps.y - piece.cy, piece.Ps.x - piece.cx);
  const double end = std::atan2(piece.Pe.y - piece.cy, piece.Pe.x - piece.cx);
  const double sense = piece.R < 0 ? -1 : 1;
  double sweep = std::fmod(sense * (end - start), 2 * std::numbers::pi);
  if (sweep <= 0) {
    sweep += 2 * std::numbers::pi;
  }
  const double middle = start + sense * sweep / 2;
  return LPoint(piece.cx + r * std::cos(middle), piece.cy + r * std::sin(middle));
}

bool CirLine::MakePoints(double pitch) {
  Pitch = pitch;
  CopyInputToOutput();
  Prepare();
  return true;
}

bool JoinPoints(const MARRY<LPoint>& points, double lineTolerance, MARRY<CIRCLE>& pieces) {
  pieces.Clear();
  std::vector<const LPoint*> distinct;
  for (int i = 0; i < points.Count; ++i) {
    if (distinct.empty() || !SamePointXY(*distinct.back(), points.Data[i])) {
      distinct.push_back(&points.Data[i]);
    }
  }
  const int n = static_cast<int>(distinct.size());
  if (n < 3) {
    return false;
  }
  // Room for every piece at once, so that the pieces are not moved as they come.
  pieces.GrowBy(n - 1);
  // One working piece: a straight piece keeps the centre of the piece before it.
  CIRCLE piece;
  for (int i = 0; i + 2 < n; ++i) {
    ArcOrChord(piece, *distinct[i], *distinct[i + 1], *distinct[i + 2], lineTolerance);
    piece.Dir = 1;
    pieces.Add(piece);
  }
  // The last two points lie on the curve of the last triple.
  AssignPoint(piece.Ps, *distinct[n - 2]);
  AssignPoint(piece.Pe, *distinct[n - 1]);
  piece.Arc = 1;
  piece.EndsSet = 1;
  pieces.Add(piece);
  return true;
}

void CirLine::Prepare() {
  if (JoinPoints(Input, LineTol, Arcs)) {
    Prepared = 1;
  }
}
