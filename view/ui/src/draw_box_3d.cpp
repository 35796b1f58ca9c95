/*
 * Draws a three-dimensional scene into a paint box by scaling each AXIS point by Scall and turning
 * it by the three Afine angles. It then maps the point to a pixel from its x and y plus Origin and
 * Offset, keeping z only as depth. All drawing goes to DrawCanvas, which is the widget canvas or,
 * once SetCashDraw is on, the CashBitmap canvas that Bilt copies to the widget. The three mouse
 * handlers share BandActive, BandStart and BandEnd to run a rubber band with the button other than
 * UseButton. Releasing the band zooms so that the band's top-left corner lands on the box's
 * top-left corner.
 */
#include "view/draw_box_3d.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "cash_bitmap.h"
#include "pixel_clip.h"
#include "tangrel/records.h"

namespace {

// The step bounds apply only in StepZoom and the band bound only in MRectEnd.
constexpr double kLargestStepZoom = 3000;
constexpr double kSmallestStepZoom = 0.0001;
constexpr double kLargestBandZoom = 100000;

// A pixel value as an int; values beyond the int range are held at its ends.
int ClampToPixel(double v) {
  // NaN is mapped to 0 here, because std::clamp would pass NaN through and converting NaN to int
  // is undefined.
  if (std::isnan(v)) {
    return 0;
  }
  return int(std::clamp(v, double(INT_MIN), double(INT_MAX)));
}

// Cosine and sine of an angle in degrees, each zero-snapped.
void Turn(double degrees, double& cosine, double& sine) {
  // Angles arrive in degrees and are turned into the argument of std::cos and std::sin by
  // multiplying with DEG.
  cosine = ZeroSnap(std::cos(degrees * DEG));
  sine = ZeroSnap(std::sin(degrees * DEG));
}

}  // namespace

TDrawBox3D::TDrawBox3D(QWidget* owner) : TPaintBox(owner), DrawCanvas(Canvas()) {
  Canvas()->Pen.Color = clBlack;
  Canvas()->Brush.Color = clWhite;
}

TDrawBox3D::~TDrawBox3D() = default;

// The point is scaled first, then turned about the x axis by Afine.x, then about y by Afine.y, and
// last about z by Afine.z; the turns do not commute, so reordering them changes every picture.
void TDrawBox3D::afcal(AXIS& p) const {
  double x = p.x * Scall;
  double y = p.y * Scall;
  double z = p.z * Scall;
  double c = 0;
  double s = 0;
  Turn(Afine.x, c, s);
  const double yx = y * c - z * s;
  const double zx = y * s + z * c;
  y = yx;
  z = zx;
  Turn(Afine.y, c, s);
  const double xy = x * c + z * s;
  const double zy = -x * s + z * c;
  x = xy;
  z = zy;
  Turn(Afine.z, c, s);
  p.x = x * c - y * s;
  p.y = x * s + y * c;
  p.z = z;
}

AXIS TDrawBox3D::Gaxis(const AXIS& p) const {
  AXIS turned = p;
  afcal(turned);
  // x and -y are truncated before Origin and Offset are added; y is negated so that world y up
  // becomes pixel y down, and z passes through untouched. For example, a turned point (10.7, 5.2)
  // with Origin (100,50) and no Offset gives pixel (110,45).
  return {double(ClampToPixel(std::trunc(turned.x) + Origin.x + Offset.x)),
          double(ClampToPixel(std::trunc(-turned.y) + Origin.y + Offset.y)), turned.z};
}

TPoint TDrawBox3D::Gposi(const AXIS& p) const {
  const AXIS pixel = Gaxis(p);
  return TPoint(int(pixel.x), int(pixel.y));
}

bool TDrawBox3D::IsClip(int v, int axis) const {
  return InsideClipRange(v, axis, width(), height());
}

bool TDrawBox3D::ss(TPoint* out, TPoint p1, TPoint p2, TPoint p3, TPoint p4) const {
  return SegmentCrossing(out, p1, p2, p3, p4);
}

void TDrawBox3D::Line(const AXIS& a, const AXIS& b) {
  TPoint p1 = Gposi(a);
  TPoint p2 = Gposi(b);
  // Both ends are clipped to the box, and nothing is drawn when ClipSegment reports false; MoveTo
  // and LineTo below go to the canvas without this clipping.
  if (!ClipSegment(p1, p2, width(), height())) {
    return;
  }
  DrawCanvas->MoveTo(p1.x, p1.y);
  DrawCanvas->LineTo(p2.x, p2.y);
}

