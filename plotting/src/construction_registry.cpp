/*
 * Finds entities equal to a given record in the drawing's arrays and registers new points, lines
 * and circles only when no equal one is already held. Lookups are linear scans that return the
 * first match. Each adder builds its entity from the geometry before comparing it.
 */
#include "plotting/construction_registry.h"

#include "plotting/construction_picks.h"

namespace {

// Linear scan returning the lowest index that matches, so among duplicates the earliest wins. An
// empty array, or no match, gives -1.
template <typename Entity, typename Record, typename Same>
int FindFirst(const MARRY<Entity>& entities, const Record& record, Same same) {
  for (int i = 0; i < entities.Count; ++i) {
    if (same(entities.Data[i], record)) {
      return i;
    }
  }
  return -1;
}

}  // namespace

int FindPointAt(const MARRY<MPoint>& points, const LPoint& p) {
  return FindFirst(points, p, SamePoint);
}

int FindEqualLine(const MARRY<MLine>& lines, const LINE& l) {
  return FindFirst(lines, l, SameLine);
}

int FindEqualCircle(const MARRY<MCircle>& circles, const CIRCLE& c) {
  return FindFirst(circles, c, SameCircle);
}

MLine NewLineEntity(const LINE& l) {
  MLine line;
  CopyLine(&line, &l);
  return line;
}

MCircle NewCircleEntity(const CIRCLE& c) {
  MCircle circle;
  CopyCircle(&circle, &c);
  return circle;
}

// Returns -1 when a point already lies there or registration fails. Otherwise it returns the index
// of the last slot, where the new point sits after registering.
int AddNewPoint(TCal& cal, const LPoint& p) {
  if (FindPointAt(cal.Points, p) >= 0) {
    return -1;
  }
  MPoint point;
  CopyPoint(&point, &p);
  return cal.RegisterPoint(point) ? cal.Points.Count - 1 : -1;
}

// The copies are compared as the drawing will hold them, with snapped values.
bool AddNewLine(TCal& cal, const LINE& l) {
  MLine line = NewLineEntity(l);
  line.Name[0] = '\0';
  // Short-circuiting means RegisterLine runs only when no equal line is found, so a duplicate
  // leaves the drawing unchanged and returns false.
  return FindEqualLine(cal.Lines, line) < 0 && cal.RegisterLine(line);
}

bool AddNewCircle(TCal& cal, const CIRCLE& c) {
  MCircle circle = NewCircleEntity(c);
  circle.Name[0] = '\0';
  return FindEqualCircle(cal.Circles, circle) < 0 && cal.RegisterCircle(circle);
}
