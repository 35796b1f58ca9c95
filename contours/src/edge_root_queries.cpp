// Nearest entities, side of a contour, reversal and direction of contours.
#include "contours/edge_root_queries.h"

#include <cmath>
#include <vector>

#include "contours/edge_root_ops.h"
#include "curve_segments.h"
#include "document/nearest_pick.h"
#include "document/record_copy.h"
#include "point_location.h"
#include "root_entities.h"
#include "tangrel/tangrel.h"

namespace {

// The line as stored, or the chord of an arc; false for a whole circle or a missing entity.
bool EntityLineOrChord(const TCal& cal, const IEdgeIndex& entity, LINE& line) {
  // Stored lines come back as stored whether or not they are bounded; only arcs become bounded
  // chords.
  if (const MLine* stored = EntityLine(cal, entity)) {
    line = *stored;
    return true;
  }
  const MCircle* circle = EntityCircle(cal, entity);
  if (circle == nullptr || circle->Arc == 0) {
    return false;
  }
  line = ChordLine(circle->Ps, circle->Pe);
  return true;
}

// Whether some line or arc chord other than the entity crosses the sight line away from foot.
bool SightBlocked(const TCal& cal, const IEdgeIndex& entity, const LINE& sight,
                  const LPoint& foot) {
  auto blocks = [&](const LINE& other) {
    LPoint x;
    // Blocks when the sight and the other line meet at a point lying on both, other than the foot,
    // where the measured entity itself lies.
    return _ss(&x, &sight, &other) && _Onthisl(&sight, &x, 0) && _Onthisl(&other, &x, 0) &&
           !SamePoint(x, foot);
  };
  for (int i = 0; i < cal.Lines.Count; ++i) {
    // The measured line is skipped; every other line is checked.
    if (!(entity.Kind == 1 && entity.Index == i) && blocks(cal.Lines.Data[i])) {
      return true;
    }
  }
  for (int i = 0; i < cal.Circles.Count; ++i) {
    const MCircle& circle = cal.Circles.Data[i];
    // Whole circles never block. For an entity of any kind other than 1, the circle of the same
    // index is its own and is skipped.
    if (circle.Arc == 0 || (entity.Kind != 1 && entity.Index == i)) {
      continue;
    }
    if (blocks(ChordLine(circle.Ps, circle.Pe))) {
      return true;
    }
  }
  return false;
}

}  // namespace

bool VisibleEntityDistance(const TCal& cal, int kind, int index, double& distance,
                           const LPoint& p) {
  const IEdgeIndex entity{kind, index, 0};
  LINE line;
  if (!EntityLineOrChord(cal, entity, line)) {
    return false;
  }
  LPoint foot;
  // Foot of the perpendicular from p; with no foot there is no distance.
  if (!_sr2(&foot, &line, &p)) {
    return false;
  }
  // Lines without the segment flag, and feet beyond the segment or chord, give no answer.
  if (line.Segment == 0 || !_Onthisl(&line, &foot, 0)) {
    return false;
  }
  const double d = _pplength(&p, &foot);
  // The sight runs from p to the foot as a bounded segment.
  if (SightBlocked(cal, entity, ChordLine(p, foot), foot)) {
    return false;
  }
  distance = d;
  return true;
}

bool NearestEntity(const TCal& cal, int& kind, int& index, double* distance, const LPoint& p) {
  NearestPick nearest;
  // An entity counts only when it is seen; kind and index change only when the pick accepts its
  // distance.
  auto consider = [&](int k, int i) {
    double d = 0;
    if (VisibleEntityDistance(cal, k, i, d, p) && nearest.Offer(i, d)) {
      kind = k;
      index = i;
    }
  };
  // Lines are offered before circles, so the pick sees them first.
  for (int i = 0; i < cal.Lines.Count; ++i) {
    consider(1, i);
  }
  for (int i = 0; i < cal.Circles.Count; ++i) {
    consider(2, i);
  }
  if (nearest.Found() && distance != nullptr) {
    *distance = nearest.Distance;
  }
  return nearest.Found();
}

bool RootHasNearestEntity(const TCal& cal, const IEdgeRoot& root, const LPoint& p,
                          double tolerance) {
  int kind = 0;
  int index = 0;
  double d = 0;
  // A miss and a nearest entity beyond tolerance both answer false.
  if (!NearestEntity(cal, kind, index, &d, p) || d > tolerance) {
    return false;
  }
  return EdgeRootHasEntity(root, kind, index);
}

