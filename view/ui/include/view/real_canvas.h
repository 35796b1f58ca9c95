// TRealCanvas: an off-screen bitmap drawn in world coordinates with the drawing box's
// coordinate model and operations, without scroll offset, cache and mouse.
#pragma once

#include <memory>
#include <string>

#include "platform_ui/bitmap.h"
#include "tangrel/records.h"
#include "view/world_surface.h"

struct WorldMapping;

// DrawCanvas is the bitmap's canvas or one given with SetCanvas; null only when the bitmap could
// not be made, and then every operation does nothing.
class TRealCanvas : public TWorldSurface {
 public:
  TRealCanvas();
  ~TRealCanvas();

  double Scall = 1.0;
  double DispScall = 1.0;
  // Pixel of world (0, 0) in the bitmap.
  TPoint Origin;
  int AxisMode = 1;
  std::unique_ptr<TBitmap> Bitmap;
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

  void Cls(TColor color);
  void DrawOrgLine(TColor color);
  // Whole millimetres, truncated; -1 without a canvas.
  int TextWidth(const std::string& text, const char* face);
  int AngleTextWidth(double angle, const std::string& text, double height, const char* face);

 private:
  // The mapping of an operation that maps a world point: it marks the canvas drawn.
  WorldMapping DrawingMapping() override;
  WorldMapping Mapping() const;
};
