// The eight axis orientations of the drawing views: world (x, y) to mapped (x', y') and back.
#pragma once

#include "tangrel/records.h"

// (x', y') of world (x, y); modes outside 2..8 map like 1. Inline, as every point drawn is mapped.
inline void MapAxes(int mode, double x, double y, double& mx, double& my) {
  switch (mode) {
    case 2:
      mx = y, my = x;
      break;
    case 3:
      mx = x, my = -y;
      break;
    case 4:
      mx = y, my = -x;
      break;
    case 5:
      mx = -x, my = y;
      break;
    case 6:
      mx = -y, my = x;
      break;
    case 7:
      mx = -x, my = -y;
      break;
    case 8:
      mx = -y, my = -x;
      break;
    default:
      mx = x, my = y;
      break;
  }
}

// World (x, y) of mapped (X', Y').
void UnmapAxes(int mode, double mx, double my, double& x, double& y);

// Mapped coordinates of p, its x and y snapped first.
inline void MappedXY(const LPoint& p, int mode, double& mx, double& my) {
  MapAxes(mode, ZeroSnap(p.x), ZeroSnap(p.y), mx, my);
  mx = ZeroSnap(mx);
  my = ZeroSnap(my);
}
// Replaces p's x and y by x' and y' (snapped); z becomes 0 and the head that of a fresh point.
void AxisChangePoint(LPoint* p, int mode);
