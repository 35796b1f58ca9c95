// Deriving a length dimension's geometry from its references when it is read from a file.
#pragma once

#include "document/dimensions.h"
#include "document/group.h"

// With the record's references set by name in group (Kind 0 the two points, Kind 1 Ref1 and
// RefEntity the line, Kind 2 Ref1 and RefEntity the circle, Kind 3 Ref1 the point and RefEntity
// the line) and TextOffset relative to the first measured point: derives FootPoint, the work
// lines, DimOffset1, DimOffset2, and turns TextOffset relative to the first end of the dimension
// line. Steps whose references do not lead anywhere are left out.
void ComputeMeasureGeometry(const MGroup& group, MMeasure& record);
