// Whole-group scaling, moving of the origin and rotation, with their per-entity members.
#pragma once

#include "document/dimensions.h"
#include "document/entities.h"
#include "document/group.h"
#include "tangrel/records.h"

// x, y and z multiplied by the factors (no snapping); returns the point.
LPoint& ScalePoint(LPoint& point, double sx, double sy, double sz);
// Position by the factors; lengths along the baseline by |sx|, heights by |sy|.
void ScaleText(MText& text, double sx, double sy, double sz);
// Centre and ends by the factors, radius by |sx|; the ends swap when sx * sy < 0, so that the arc
// keeps its sense.
void ScaleCircle(MCircle& circle, double sx, double sy, double sz);
// Two points of the line scaled and the line rebuilt through them (a segment stays one).
void ScaleLine(MLine& line, double sx, double sy, double sz);
// Control points scaled; the generated points are discarded.
void ScaleSpline(MSpline& spline, double sx, double sy, double sz);
void ScaleBezier(MBezier& curve, double sx, double sy, double sz);
void ScaleDrew(MDrew& record, double s);
void ScaleMeasure(MMeasure& record, double s);
void ScaleAngle(MAngle& record, double s);
// Centre by the factors; width by |sx|, height by |sy|.
void ScaleViewPort(MViewPort& viewport, double sx, double sy, double sz);
// The group's offset and every member but SLines, member groups recursively.
void ScaleGroup(MGroup& group, double sx, double sy, double sz);

// Coordinates re-expressed relative to origin (coordinate - origin, z 0).
void MoveOrgText(LPoint origin, MText& text);
void MoveOrgSpline(LPoint origin, MSpline& spline);
void MoveOrgBezier(LPoint origin, MBezier& curve);
// Points, texts, circles, lines, splines, Béziers and member groups; offsets stay.
void MoveOrgGroup(LPoint origin, MGroup& group);

// Rotation about centre by deg degrees, counter-clockwise.
void RoundText(LPoint centre, MText& text, double deg);
void RoundSpline(LPoint centre, MSpline& spline, double deg);
void RoundBezier(LPoint centre, MBezier& curve, double deg);
// The group's offset, points, circles, lines, texts, splines, Béziers and member groups.
void RoundGroup(LPoint centre, MGroup& group, double deg);
