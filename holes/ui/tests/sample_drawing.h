// Small drawings for the hole-position tests.
#pragma once

#include "document/document.h"

// A named point entity, a named full circle and a named segment.
MPoint NamedPoint(const char* name, double x, double y);
MCircle NamedCircle(const char* name, double x, double y, double r);
MLine NamedSegment(const char* name, double x1, double y1, double x2, double y2);

// Points "point1" (10, 20), "point2" (30.5, -5), "point3" (10, 20) again, circle "circle1"
// centre (50, 10) radius 5, a line from (0, -20) to (60, -20), and a member group "group1"
// with offset (10, 0) holding point "inner" (70, 30) and circle "ring" centre (80, 30) radius 3.
void BuildSampleDrawing(TCal& cal);
