#include "view/view_fit.h"

#include <algorithm>
#include <cmath>

#include "world_mapping.h"
#include "zoom_limits.h"

bool FitViewToBox(TDrowPanel& panel, double minX, double minY, double maxX, double maxY) {
  const double w = maxX - minX;
  const double h = maxY - minY;
  const double d = panel.GetDScall();
  if (!(w > 0) || !(h > 0) || !std::isfinite(w) || !std::isfinite(h) || !(d > 0)) {
    return false;
  }
  // The box the drawing shows in, inside the panel's scroll bars.
  const int width = panel.DrawBox->width();
  const int height = panel.DrawBox->height();
  const double zoom = BoundZoom(std::min(width / (w * d), height / (h * d)), kMinZoom, kMaxZoom);
  panel.SetScall(zoom);
  const double cx = minX + w * 0.5;
  const double cy = maxY - h * 0.5;
  panel.SetOrigin(
      TPoint(ClampedPixel(width / 2 - cx * d * zoom), ClampedPixel(cy * d * zoom + height / 2)));
  // The origin is the centre's for a box not scrolled.
  panel.DrawBox->SetOffset(TPoint());
  panel.SetXPos(0);
  panel.SetYPos(0);
  return true;
}
