// Whole-drawing transforms (origin move, rotation about the origin, mirror) and the box the
// drawing's entities span.
#pragma once

#include "document/document.h"
#include "document/marry.h"
#include "tangrel/records.h"

enum TransformKind { kMoveOrigin = 0, kRotate = 1, kMirror = 2 };

// One whole-drawing transform. Kind kMoveOrigin re-expresses every position relative to Origin
// (z becomes 0); kRotate turns it about (0, 0) by Angle degrees, counter-clockwise; kMirror
// mirrors with MirrorMode 0 (in the X axis), 1 (in the Y axis) or 2 (both).
struct DrawingTransform {
  int Kind = kMoveOrigin;
  int MirrorMode = 0;
  LPoint Origin;
  double Angle = 0;
};

// The transform that takes every position back to where t found it.
DrawingTransform InverseOf(const DrawingTransform& t);

// Every kind of entity moves: points, circles, lines, SLines, texts (with their angle), splines
// (control points; their curves are built again), Béziers, the offsets of dimension records, and
// member groups as they are drawn (offset, scale and rotation). Viewports, layouts and layers
// stay.
void TransformDrawing(TCal& cal, const DrawingTransform& t);

// Positions picked from the drawing move as its points do, through the zero snap.
void TransformPoints(MARRY<LPoint>& points, const DrawingTransform& t);

// The box spanned by the points, circle centres and arc ends, segment ends, text anchors and
// spline control points of the drawing and of its member groups, placed as they are drawn.
// Returns 1 with the box written; 0, writing nothing, when the box has no width or no height.
int CalExtent(const TCal& cal, double& minX, double& minY, double& maxX, double& maxY);
