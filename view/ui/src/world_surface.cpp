// The shared drawing operations: each maps its world points and paints on DrawCanvas.
#include "view/world_surface.h"

#include "pixel_clip.h"
#include "world_mapping.h"
#include "world_primitives.h"

// DrawCanvas can be null when no usable canvas exists, and the methods here then skip the work.
// Here that means setting colours does nothing.
void TWorldSurface::SetColor(const TColor& color) {
  if (DrawCanvas != nullptr) {
    SetCanvasColor(*DrawCanvas, color);
  }
}

void TWorldSurface::InitColor() {
  if (DrawCanvas != nullptr) {
    InitCanvasColor(*DrawCanvas);
  }
}

// A non-zero axis tests x against width - 2, and zero tests y against height - 2. Example: width
// 100 allows x from 0 to 98.
bool TWorldSurface::IsClip(int v, int axis) const {
  return InsideClipRange(v, axis, SurfaceWidth, SurfaceHeight);
}

// Forwards to SegmentCrossing and uses none of the surface's state.
bool TWorldSurface::ss(TPoint* out, TPoint p1, TPoint p2, TPoint p3, TPoint p4) const {
  return SegmentCrossing(out, p1, p2, p3, p4);
}

void TWorldSurface::Line(const LPoint& a, const LPoint& b) {
  if (DrawCanvas != nullptr) {
    // DrawingMapping is called only after the canvas check, so a surface without a canvas never
    // calls it.
    WorldLine(*DrawCanvas, DrawingMapping(), a, b);
  }
}

bool TWorldSurface::LinePixels(const LPoint& a, const LPoint& b, TPoint& p0, TPoint& p1) {
  // Returns false both without a canvas and when nothing is visible. On false, p0 and p1 may be
  // untouched or may hold the unclipped pixels.
  return DrawCanvas != nullptr && WorldLinePixels(DrawingMapping(), a, b, p0, p1);
}

void TWorldSurface::MoveTo(const LPoint& p) {
  if (DrawCanvas != nullptr) {
    // Uses form A and is not clipped, unlike Line.
    WorldMoveTo(*DrawCanvas, DrawingMapping(), p);
  }
}

void TWorldSurface::LineTo(const LPoint& p) {
  if (DrawCanvas != nullptr) {
    WorldLineTo(*DrawCanvas, DrawingMapping(), p);
  }
}

void TWorldSurface::Pixel(const LPoint& p, const TColor& color) {
  if (DrawCanvas != nullptr) {
    WorldPixel(*DrawCanvas, DrawingMapping(), p, color);
  }
}

TColor TWorldSurface::GetPixel(const LPoint& p) {
  if (DrawCanvas == nullptr) {
    // -1 stands for "no canvas", as in the real canvas's queries.
    return -1;
  }
  return WorldGetPixel(*DrawCanvas, DrawingMapping(), p);
}

void TWorldSurface::PSet(const LPoint& p, double r, bool fill) {
  if (DrawCanvas != nullptr) {
    // r stays in millimetres of the surface; WorldPSet does not apply the zoom to it.
    WorldPSet(*DrawCanvas, DrawingMapping(), p, r, fill);
  }
}

void TWorldSurface::Circle(const LPoint& c, double r) {
  if (DrawCanvas != nullptr) {
    WorldCircle(*DrawCanvas, DrawingMapping(), c, r);
  }
}

void TWorldSurface::Arc(const LPoint& c, double r, const LPoint& ps, const LPoint& pe) {
  if (DrawCanvas != nullptr) {
    // Arc and Chord share WorldArc; the flag picks the outline or the closed shape.
    WorldArc(*DrawCanvas, DrawingMapping(), c, r, ps, pe, false);
  }
}

void TWorldSurface::Chord(const LPoint& c, double r, const LPoint& ps, const LPoint& pe) {
  if (DrawCanvas != nullptr) {
    WorldArc(*DrawCanvas, DrawingMapping(), c, r, ps, pe, true);
  }
}

void TWorldSurface::Rectangle(const LPoint& a, const LPoint& b) {
  if (DrawCanvas != nullptr) {
    WorldRectangle(*DrawCanvas, DrawingMapping(), a, b);
  }
}

void TWorldSurface::FloodFill(const LPoint& p, TColor color, TFillStyle style) {
  if (DrawCanvas != nullptr) {
    WorldFloodFill(*DrawCanvas, DrawingMapping(), p, color, style);
  }
}

// A given buf must have room for n points. A null buf lets WorldPoints use its own array.
void TWorldSurface::PolyLine(const LPoint* pts, int n, TPoint* buf) {
  if (DrawCanvas != nullptr) {
    WorldPoints(*DrawCanvas, DrawingMapping(), pts, n, buf, PointFigure::Polyline);
  }
}

void TWorldSurface::PolyLine2(const TPoint* pts, int last) {
  if (DrawCanvas != nullptr) {
    // The points are already pixels, so there is no mapping and no DrawingMapping call, only the
    // canvas check.
    PixelPolyline(*DrawCanvas, pts, last);
  }
}

void TWorldSurface::Polygon(const LPoint* pts, int n, TPoint* buf) {
  if (DrawCanvas != nullptr) {
    WorldPoints(*DrawCanvas, DrawingMapping(), pts, n, buf, PointFigure::Polygon);
  }
}

void TWorldSurface::Bezier(const LPoint* pts, int n, TPoint* buf) {
  if (DrawCanvas != nullptr) {
    WorldPoints(*DrawCanvas, DrawingMapping(), pts, n, buf, PointFigure::Bezier);
  }
}

void TWorldSurface::Bezier(const LPoint& p1, const LPoint& p2, const LPoint& p3, const LPoint& p4) {
  const LPoint pts[] = {p1, p2, p3, p4};
  // Passes no buffer, so a temporary array is made for the four points. The canvas check happens
  // in the overload called here.
  Bezier(pts, 4);
}

void TWorldSurface::TextOutA(const LPoint& p, const char* text, const char* face) {
  if (DrawCanvas != nullptr) {
    // p becomes the top-left corner of the horizontal text, by form A.
    WorldTextOut(*DrawCanvas, DrawingMapping(), p, text, face);
  }
}

void TWorldSurface::AngleTextOut(const LPoint& p, double angle, const char* text, double height,
                                 const char* face) {
  if (DrawCanvas != nullptr) {
    // The text is shifted by one height so that p is its lower-left corner, in a font rotated by
    // angle.
    WorldAngleTextOut(*DrawCanvas, DrawingMapping(), p, angle, text, height, face);
  }
}
