// The drawing box's drawing operations on its current surface.
#include "view/draw_box.h"
#include "world_mapping.h"
#include "world_primitives.h"

void TDrawBox::Cls(TColor color) {
  // Clears a widget-size area of the current surface, which is the CashBitmap or the widget.
  ClearCanvas(*DrawCanvas, color, width(), height());
}

void TDrawBox::DrawOrgLine(TColor color) {
  // The axes cross at Origin plus Offset, the same point Mapping uses as the world origin.
  const TPoint origin(ClampedPixelSum(Origin.x, Offset.x), ClampedPixelSum(Origin.y, Offset.y));
  DrawAxes(*DrawCanvas, color, origin, SurfaceWidth, SurfaceHeight);
}

double TDrawBox::TextWidth(const std::string& text, const char* face) {
  // Text is measured on the current surface under the current mapping, so the result changes with
  // zoom.
  return WorldTextWidth(*DrawCanvas, Mapping(), text, face);
}

double TDrawBox::AngleTextWidth(double angle, const std::string& text, double height,
                                const char* face) {
  return WorldAngleTextWidth(*DrawCanvas, Mapping(), angle, text, height, face);
}
