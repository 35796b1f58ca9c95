// Small builders of entity records for the tests.
#pragma once

#include "document/dimensions.h"
#include "document/entities.h"
#include "platform/fixed_field.h"

inline MPoint MakePoint(const char* name, double x, double y) {
  MPoint point;
  CopyField(point.Name, name);
  point.x = x;
  point.y = y;
  return point;
}

inline MCircle MakeCircle(const char* name, double cx, double cy, double r) {
  MCircle circle;
  CopyField(circle.Name, name);
  CircleFromXY(&circle, cx, cy, r, 1);
  return circle;
}

// An arc named "arc" from ps to pe.
inline MCircle MakeArc(double cx, double cy, double r, LPoint ps, LPoint pe) {
  MCircle arc = MakeCircle("arc", cx, cy, r);
  SetCircleEnds(&arc, ps, pe);
  SetCircleArc(&arc, 1);
  return arc;
}

// A bounded segment from (x1, y1) to (x2, y2).
inline MLine MakeLine(const char* name, double x1, double y1, double x2, double y2) {
  MLine line;
  LineFromPoints(&line, LPoint(x1, y1), LPoint(x2, y2), 1);
  line.Segment = 1;
  CopyField(line.Name, name);
  return line;
}

inline MMeasure MakeMeasure(int kind, const char* ref1, const char* ref2) {
  MMeasure measure;
  measure.Kind = kind;
  CopyField(measure.RefName1, ref1);
  CopyField(measure.RefName2, ref2);
  return measure;
}
