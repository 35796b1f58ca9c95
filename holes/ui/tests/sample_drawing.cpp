/*
 * Builds named point, circle and segment entities for the tests, and fills a drawing with a fixed
 * sample of them. Each builder sets the geometry through the document's helpers and copies the
 * name into the entity's fixed field. BuildSampleDrawing adds three top-level points, one circle,
 * one segment and one group whose offset is 10 along x.
 */
#include "sample_drawing.h"

#include "platform/fixed_field.h"

MPoint NamedPoint(const char* name, double x, double y) {
  MPoint point;
  CopyField(point.Name, name);
  SetPointXYZ(&point, x, y, 0);
  return point;
}

MCircle NamedCircle(const char* name, double x, double y, double r) {
  MCircle circle;
  CircleFromXY(&circle, x, y, r, 1);
  CopyField(circle.Name, name);
  return circle;
}

MLine NamedSegment(const char* name, double x1, double y1, double x2, double y2) {
  MLine line;
  // The two end points carry empty names; only the line built from them is named, after its
  // geometry is set.
  LineFromPoints(&line, NamedPoint("", x1, y1), NamedPoint("", x2, y2), 1);
  SetLineSegment(&line, 1);
  CopyField(line.Name, name);
  return line;
}

void BuildSampleDrawing(TCal& cal) {
  for (MPoint point : {NamedPoint("point1", 10, 20), NamedPoint("point2", 30.5, -5),
                       NamedPoint("point3", 10, 20)}) {
    cal.Points.Add(point);
  }
  cal.Circles.Add(NamedCircle("circle1", 50, 10, 5));
  cal.Lines.Add(NamedSegment("line1", 0, -20, 60, -20));
  MGroup group;
  CopyField(group.Name, "group1");
  group.Offset.x = 10;
  group.Points.Add(NamedPoint("inner", 70, 30));
  group.Circles.Add(NamedCircle("ring", 80, 30, 3));
  cal.Groups.Add(group);
}
