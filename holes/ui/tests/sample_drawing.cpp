#include "sample_drawing.h"

#include "platform/fixed_field.h"

namespace {

MPoint Point(const char* name, double x, double y) {
  MPoint point;
  CopyField(point.Name, name);
  SetPointXYZ(&point, x, y, 0);
  return point;
}

MCircle Circle(const char* name, double x, double y, double r) {
  MCircle circle;
  CircleFromXY(&circle, x, y, r, 1);
  CopyField(circle.Name, name);
  return circle;
}

}  // namespace

void BuildSampleDrawing(TCal& cal) {
  for (MPoint point :
       {Point("point1", 10, 20), Point("point2", 30.5, -5), Point("point3", 10, 20)}) {
    cal.Points.Add(point);
  }
  cal.Circles.Add(Circle("circle1", 50, 10, 5));
  MLine line;
  LineFromPoints(&line, Point("", 0, -20), Point("", 60, -20), 1);
  SetLineSegment(&line, 1);
  CopyField(line.Name, "line1");
  cal.Lines.Add(line);
  MGroup group;
  CopyField(group.Name, "group1");
  group.Offset.x = 10;
  group.Points.Add(Point("inner", 70, 30));
  group.Circles.Add(Circle("ring", 80, 30, 3));
  cal.Groups.Add(group);
}