bool RootEntityDistance(const IEdgeRoot&, const TCal& cal, int kind, int index, const LPoint& p,
                        double& distance) {
  const IEdgeIndex entity{kind, index, 0};
  const MCircle* circle = EntityCircle(cal, entity);
  // Whole circle: the radial gap, e.g. p at 5 from the centre of a circle of radius 3 gives 2.
  if (circle != nullptr && circle->Arc == 0) {
    distance = std::fabs(_pplength(&p, &circle->Org) - circle->R);
    return true;
  }
  LINE line;
  if (!EntityLineOrChord(cal, entity, line)) {
    return false;
  }
  LPoint foot;
  if (!_sr2(&foot, &line, &p)) {
    return false;
  }
  const double ds = _pplength(&p, &line.Ps);
  const double de = _pplength(&p, &line.Pe);
  // Otherwise the nearer end, replaced by the perpendicular distance when the foot lies on the
  // segment or chord.
  double d = de < ds ? de : ds;
  if (_Onthisl(&line, &foot, 0)) {
    const double dp = _pplength(&p, &foot);
    d = dp < d ? dp : d;
  }
  distance = d;
  return true;
}

bool NearestRootEntity(const IEdgeRoot& root, const TCal& cal, int& kind, int& index,
                       const LPoint& p, int& position) {
  // Defaults to the first entity, so kind and index are set even when no entity can be measured.
  if (root.Entities.Count > 0) {
    kind = root.Entities.Data[0].Kind;
    index = root.Entities.Data[0].Index;
  }
  position = 0;
  bool found = false;
  double best = 0;
  for (int i = 0; i < root.Entities.Count; ++i) {
    const IEdgeIndex& entity = root.Entities.Data[i];
    double d = 0;
    // Strict less keeps the earliest position on a tie.
    if (RootEntityDistance(root, cal, entity.Kind, entity.Index, p, d) && (!found || d < best)) {
      found = true;
      best = d;
      kind = entity.Kind;
      index = entity.Index;
      position = i;
    }
  }
  return found;
}

int PointInEdgeRoot(const IEdgeRoot& root, const LPoint& p, const TCal& cal) {
  if (root.Closed == 0) {
    return -1;
  }
  std::vector<CurvePiece> pieces;
  if (!RootPieces(cal, root, pieces) || pieces.empty()) {
    return -1;
  }
  // Only points strictly inside count, so a point on the circle itself answers 1, outside.
  if (pieces.size() == 1 && SamePoint(pieces[0].Start, pieces[0].End) && pieces[0].Sense != 0) {
    // A whole circle: inside strictly within its radius.
    return _pplength(&p, &pieces[0].Center) < pieces[0].R ? 0 : 1;
  }
  // Piece results 1 (inside) and 2 (on) map to 0 and 2 here; any other result counts as outside.
  switch (PointInPieces(pieces, p)) {
    case 1:
      return 0;
    case 2:
      return 2;
    default:
      return 1;
  }
}

int ReverseEdgeRoot(const IEdgeRoot& src, IEdgeRoot& dst) {
  // A corner is needed for each entity.
  if (src.Closed == 0 || src.Points.Count < src.Entities.Count) {
    return -1;
  }
  IEdgeRoot reversed;
  reversed.First = dst.First;
  reversed.Last = dst.Last;
  const int n = src.Entities.Count;
  for (int i = 0; i < n; ++i) {
    // Entity j runs from corner j to corner j+1, so reversed entity n-1-i starts at corner n-i,
    // wrapping to 0 for i = 0. Example n = 3: corners 0, 2, 1 with entities 2, 1, 0, each flipped.
    const LPoint& point = src.Points.Data[i == 0 ? 0 : n - i];
    IEdgeIndex entity = src.Entities.Data[n - 1 - i];
    entity.Reversed = entity.Reversed == 0 ? 1 : 0;
    reversed.Append(point, entity);
  }
  reversed.Closed = 1;
  dst = reversed;
  return 1;
}

int EdgeRootDirection(const IEdgeRoot& root, const TCal& cal) {
  if (root.Closed == 0) {
    return -1;
  }
  // One corner means a whole circle, reported clockwise without looking up the drawing.
  if (root.Points.Count == 1) {
    return 0;
  }
  std::vector<CurvePiece> pieces;
  if (!RootPieces(cal, root, pieces)) {
    return -1;
  }
  // Zero area counts as clockwise.
  return PiecesSignedArea(pieces) > 0 ? 1 : 0;
}
