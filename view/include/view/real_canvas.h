// TRealCanvas: an off-screen bitmap drawn in world coordinates with the drawing box's
// coordinate model and operations, without scroll offset, cache and mouse.
#pragma once

#include <memory>
#include <string>

#include "platform_ui/bitmap.h"
#include "tangrel/records.h"

struct WorldMapping;

class TRealCanvas {
 public:
  TRealCanvas();
  ~TRealCanvas();
  TRealCanvas(const TRealCanvas&) = delete;
  TRealCanvas& operator=(const TRealCanvas&) = delete;

  double Scall = 1.0;
  double DispScall = 1.0;
  // Pixel of world (0, 0) in the bitmap.
  TPoint Origin;
  int AxisMode = 1;
  // The bitmap's canvas or one given with SetCanvas; null only when the bitmap could not be
  // made, and then every operation does nothing.
  TCanvas* DrawCanvas = nullptr;
  std::unique_ptr<TBitmap> Bitmap;
  int SurfaceHeight = 1000;
  int SurfaceWidth = 1000;
  // Drawn on, cleared or selected for output since construction; never cleared again.
  bool Drawn = false;

  void Resize(int width, int height);
  // A non-null canvas becomes DrawCanvas (borrowed).
  void SetCanvas(TCanvas* canvas);
  void SetScall(double scall) { Scall = scall; }
  void SetDispScall(double scall) { DispScall = scall; }
  void SetOrigin(const TPoint& origin) { Origin = origin; }
  void SetOriginCenter();
  // Pixel rectangle of a rectangle of whole millimetres, without the axis mode or turning y.
  TRect GetRect(const TRect& r) const;

  void AxisChange(LPoint* p);
  void GetNowPoint(const TPoint& pixel, LPoint* out) const;
  // -1 without a canvas.
  TColor GetDispPoint(const LPoint& p, TPoint* out);
  bool PointL2T(const LPoint& p, TPoint* out);

  void SetColor(const TColor& color);
  void InitColor();
  void Cls(TColor color);
  void DrawOrgLine(TColor color);
  bool IsClip(int v, int axis) const;
  bool ss(TPoint* out, TPoint p1, TPoint p2, TPoint p3, TPoint p4) const;
  void Line(const LPoint& a, const LPoint& b);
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
  void TextOutA(const LPoint& p, const char* text, const char* face);
  // Whole millimetres, truncated; -1 without a canvas.
  int TextWidth(const std::string& text, const char* face);
  int AngleTextWidth(double angle, const std::string& text, double height, const char* face);
  void AngleTextOut(const LPoint& p, double angle, const char* text, double height,
                    const char* face);

 private:
  // The mapping of an operation that maps a world point: it marks the canvas drawn.
  WorldMapping DrawingMapping();
  WorldMapping Mapping() const;
};
