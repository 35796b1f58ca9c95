// The information dialogs of drawing entities, as the tabs show them.
#pragma once

#include "document/document.h"

void ShowPointView(const MPoint& point);
void ShowCircleView(const MCircle& circle);
void ShowLineView(const MLine& line);
// The interpolation dialog of a spline of the drawing; its modal result.
int ShowSplineView(TCal& cal, MSpline& spline);
