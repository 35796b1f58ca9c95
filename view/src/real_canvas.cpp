/*
 * Draws world-coordinate figures onto an off-screen bitmap, or onto a borrowed canvas, by handing
 * shared world primitives a WorldMapping built from the object's scale, origin, axis mode and
 * surface size. Every drawing call checks DrawCanvas first; while the bitmap could not be made,
 * drawing does nothing and reading calls return -1. Calls that map a world point for output take
 * DrawingMapping, which sets Drawn. Text measuring and pixel-to-world conversion take Mapping and
 * leave Drawn unchanged. Resize fetches the bitmap's canvas again only when no borrowed canvas is
 * in use.
 */
#include "view/real_canvas.h"

#include "axis_mode.h"
#include "pixel_clip.h"
#include "world_mapping.h"
#include "world_primitives.h"

namespace {

// Equals the default SurfaceWidth and SurfaceHeight, so the bitmap and the mapping agree until the
// first Resize.
constexpr int kInitialSize = 1000;

// The bitmap's canvas, or null when the bitmap could not be made.
TCanvas* UsableCanvas(TBitmap& bitmap) {
  return bitmap.Image().isNull() ? nullptr : bitmap.Canvas();
}

}  // namespace

TRealCanvas::TRealCanvas() : Bitmap(std::make_unique<TBitmap>(kInitialSize, kInitialSize)) {
  // DrawCanvas stays null when the image is null, which makes every operation a no-op.
  DrawCanvas = UsableCanvas(*Bitmap);
}

TRealCanvas::~TRealCanvas() = default;

WorldMapping TRealCanvas::Mapping() const {
  WorldMapping m;
  m.AxisMode = AxisMode;
  m.Scall = Scall;
  // DispScall goes into the mapping's Scale field.
  m.Scale = DispScall;
  m.OriginX = Origin.x;
  m.OriginY = Origin.y;
  m.SurfaceWidth = SurfaceWidth;
  m.SurfaceHeight = SurfaceHeight;
  return m;
}

WorldMapping TRealCanvas::DrawingMapping() {
  Drawn = true;
  return Mapping();
}

void TRealCanvas::Resize(int width, int height) {
  // Ownership is judged before SetSize. A borrowed canvas is kept; a null canvas or the bitmap's
  // own canvas is fetched again afterwards, so a failed bitmap becomes usable once a resize
  // succeeds.
  const bool ownCanvas = DrawCanvas == nullptr || DrawCanvas == Bitmap->Canvas();
  Bitmap->SetSize(width, height);
  if (ownCanvas) {
    DrawCanvas = UsableCanvas(*Bitmap);
  }
  // The size is recorded even when the bitmap could not be made, so clipping and centring use the
  // requested size.
  SurfaceWidth = width;
  SurfaceHeight = height;
}

void TRealCanvas::SetCanvas(TCanvas* canvas) {
  // A null argument is ignored. Passing Bitmap->Canvas() is the way back to the bitmap's own
  // canvas.
  if (canvas != nullptr) {
    DrawCanvas = canvas;
  }
}

void TRealCanvas::SetOriginCenter() {
  // Integer halves: 1000 by 1000 gives (500, 500), and a width of 999 gives x 499.
  Origin = TPoint(SurfaceWidth / 2, SurfaceHeight / 2);
}

// Example: Scall 2 and DispScall 1.5 give s = 3, so Left 10 becomes pixel 30 + Origin.x. Top grows
// downward here, since y is not turned.
TRect TRealCanvas::GetRect(const TRect& r) const {
  const double s = Scall * DispScall;
  return TRect(ClampedPixelSum(ClampedPixel(r.Left * s), Origin.x),
               ClampedPixelSum(ClampedPixel(r.Top * s), Origin.y),
               ClampedPixelSum(ClampedPixel(r.Right * s), Origin.x),
               ClampedPixelSum(ClampedPixel(r.Bottom * s), Origin.y));
}

void TRealCanvas::AxisChange(LPoint* p) {
  // Marks the canvas drawn even though it only transforms a point.
  Drawn = true;
  AxisChangePoint(p, AxisMode);
}

void TRealCanvas::GetNowPoint(const TPoint& pixel, LPoint* out) const {
  WorldOfPixel(Mapping(), pixel, out);
}

TColor TRealCanvas::GetDispPoint(const LPoint& p, TPoint* out) {
  if (DrawCanvas == nullptr) {
    return -1;
  }
  *out = WorldPixelA(DrawingMapping(), p);
  // out is written before the colour is read, so the caller gets the pixel position along with its
  // colour.
  return DrawCanvas->GetPixel(out->x, out->y);
}

// Needs no canvas and draws nothing, yet marks the canvas drawn through DrawingMapping. out is set
// even when the result is false.
bool TRealCanvas::PointL2T(const LPoint& p, TPoint* out) {
  *out = WorldPixelA(DrawingMapping(), p);
  return InsideClip(*out, SurfaceWidth, SurfaceHeight);
}

void TRealCanvas::SetColor(const TColor& color) {
  if (DrawCanvas != nullptr) {
    SetCanvasColor(*DrawCanvas, color);
  }
}

void TRealCanvas::InitColor() {
  if (DrawCanvas != nullptr) {
    InitCanvasColor(*DrawCanvas);
  }
}

void TRealCanvas::Cls(TColor color) {
  // Drawn is set before the null check, so a clear counts even without a usable bitmap.
  Drawn = true;
  if (DrawCanvas != nullptr) {
    ClearCanvas(*DrawCanvas, color, SurfaceWidth, SurfaceHeight);
  }
}

