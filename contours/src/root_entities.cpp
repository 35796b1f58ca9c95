// Lookups of the drawing entities of a contour.
#include "root_entities.h"

const MLine* EntityLine(const TCal& cal, const IEdgeIndex& entity) {
  // Kind 1 selects the lines array. An index that is negative or at or past Count gives null, so a
  // stale entity can be tested without reading outside the array.
  if (entity.Kind != 1 || entity.Index < 0 || entity.Index >= cal.Lines.Count) {
    return nullptr;
  }
  return &cal.Lines.Data[entity.Index];
}

const MCircle* EntityCircle(const TCal& cal, const IEdgeIndex& entity) {
  // Every kind other than 1 is looked up among the circles.
  if (entity.Kind == 1 || entity.Index < 0 || entity.Index >= cal.Circles.Count) {
    return nullptr;
  }
  return &cal.Circles.Data[entity.Index];
}

bool EntityExists(const TCal& cal, const IEdgeIndex& entity) {
  return EntityLine(cal, entity) != nullptr || EntityCircle(cal, entity) != nullptr;
}

bool EntityEnds(const TCal& cal, const IEdgeIndex& entity, LPoint& ps, LPoint& pe) {
  if (const MLine* line = EntityLine(cal, entity)) {
    ps = line->Ps;
    pe = line->Pe;
    return true;
  }
  if (const MCircle* circle = EntityCircle(cal, entity)) {
    ps = circle->Ps;
    pe = circle->Pe;
    return true;
  }
  return false;
}

bool EntityRunEnd(const TCal& cal, const IEdgeIndex& entity, LPoint& end) {
  LPoint ps;
  LPoint pe;
  if (!EntityEnds(cal, entity, ps, pe)) {
    return false;
  }
  // Reversed 0 means the contour runs from Ps to Pe and leaves at Pe; any other value gives Ps.
  end = entity.Reversed == 0 ? pe : ps;
  return true;
}

bool RootPieces(const TCal& cal, const IEdgeRoot& root, std::vector<CurvePiece>& pieces) {
  pieces.clear();
  // Only as many pieces are made as both lists allow; for example, 4 entities with 3 points give 3
  // pieces.
  const int n = root.Entities.Count < root.Points.Count ? root.Entities.Count : root.Points.Count;
  for (int i = 0; i < n; ++i) {
    const IEdgeIndex& entity = root.Entities.Data[i];
    const LPoint& corner = root.Points.Data[i];
    CurvePiece piece;
    if (const MLine* line = EntityLine(cal, entity)) {
      // A segment is run backward only when its Pe coincides with the corner; otherwise it runs
      // from Ps, even if neither end meets the corner.
      const bool backward = SamePoint(line->Pe, corner);
      piece.Start = backward ? line->Pe : line->Ps;
      piece.End = backward ? line->Ps : line->Pe;
    } else if (const MCircle* circle = EntityCircle(cal, entity)) {
      piece.Center = circle->Org;
      piece.R = circle->R;
      // Arc 0 marks a whole circle. It starts and ends at (Org.x + R, Org.y) and runs with Sense
      // 1, whatever the corner.
      if (circle->Arc == 0) {
        piece.Start = circle->Org;
        piece.Start.x += circle->R;
        piece.End = piece.Start;
        piece.Sense = 1;
      } else {
        const bool backward = SamePoint(circle->Pe, corner);
        piece.Start = backward ? circle->Pe : circle->Ps;
        piece.End = backward ? circle->Ps : circle->Pe;
        // Sense -1 records an arc run from Pe back to Ps.
        piece.Sense = backward ? -1 : 1;
      }
    } else {
      // On failure the pieces already made stay in the list.
      return false;
    }
    pieces.push_back(piece);
  }
  return true;
}
