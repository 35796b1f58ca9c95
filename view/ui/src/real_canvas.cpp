/*
 * Backs the world surface with an off-screen bitmap of its own, 1000 by 1000 pixels at first, as
 * the canvas it paints on, unless SetCanvas hands it another one. Mapping gathers the axis mode,
 * zoom, surface scale, origin and size into a WorldMapping, which the shared helpers map points
 * through. Calls that draw, or that convert points for drawing, take the mapping through
 * DrawingMapping, which also sets Drawn.
 */
#include "view/real_canvas.h"

#include "axis_mode.h"
#include "pixel_clip.h"
#include "world_mapping.h"
#include "world_primitives.h"

namespace {

constexpr int kInitialSize = 1000;

// The bitmap's canvas, or null when the bitmap could not be made.
TCanvas* UsableCanvas(TBitmap& bitmap) {
  // A bitmap with a null image has no canvas to paint on. DrawCanvas is then null, the drawing
  // calls do nothing, and the queries return -1.
  return bitmap.Image().isNull() ? nullptr : bitmap.Canvas();
}

}  // namespace

TRealCanvas::TRealCanvas()
    : TWorldSurface(nullptr, kInitialSize, kInitialSize),
      Bitmap(std::make_unique<TBitmap>(kInitialSize, kInitialSize)) {
  DrawCanvas = UsableCanvas(*Bitmap);
}

TRealCanvas::~TRealCanvas() = default;

WorldMapping TRealCanvas::Mapping() const {
  WorldMapping m;
  m.AxisMode = AxisMode;
  m.Scall = Scall;
  m.Scale = DispScall;
  m.OriginX = Origin.x;
  m.OriginY = Origin.y;
  m.SurfaceWidth = SurfaceWidth;
  m.SurfaceHeight = SurfaceHeight;
  return m;
}

// Drawing calls and drawing conversions come through here, so Drawn records that the surface has
// been drawn on or mapped for drawing.
WorldMapping TRealCanvas::DrawingMapping() {
  Drawn = true;
  return Mapping();
}

void TRealCanvas::Resize(int width, int height) {
  // This is decided before SetSize. A canvas given through SetCanvas stays in use after the
  // resize, while the bitmap's own canvas (or none) is fetched again, because the resized bitmap
  // may have become usable or unusable.
  const bool ownCanvas = DrawCanvas == nullptr || DrawCanvas == Bitmap->Canvas();
  Bitmap->SetSize(width, height);
  if (ownCanvas) {
    DrawCanvas = UsableCanvas(*Bitmap);
  }
  SurfaceWidth = width;
  SurfaceHeight = height;
}

void TRealCanvas::SetCanvas(TCanvas* canvas) {
  if (canvas != nullptr) {
    DrawCanvas = canvas;
  }
}

void TRealCanvas::SetOriginCenter() {
  Origin = TPoint(SurfaceWidth / 2, SurfaceHeight / 2);
}

// Scales the rectangle with no axis mapping and no flip of y. Each edge is truncated and then the
// origin is added. Example: Left 2.5 with s 2 and Origin.x 100 gives 105.
TRect TRealCanvas::GetRect(const TRect& r) const {
  const double s = Scall * DispScall;
  return TRect(ClampedPixelSum(ClampedPixel(r.Left * s), Origin.x),
               ClampedPixelSum(ClampedPixel(r.Top * s), Origin.y),
               ClampedPixelSum(ClampedPixel(r.Right * s), Origin.x),
               ClampedPixelSum(ClampedPixel(r.Bottom * s), Origin.y));
}

void TRealCanvas::AxisChange(LPoint* p) {
  Drawn = true;
  AxisChangePoint(p, AxisMode);
}

// Uses Mapping, not DrawingMapping, so finding the world point under a pixel leaves Drawn as it
// is.
void TRealCanvas::GetNowPoint(const TPoint& pixel, LPoint* out) const {
  WorldOfPixel(Mapping(), pixel, out);
}

// With no canvas it returns -1 and leaves out unwritten. Otherwise out gets the form A pixel, even
// when that pixel lies off the surface, and the colour is read there.
TColor TRealCanvas::GetDispPoint(const LPoint& p, TPoint* out) {
  if (DrawCanvas == nullptr) {
    return -1;
  }
  *out = WorldPixelA(DrawingMapping(), p);
  return DrawCanvas->GetPixel(out->x, out->y);
}

// out is written even when the point falls outside the clip rectangle; the result says which case
// it is.
bool TRealCanvas::PointL2T(const LPoint& p, TPoint* out) {
  *out = WorldPixelA(DrawingMapping(), p);
  return InsideClip(*out, SurfaceWidth, SurfaceHeight);
}

void TRealCanvas::Cls(TColor color) {
  Drawn = true;
  if (DrawCanvas != nullptr) {
    ClearCanvas(*DrawCanvas, color, SurfaceWidth, SurfaceHeight);
  }
}

void TRealCanvas::DrawOrgLine(TColor color) {
  if (DrawCanvas != nullptr) {
    DrawAxes(*DrawCanvas, color, Origin, SurfaceWidth, SurfaceHeight);
  }
}

// Gives -1 without a canvas; otherwise the width in millimetres, truncated to an int.
int TRealCanvas::TextWidth(const std::string& text, const char* face) {
  if (DrawCanvas == nullptr) {
    return -1;
  }
  return ClampedPixel(WorldTextWidth(*DrawCanvas, Mapping(), text, face));
}

int TRealCanvas::AngleTextWidth(double angle, const std::string& text, double height,
                                const char* face) {
  if (DrawCanvas == nullptr) {
    return -1;
  }
  return ClampedPixel(WorldAngleTextWidth(*DrawCanvas, Mapping(), angle, text, height, face));
}