void TRealCanvas::DrawOrgLine(TColor color) {
  if (DrawCanvas != nullptr) {
    // Origin is used directly; unlike TDrawBox, there is no scroll offset to add.
    DrawAxes(*DrawCanvas, color, Origin, SurfaceWidth, SurfaceHeight);
  }
}

bool TRealCanvas::IsClip(int v, int axis) const {
  return InsideClipRange(v, axis, SurfaceWidth, SurfaceHeight);
}

bool TRealCanvas::ss(TPoint* out, TPoint p1, TPoint p2, TPoint p3, TPoint p4) const {
  return SegmentCrossing(out, p1, p2, p3, p4);
}

void TRealCanvas::Line(const LPoint& a, const LPoint& b) {
  if (DrawCanvas != nullptr) {
    WorldLine(*DrawCanvas, DrawingMapping(), a, b);
  }
}

void TRealCanvas::MoveTo(const LPoint& p) {
  if (DrawCanvas != nullptr) {
    WorldMoveTo(*DrawCanvas, DrawingMapping(), p);
  }
}

void TRealCanvas::LineTo(const LPoint& p) {
  if (DrawCanvas != nullptr) {
    WorldLineTo(*DrawCanvas, DrawingMapping(), p);
  }
}

void TRealCanvas::Pixel(const LPoint& p, const TColor& color) {
  if (DrawCanvas != nullptr) {
    WorldPixel(*DrawCanvas, DrawingMapping(), p, color);
  }
}

TColor TRealCanvas::GetPixel(const LPoint& p) {
  if (DrawCanvas == nullptr) {
    return -1;
  }
  return WorldGetPixel(*DrawCanvas, DrawingMapping(), p);
}

void TRealCanvas::PSet(const LPoint& p, double r, bool fill) {
  if (DrawCanvas != nullptr) {
    WorldPSet(*DrawCanvas, DrawingMapping(), p, r, fill);
  }
}

void TRealCanvas::Circle(const LPoint& c, double r) {
  if (DrawCanvas != nullptr) {
    WorldCircle(*DrawCanvas, DrawingMapping(), c, r);
  }
}

void TRealCanvas::Arc(const LPoint& c, double r, const LPoint& ps, const LPoint& pe) {
  if (DrawCanvas != nullptr) {
    WorldArc(*DrawCanvas, DrawingMapping(), c, r, ps, pe, false);
  }
}

void TRealCanvas::Chord(const LPoint& c, double r, const LPoint& ps, const LPoint& pe) {
  if (DrawCanvas != nullptr) {
    WorldArc(*DrawCanvas, DrawingMapping(), c, r, ps, pe, true);
  }
}

void TRealCanvas::Rectangle(const LPoint& a, const LPoint& b) {
  if (DrawCanvas != nullptr) {
    WorldRectangle(*DrawCanvas, DrawingMapping(), a, b);
  }
}

void TRealCanvas::FloodFill(const LPoint& p, TColor color, TFillStyle style) {
  if (DrawCanvas != nullptr) {
    WorldFloodFill(*DrawCanvas, DrawingMapping(), p, color, style);
  }
}

void TRealCanvas::PolyLine(const LPoint* pts, int n, TPoint* buf) {
  if (DrawCanvas != nullptr) {
    WorldPoints(*DrawCanvas, DrawingMapping(), pts, n, buf, PointFigure::Polyline);
  }
}

// The points are already pixels, so Drawn is not set.
void TRealCanvas::PolyLine2(const TPoint* pts, int last) {
  if (DrawCanvas != nullptr) {
    PixelPolyline(*DrawCanvas, pts, last);
  }
}

void TRealCanvas::Polygon(const LPoint* pts, int n, TPoint* buf) {
  if (DrawCanvas != nullptr) {
    WorldPoints(*DrawCanvas, DrawingMapping(), pts, n, buf, PointFigure::Polygon);
  }
}

void TRealCanvas::Bezier(const LPoint* pts, int n, TPoint* buf) {
  if (DrawCanvas != nullptr) {
    WorldPoints(*DrawCanvas, DrawingMapping(), pts, n, buf, PointFigure::Bezier);
  }
}

// Routing through the array overload gives the null check and Drawn for free.
void TRealCanvas::Bezier(const LPoint& p1, const LPoint& p2, const LPoint& p3, const LPoint& p4) {
  const LPoint pts[] = {p1, p2, p3, p4};
  Bezier(pts, 4);
}

void TRealCanvas::TextOutA(const LPoint& p, const char* text, const char* face) {
  if (DrawCanvas != nullptr) {
    WorldTextOut(*DrawCanvas, DrawingMapping(), p, text, face);
  }
}

int TRealCanvas::TextWidth(const std::string& text, const char* face) {
  if (DrawCanvas == nullptr) {
    return -1;
  }
  // Measured with Mapping, so measuring leaves Drawn unchanged. The double width is truncated, for
  // example 12.7 to 12.
  return ClampedPixel(WorldTextWidth(*DrawCanvas, Mapping(), text, face));
}

int TRealCanvas::AngleTextWidth(double angle, const std::string& text, double height,
                                const char* face) {
  if (DrawCanvas == nullptr) {
    return -1;
  }
  // Same as TextWidth: a width of 8.9 at the given angle returns 8.
  return ClampedPixel(WorldAngleTextWidth(*DrawCanvas, Mapping(), angle, text, height, face));
}

void TRealCanvas::AngleTextOut(const LPoint& p, double angle, const char* text, double height,
                               const char* face) {
  if (DrawCanvas != nullptr) {
    WorldAngleTextOut(*DrawCanvas, DrawingMapping(), p, angle, text, height, face);
  }
}
