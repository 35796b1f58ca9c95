// What the construction tools add to the drawing: each point, line or circle only when the
// drawing holds none equal to it, registered under a document-wide name.
#pragma once

#include "document/document.h"

// Index of the first drawing point at p (snapped differences of x, y and z); -1 when none.
int FindPointAt(const MARRY<MPoint>& points, const LPoint& p);
// Index of the first drawing line equal to l (SameLine); -1 when none.
int FindEqualLine(const MARRY<MLine>& lines, const LINE& l);
// Index of the first drawing circle equal to c (SameCircle); -1 when none.
int FindEqualCircle(const MARRY<MCircle>& circles, const CIRCLE& c);

// A drawing element of the geometry with the new element attributes (colour 0, visible, layer
// 0, width 1, line type 0).
MLine NewLineEntity(const LINE& l);
MCircle NewCircleEntity(const CIRCLE& c);

// Registers a point at p with the new element attributes, under p's name when it is free (else
// "point%d"), unless a drawing point lies there. The new point's index; -1 when nothing was added.
int AddNewPoint(TCal& cal, const LPoint& p);
// Registers the line or circle, nameless, with the new element attributes unless an equal one
// exists; true when it was added.
bool AddNewLine(TCal& cal, const LINE& l);
bool AddNewCircle(TCal& cal, const CIRCLE& c);
