// TWorldSurface: the drawing operations in world coordinates shared by the drawing box and
// the off-screen world canvas. Each paints on DrawCanvas through the mapping the surface gives
// for a drawing operation.
#pragma once

#include "platform_ui/canvas.h"
#include "tangrel/records.h"

struct WorldMapping;

class TWorldSurface {
 public:
  TWorldSurface(const TWorldSurface&) = delete;
  TWorldSurface& operator=(const TWorldSurface&) = delete;

  // The canvas every drawing operation paints on; while null, the operations do nothing.
  TCanvas* DrawCanvas;
  int SurfaceHeight;
  int SurfaceWidth;

  void SetColor(const TColor& color);
  void InitColor();
  bool IsClip(int v, int axis) const;
  bool ss(TPoint* out, TPoint p1, TPoint p2, TPoint p3, TPoint p4) const;
  void Line(const LPoint& a, const LPoint& b);
  // The pixels Line would draw a-b between; false when it would draw nothing.
  bool LinePixels(const LPoint& a, const LPoint& b, TPoint& p0, TPoint& p1);
  void MoveTo(const LPoint& p);
  void LineTo(const LPoint& p);
  void Pixel(const LPoint& p, const TColor& color);
  // -1 without a canvas.
  TColor GetPixel(const LPoint& p);
  void PSet(const LPoint& p, double r, bool fill);
  void Circle(const LPoint& c, double r);
  void Arc(const LPoint& c, double r, const LPoint& ps, const LPoint& pe);
  void Chord(const LPoint& c, double r, const LPoint& ps, const LPoint& pe);
  void Rectangle(const LPoint& a, const LPoint& b);
  void FloodFill(const LPoint& p, TColor color, TFillStyle style);
  void PolyLine(const LPoint* pts, int n, TPoint* buf = nullptr);
  void PolyLine2(const TPoint* pts, int last);
  void Polygon(const LPoint* pts, int n, TPoint* buf = nullptr);
  void Bezier(const LPoint* pts, int n, TPoint* buf = nullptr);
  void Bezier(const LPoint& p1, const LPoint& p2, const LPoint& p3, const LPoint& p4);
  // Texts and faces are CP932.
  void TextOutA(const LPoint& p, const char* text, const char* face);
  void AngleTextOut(const LPoint& p, double angle, const char* text, double height,
                    const char* face);

 protected:
  TWorldSurface(TCanvas* canvas, int width, int height)
      : DrawCanvas(canvas), SurfaceHeight(height), SurfaceWidth(width) {}
  ~TWorldSurface() = default;

  // The mapping of an operation that paints a world point.
  virtual WorldMapping DrawingMapping() = 0;
};