void TDrawBox3D::MoveTo(const AXIS& p) {
  const TPoint pixel = Gposi(p);
  DrawCanvas->MoveTo(pixel.x, pixel.y);
}

void TDrawBox3D::LineTo(const AXIS& p) {
  const TPoint pixel = Gposi(p);
  DrawCanvas->LineTo(pixel.x, pixel.y);
}

namespace {

std::vector<TPoint> PixelsOf(const TDrawBox3D& box, const AXIS* points, int last) {
  std::vector<TPoint> pixels;
  // points[0] through points[last] are all converted, so last is the index of the final point, not
  // a count; a negative last gives an empty list.
  for (int i = 0; i <= last; ++i) {
    pixels.push_back(box.Gposi(points[i]));
  }
  return pixels;
}

}  // namespace

void TDrawBox3D::Polygon(const AXIS* points, int last) {
  DrawCanvas->Polygon(PixelsOf(*this, points, last));
}

void TDrawBox3D::Polyline(const AXIS* points, int last) {
  DrawCanvas->Polyline(PixelsOf(*this, points, last));
}

void TDrawBox3D::PSet(const AXIS& p, int r) {
  const TPoint pixel = Gposi(p);
  // r is in pixels and is not multiplied by Scall; the ellipse is outlined with the pen and filled
  // with the brush.
  DrawCanvas->Ellipse(pixel.x - r, pixel.y - r, pixel.x + r, pixel.y + r);
}

void TDrawBox3D::Cls(TColor color) {
  // Pen and brush are both set to the fill colour so that the rectangle has no differing border,
  // then restored so later drawing keeps its colours.
  const TColor pen = DrawCanvas->Pen.Color;
  const TColor brush = DrawCanvas->Brush.Color;
  DrawCanvas->Pen.Color = color;
  DrawCanvas->Brush.Color = color;
  DrawCanvas->Rectangle(0, 0, width(), height());
  DrawCanvas->Pen.Color = pen;
  DrawCanvas->Brush.Color = brush;
}

void TDrawBox3D::SetColor(TColor color) {
  DrawCanvas->Pen.Color = color;
}

void TDrawBox3D::SetBColor(TColor color) {
  DrawCanvas->Brush.Color = color;
}

void TDrawBox3D::Init() {
  Scall = 1.0;
  Origin = TPoint(width() / 2, height() / 2);
  Offset = TPoint(0, 0);
}

void TDrawBox3D::Zoomup() {
  StepZoom(true);
}

void TDrawBox3D::Zoomdown() {
  StepZoom(false);
}

// One step about the box's centre; the zoom is held in its bounds after the origin is set.
void TDrawBox3D::StepZoom(bool in) {
  const TPoint centre(width() / 2, height() / 2);
  // u and v are the centre's coordinates after the turn, truncated to whole units; v is not
  // negated because it stays in pixel-y orientation. For a 200 by 100 box with Origin (40,30), no
  // Offset, Scall 1 and ScallLenge 1.2, zooming in gives u 60, v 20 and the new Origin (28,26).
  const double u = std::trunc((double(centre.x) - Origin.x - Offset.x) / Scall);
  const double v = std::trunc((double(centre.y) - Origin.y - Offset.y) / Scall);
  Scall = in ? Scall * ScallLenge : Scall / ScallLenge;
  Offset = TPoint(0, 0);
  Origin = TPoint(ClampToPixel(std::trunc(centre.x - u * Scall)),
                  ClampToPixel(std::trunc(centre.y - v * Scall)));
  Scall = in ? std::min(Scall, kLargestStepZoom) : std::max(Scall, kSmallestStepZoom);
}

void TDrawBox3D::SetCashDraw(bool on) {
  CashDraw = on;
  DrawCanvas = SwitchCashBitmap(*this, on, CashBitmap);
}

void TDrawBox3D::Bilt() {
  // Without cash drawing the picture is already on the widget, so there is nothing to copy.
  if (CashDraw) {
    CopyCashBitmap(*this, *CashBitmap);
  }
}

void TDrawBox3D::Resize() {
  TPaintBox::Resize();
  FitCashBitmap(*this, CashBitmap.get());
}

