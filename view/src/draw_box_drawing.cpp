// The drawing box's drawing operations on its current surface.
#include "pixel_clip.h"
#include "view/draw_box.h"
#include "world_mapping.h"
#include "world_primitives.h"

// Colour changes go straight to DrawCanvas with no null check, relying on the class's rule that
// DrawCanvas is never null; TRealCanvas checks for null instead.
void TDrawBox::SetColor(const TColor& color) {
  SetCanvasColor(*DrawCanvas, color);
}

void TDrawBox::InitColor() {
  InitCanvasColor(*DrawCanvas);
}

// The cleared area is the widget's current width() and height(), not SurfaceWidth and
// SurfaceHeight, which the axes and the clip test use.
void TDrawBox::Cls(TColor color) {
  ClearCanvas(*DrawCanvas, color, width(), height());
}

void TDrawBox::DrawOrgLine(TColor color) {
  // The axes cross at Origin shifted by the scroll Offset. For example, Origin (500, 400) with
  // Offset (-20, 30) puts the crossing at pixel (480, 430).
  const TPoint origin(ClampedPixelSum(Origin.x, Offset.x), ClampedPixelSum(Origin.y, Offset.y));
  DrawAxes(*DrawCanvas, color, origin, SurfaceWidth, SurfaceHeight);
}

// Uses the same helper as TRealCanvas, so both surfaces share one clip rule for their sizes.
bool TDrawBox::IsClip(int v, int axis) const {
  return InsideClipRange(v, axis, SurfaceWidth, SurfaceHeight);
}

// The crossing test is the shared SegmentCrossing helper; it uses no field of the box.
bool TDrawBox::ss(TPoint* out, TPoint p1, TPoint p2, TPoint p3, TPoint p4) const {
  return SegmentCrossing(out, p1, p2, p3, p4);
}

// Each world operation calls Mapping() anew rather than keeping a stored mapping, so it works from
// the box's state at the time of the call.
void TDrawBox::Line(const LPoint& a, const LPoint& b) {
  WorldLine(*DrawCanvas, Mapping(), a, b);
}

void TDrawBox::MoveTo(const LPoint& p) {
  WorldMoveTo(*DrawCanvas, Mapping(), p);
}

void TDrawBox::LineTo(const LPoint& p) {
  WorldLineTo(*DrawCanvas, Mapping(), p);
}

void TDrawBox::Pixel(const LPoint& p, const TColor& color) {
  WorldPixel(*DrawCanvas, Mapping(), p, color);
}

TColor TDrawBox::GetPixel(const LPoint& p) {
  return WorldGetPixel(*DrawCanvas, Mapping(), p);
}

void TDrawBox::PSet(const LPoint& p, double r, bool fill) {
  WorldPSet(*DrawCanvas, Mapping(), p, r, fill);
}

void TDrawBox::Circle(const LPoint& c, double r) {
  WorldCircle(*DrawCanvas, Mapping(), c, r);
}

void TDrawBox::Arc(const LPoint& c, double r, const LPoint& ps, const LPoint& pe) {
  WorldArc(*DrawCanvas, Mapping(), c, r, ps, pe, false);
}

void TDrawBox::Chord(const LPoint& c, double r, const LPoint& ps, const LPoint& pe) {
  WorldArc(*DrawCanvas, Mapping(), c, r, ps, pe, true);
}

void TDrawBox::Rectangle(const LPoint& a, const LPoint& b) {
  WorldRectangle(*DrawCanvas, Mapping(), a, b);
}

void TDrawBox::FloodFill(const LPoint& p, TColor color, TFillStyle style) {
  WorldFloodFill(*DrawCanvas, Mapping(), p, color, style);
}

void TDrawBox::PolyLine(const LPoint* pts, int n, TPoint* buf) {
  WorldPoints(*DrawCanvas, Mapping(), pts, n, buf, PointFigure::Polyline);
}

// The points are already pixels, so no mapping is built and no scale, origin or offset is applied.
void TDrawBox::PolyLine2(const TPoint* pts, int last) {
  PixelPolyline(*DrawCanvas, pts, last);
}

void TDrawBox::Polygon(const LPoint* pts, int n, TPoint* buf) {
  WorldPoints(*DrawCanvas, Mapping(), pts, n, buf, PointFigure::Polygon);
}

void TDrawBox::Bezier(const LPoint* pts, int n, TPoint* buf) {
  WorldPoints(*DrawCanvas, Mapping(), pts, n, buf, PointFigure::Bezier);
}

// The four points are copied into a local array and passed to the array overload, with buf left at
// its default of null.
void TDrawBox::Bezier(const LPoint& p1, const LPoint& p2, const LPoint& p3, const LPoint& p4) {
  const LPoint pts[] = {p1, p2, p3, p4};
  Bezier(pts, 4);
}

void TDrawBox::TextOutA(const LPoint& p, const char* text, const char* face) {
  WorldTextOut(*DrawCanvas, Mapping(), p, text, face);
}

// The helper's double is returned unchanged, whereas TRealCanvas::TextWidth truncates it to an
// int.
double TDrawBox::TextWidth(const std::string& text, const char* face) {
  return WorldTextWidth(*DrawCanvas, Mapping(), text, face);
}

double TDrawBox::AngleTextWidth(double angle, const std::string& text, double height,
                                const char* face) {
  return WorldAngleTextWidth(*DrawCanvas, Mapping(), angle, text, height, face);
}

void TDrawBox::AngleTextOut(const LPoint& p, double angle, const char* text, double height,
                            const char* face) {
  WorldAngleTextOut(*DrawCanvas, Mapping(), p, angle, text, height, face);
}
