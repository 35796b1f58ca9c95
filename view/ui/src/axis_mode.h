// The eight axis orientations of the drawing views: world (x, y) to mapped (x', y') and back.
#pragma once

#include "tangrel/records.h"

// (x', y') of world (x, y); modes outside 2..8 map like 1.
void MapAxes(int mode, double x, double y, double& mx, double& my);
// World (x, y) of mapped (X', Y').
void UnmapAxes(int mode, double mx, double my, double& x, double& y);
// Mapped coordinates of p, its x and y snapped first.
void MappedXY(const LPoint& p, int mode, double& mx, double& my);
// Replaces p's x and y by x' and y' (snapped); z becomes 0 and the head that of a fresh point.
void AxisChangePoint(LPoint* p, int mode);
