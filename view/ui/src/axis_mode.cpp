#include "axis_mode.h"

void MapAxes(int mode, double x, double y, double& mx, double& my) {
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

void MappedXY(const LPoint& p, int mode, double& mx, double& my) {
  MapAxes(mode, ZeroSnap(p.x), ZeroSnap(p.y), mx, my);
  mx = ZeroSnap(mx);
  my = ZeroSnap(my);
}

void AxisChangePoint(LPoint* p, int mode) {
  double mx = 0;
  double my = 0;
  MapAxes(mode, p->x, p->y, mx, my);
  *p = LPoint(ZeroSnap(mx), ZeroSnap(my));
}