void TDrawBox3D::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  TPaintBox::MouseDown(Button, Shift, X, Y);
  MRectStart(Button, X, Y);
}

void TDrawBox3D::MouseMove(TShiftState Shift, int X, int Y) {
  TPaintBox::MouseMove(Shift, X, Y);
  MRect(Shift, X, Y);
}

void TDrawBox3D::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  TPaintBox::MouseUp(Button, Shift, X, Y);
  MRectEnd(Button, X, Y);
}

// The band outline on the box's own canvas in not-XOR, so drawing it again erases it.
void TDrawBox3D::DrawBandOutline() {
  const TPoint outline[] = {BandStart, TPoint(BandEnd.x, BandStart.y), BandEnd,
                            TPoint(BandStart.x, BandEnd.y), BandStart};
  TCanvas* own = Canvas();
  own->Pen.Mode = pmNotXor;
  own->Polyline(outline);
  // Copy mode is restored so that ordinary drawing on the widget is not XORed.
  own->Pen.Mode = pmCopy;
}

// The band follows the other of the left and right buttons than UseButton.
bool TDrawBox3D::HoldsTrackingButton(TShiftState shift) const {
  switch (UseButton) {
    case mbLeft:
      return shift.Contains(ssRight);
    case mbRight:
      return shift.Contains(ssLeft);
    default:
      return false;
  }
}

void TDrawBox3D::MRectStart(TMouseButton Button, int X, int Y) {
  MousePos = TPoint(X, Y);
  // Pressing UseButton cancels an active band and erases its outline by drawing it once more; any
  // other button starts a new, zero-size band at the press point, with no outline drawn yet.
  if (Button == UseButton) {
    if (BandActive) {
      BandActive = false;
      DrawBandOutline();
    }
    return;
  }
  BandStart = BandEnd = TPoint(X, Y);
  BandActive = true;
}

void TDrawBox3D::MRect(TShiftState Shift, int X, int Y) {
  // BandBusy makes a nested call return at once, so the outline is never drawn an odd number of
  // times by overlapping moves.
  if (BandBusy) {
    return;
  }
  BandBusy = true;
  MousePos = TPoint(X, Y);
  if (BandActive) {
    DrawBandOutline();
    BandEnd = TPoint(X, Y);
    // The outline at the old end has just been erased, so it is redrawn at the new end only while
    // the tracking button is held; otherwise the band is dropped with nothing left on screen.
    if (HoldsTrackingButton(Shift)) {
      DrawBandOutline();
    } else {
      BandActive = false;
    }
  }
  BandBusy = false;
}

void TDrawBox3D::MRectEnd(TMouseButton, int X, int Y) {
  MousePos = TPoint(X, Y);
  if (!BandActive) {
    return;
  }
  BandActive = false;
  DrawBandOutline();
  BandEnd = TPoint(X, Y);
  DrawBandOutline();
  // Differences are taken in 64 bits so that band corners at the ends of the int range cannot
  // overflow.
  const int64_t dx = int64_t(BandEnd.x) - BandStart.x;
  const int64_t dy = int64_t(BandEnd.y) - BandStart.y;
  // A band with no width or no height, such as a plain click, changes nothing.
  if (dx == 0 || dy == 0) {
    return;
  }
  // The longer side decides; a band larger than the box still zooms by 1, never by 0.
  const int64_t factor = std::max<int64_t>(
      1, std::llabs(dx) > std::llabs(dy) ? std::llabs(width() / dx) : std::llabs(height() / dy));
  // u and v are the band's top-left corner in turned units. For a 400 by 300 box with Origin
  // (200,150) and Scall 1, a band from (100,50) to (200,100) gives factor 400/100 = 4 and u = v =
  // -100. The new Origin is then (400,400), which maps that corner to pixel (0,0).
  const double u = (double(std::min(BandStart.x, BandEnd.x)) - Origin.x - Offset.x) / Scall;
  const double v = (double(std::min(BandStart.y, BandEnd.y)) - Origin.y - Offset.y) / Scall;
  Scall = std::min(Scall * double(factor), kLargestBandZoom);
  Origin = TPoint(ClampToPixel(-std::trunc(u * Scall)), ClampToPixel(-std::trunc(v * Scall)));
  Offset = TPoint(0, 0);
  Invalidate();
}
