/*
 * Inverts the axis modes of MapAxes and applies a mode to a point in place.
 */
#include "axis_mode.h"

// Undoes MapAxes case by case: mode 4 maps world (-5, 3) to (3, 5), and this gives (-5, 3) back.
void UnmapAxes(int mode, double mx, double my, double& x, double& y) {
  switch (mode) {
    case 2:
      x = my, y = mx;
      break;
    case 3:
      x = mx, y = -my;
      break;
    case 4:
      x = -my, y = mx;
      break;
    case 5:
      x = -mx, y = my;
      break;
    case 6:
      x = my, y = -mx;
      break;
    case 7:
      x = -mx, y = -my;
      break;
    case 8:
      x = -my, y = -mx;
      break;
    default:
      x = mx, y = my;
      break;
  }
}

void AxisChangePoint(LPoint* p, int mode) {
  double mx = 0;
  double my = 0;
  MapAxes(mode, p->x, p->y, mx, my);
  *p = LPoint(ZeroSnap(mx), ZeroSnap(my));
}
