// The drawing box's own mouse handling: the rubber band, the zoom into it and the click-pan.
#include <algorithm>
#include <cstdlib>

#include "view/draw_box.h"
#include "world_mapping.h"
#include "zoom_limits.h"

namespace {

// Largest magnification of one band.
constexpr int kMaxBandFactor = 10;

// Reports whether the shift state still shows the given button down; any other button gives false.
bool ButtonHeld(TMouseButton button, TShiftState shift) {
  switch (button) {
    case mbLeft:
      return shift.Contains(ssLeft);
    case mbRight:
      return shift.Contains(ssRight);
    case mbMiddle:
      return shift.Contains(ssMiddle);
  }
  return false;
}

}  // namespace

void TDrawBox::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  TPaintBox::MouseDown(button, shift, x, y);
  MRectStart(button, x, y);
  // A press with the right button held marks a click-pan, 2 when the left is also down and 1
  // otherwise; any tracked move in MRect clears it, so only a press and release without motion
  // pans.
  if (shift.Contains(ssRight)) {
    ClickPan = shift.Contains(ssLeft) ? 2 : 1;
  }
}

void TDrawBox::MouseMove(TShiftState shift, int x, int y) {
  TPaintBox::MouseMove(shift, x, y);
  MRect(shift, x, y);
}

void TDrawBox::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  TPaintBox::MouseUp(button, shift, x, y);
  MRectEnd(button, x, y);
}

void TDrawBox::MUp(TMouseButton button, TShiftState shift, int x, int y) {
  // Gives outside callers such as TDrowPanel the same release path as a real mouse-up.
  MouseUp(button, shift, x, y);
}

void TDrawBox::DrawBand() {
  const TPoint outline[] = {BandStart, TPoint(BandEnd.x, BandStart.y), BandEnd,
                            TPoint(BandStart.x, BandEnd.y), BandStart};
  Canvas()->Pen.Mode = pmNotXor;
  // The pen is left in not-XOR mode; each caller sets pmCopy afterwards, and drawing the same
  // outline twice removes it.
  Canvas()->Polyline(outline);
}

void TDrawBox::MRectStart(TMouseButton button, int x, int y) {
  MousePos = TPoint(x, y);
  // With MouseUse off, a press neither records the position nor touches the band.
  if (!MouseUse) {
    return;
  }
  // Any press erases an active band before deciding, and only UseButton starts a new band.
  if (BandActive) {
    BandActive = false;
    DrawBand();
    Canvas()->Pen.Mode = pmCopy;
  }
  if (button != UseButton) {
    return;
  }
  BandStart = BandEnd = TPoint(x, y);
  BandActive = true;
}

void TDrawBox::MRect(TShiftState shift, int x, int y) {
  if (!MouseUse || BandBusy) {
    return;
  }
  BandBusy = true;
  MousePos = TPoint(x, y);
  // Any move while mouse use is on cancels a pending click-pan.
  ClickPan = 0;
  if (BandActive) {
    DrawBand();
    BandEnd = MousePos;
    if (ButtonHeld(UseButton, shift)) {
      DrawBand();
    } else {
      BandActive = false;
    }
    Canvas()->Pen.Mode = pmCopy;
  }
  BandBusy = false;
}

void TDrawBox::MRectEnd(TMouseButton, int x, int y) {
  if (!MouseUse) {
    return;
  }
  MousePos = TPoint(x, y);
  if (!BandActive) {
    return;
  }
  BandActive = false;
  // Click-pan happens only when a band is active, that is, when the press was UseButton. It moves
  // the clicked pixel to the box centre. In a 400 by 300 box with Origin (200,150) and no Offset,
  // a click at (250,170) gives dx 50 and dy 20, so the new Origin is (150,130).
  if (ClickPan == 1) {
    const long long dx = (long long)x - Origin.x - Offset.x;
    const long long dy = (long long)y - Origin.y - Offset.y;
    // A click exactly on the drawn origin leaves the view alone; ClickPan 2 falls through to the
    // band zoom.
    if (dx == 0 && dy == 0) {
      return;
    }
    Offset = TPoint();
    Origin = TPoint(ClampedPixelSum(width() / 2, -dx), ClampedPixelSum(height() / 2, -dy));
    Invalidate();
    return;
  }
  DrawBand();
  BandEnd = MousePos;
  Canvas()->Pen.Mode = pmCopy;
  ZoomToBand();
}

// Magnifies by a whole factor from 1 to 10 so that the band's top-left corner comes to the
// box's top-left corner. The factor follows the band's longer extent.
void TDrawBox::ZoomToBand() {
  const int dx = BandEnd.x - BandStart.x;
  const int dy = BandEnd.y - BandStart.y;
  if (dx == 0 || dy == 0) {
    return;
  }
  const int factor = std::abs(dx) > std::abs(dy) ? std::abs(width() / dx) : std::abs(height() / dy);
  const double s = Scall * DispScall;
  const double u = (double(std::min(BandStart.x, BandEnd.x)) - Origin.x - Offset.x) / s;
  const double v = (double(std::min(BandStart.y, BandEnd.y)) - Origin.y - Offset.y) / s;
  Scall = BoundZoom(Scall * std::clamp(factor, 1, kMaxBandFactor), kMinZoom, kMaxZoom);
  Offset = TPoint();
  // ClampedPixel is applied before the negation, so the band's corner maps to pixel (0,0) at the
  // new zoom.
  Origin.x = -ClampedPixel(u * Scall * DispScall);
  Origin.y = -ClampedPixel(v * Scall * DispScall);
  Invalidate();
}
