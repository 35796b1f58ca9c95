// Small drawings for the hole-position tests.
#pragma once

#include "document/document.h"

// Points "point1" (10, 20), "point2" (30.5, -5), "point3" (10, 20) again, circle "circle1"
// centre (50, 10) radius 5, a line from (0, -20) to (60, -20), and a member group "group1"
// with offset (10, 0) holding point "inner" (70, 30) and circle "ring" centre (80, 30) radius 3.
void BuildSampleDrawing(TCal& cal);
