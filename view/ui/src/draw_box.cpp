// The drawing box's state: coordinate conversions, surfaces and the view operations.
#include "view/draw_box.h"

#include "axis_mode.h"
#include "cash_bitmap.h"
#include "pixel_clip.h"
#include "world_mapping.h"
#include "zoom_limits.h"

TDrawBox::TDrawBox(QWidget* owner) : TPaintBox(owner), TWorldSurface(Canvas(), width(), height()) {}

TDrawBox::~TDrawBox() = default;

// The mapping's origin is Origin plus the scroll Offset, clamped to the pixel range, so every
// conversion that goes through Mapping sees the scrolled view rather than the bare origin.
WorldMapping TDrawBox::Mapping() const {
  WorldMapping m;
  m.AxisMode = AxisMode;
  m.Scall = Scall;
  m.Scale = DispScall;
  m.OriginX = ClampedPixelSum(Origin.x, Offset.x);
  m.OriginY = ClampedPixelSum(Origin.y, Offset.y);
  m.SurfaceWidth = SurfaceWidth;
  m.SurfaceHeight = SurfaceHeight;
  return m;
}

WorldMapping TDrawBox::DrawingMapping() {
  return Mapping();
}

void TDrawBox::AxisChange(LPoint* p) const {
  AxisChangePoint(p, AxisMode);
}

void TDrawBox::GetNowPoint(const TPoint& pixel, LPoint* out) const {
  WorldOfPixel(Mapping(), pixel, out);
}

TColor TDrawBox::GetDispPoint(const LPoint& p, TPoint* out) {
  *out = WorldPixelA(Mapping(), p);
  // The colour is read from DrawCanvas, so it comes from the CashBitmap canvas when cash drawing
  // is on and from the widget otherwise.
  return DrawCanvas->GetPixel(out->x, out->y);
}

bool TDrawBox::PointL2T(const LPoint& p, TPoint* out) const {
  *out = WorldPixelA(Mapping(), p);
  // out is written even when the point falls outside; only the return value says whether it lies
  // within SurfaceWidth by SurfaceHeight.
  return InsideClip(*out, SurfaceWidth, SurfaceHeight);
}

void TDrawBox::SetCanvas(int kind) {
  SurfaceWidth = width();
  SurfaceHeight = height();
  // Kind 2 always picks the widget's own canvas, and any other kind picks the CashBitmap canvas
  // only while CashDraw is on.
  DrawCanvas = kind != 2 && CashDraw ? CashBitmap->Canvas() : Canvas();
}

void TDrawBox::SetCashDraw(bool on) {
  CashDraw = on;
  DrawCanvas = SwitchCashBitmap(*this, on, CashBitmap);
}

void TDrawBox::Bilt() {
  if (CashDraw) {
    CopyCashBitmap(*this, *CashBitmap);
  }
}

void TDrawBox::Init() {
  Scall = 1.0;
  Origin = TPoint(width() / 2, height() / 2);
  Offset = TPoint();
  SurfaceWidth = width();
  SurfaceHeight = height();
}

// Keeps the drawing point under the box centre where it is while the zoom becomes scall.
void TDrawBox::Zoom(double scall) {
  const TPoint c(width() / 2, height() / 2);
  const double s = Scall * DispScall;
  // mx and my are the world coordinates under the centre, with y negated because pixel y grows
  // downward; for a 200 by 100 box with Origin (40,30), no Offset and Scall 1, they are 60 and
  // -20.
  const double mx = (double(c.x) - Origin.x - Offset.x) / s;
  const double my = -(double(c.y) - Origin.y - Offset.y) / s;
  Scall = scall;
  // The scroll offset is folded into the new Origin, so it restarts at zero; with Scall 2 the
  // example gives Origin (-20,10), which puts world (60,-20) back on pixel (100,50).
  Offset = TPoint();
  Origin.x = ClampedPixel(c.x - mx * Scall * DispScall);
  Origin.y = ClampedPixel(c.y + my * Scall * DispScall);
  Invalidate();
}

void TDrawBox::Zoomup() {
  // A step up is bounded by kStepMaxZoom, while a step down is bounded by kMaxZoom.
  Zoom(BoundZoom(Scall * ScallLenge, kMinZoom, kStepMaxZoom));
}

void TDrawBox::Zoomdown() {
  Zoom(BoundZoom(Scall / ScallLenge, kMinZoom, kMaxZoom));
}

void TDrawBox::Resize() {
  TPaintBox::Resize();
  // The CashBitmap is refitted and the surface size refreshed so that later clipping and axis
  // drawing use the new size.
  FitCashBitmap(*this, CashBitmap.get());
  SurfaceWidth = width();
  SurfaceHeight = height();
}
