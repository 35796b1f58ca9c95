// A paint box that draws three-dimensional points as a parallel projection: each point is
// scaled by the zoom, turned about the x, y and z axes, and its x and y give the pixel.
#pragma once

#include <memory>

#include "platform_ui/bitmap.h"
#include "platform_ui/paint_box.h"

// Three doubles: drawing units, or degrees when used as angles.
struct AXIS {
  double x = 0;
  double y = 0;
  double z = 0;
};

class TDrawBox3D : public TPaintBox {
 public:
  explicit TDrawBox3D(QWidget* owner = nullptr);
  ~TDrawBox3D() override;

  TPoint BandStart;
  TPoint BandEnd;
  TPoint MousePos;
  bool BandActive = false;
  bool BandBusy = false;
  // Pixels per drawing unit.
  double Scall = 1.0;
  double ScallLenge = 1.2;
  // Turns about x, y and z, in degrees.
  AXIS Afine;
  TPoint Origin;
  TPoint Offset;
  // The button that cancels a band; the other of left and right drags it.
  TMouseButton UseButton = mbLeft;
  bool MouseUse = false;
  bool CashDraw = false;
  // Where all drawing goes: the box's own canvas, or the cache bitmap's while CashDraw.
  TCanvas* DrawCanvas;
  std::unique_ptr<TBitmap> CashBitmap;

  // Scales and turns p in place.
  void afcal(AXIS& p) const;
  TPoint Gposi(const AXIS& p) const;
  // (pixel x, pixel y, turned z).
  AXIS Gaxis(const AXIS& p) const;

  // Clipped to the box.
  void Line(const AXIS& a, const AXIS& b);
  void MoveTo(const AXIS& p);
  void LineTo(const AXIS& p);
  // Points 0 to last.
  void Polygon(const AXIS* points, int last);
  void Polyline(const AXIS* points, int last);
  // A disc of r pixels, outlined with the pen and filled with the brush.
  void PSet(const AXIS& p, int r);
  void Cls(TColor color);
  void SetColor(TColor color);
  void SetBColor(TColor color);

  // 0 <= v <= width - 2 for a nonzero axis, 0 <= v <= height - 2 for axis 0.
  bool IsClip(int v, int axis) const;
  // Crossing of the pixel segments p1-p2 and p3-p4, taken along p1-p2.
  bool ss(TPoint* out, TPoint p1, TPoint p2, TPoint p3, TPoint p4) const;

  void Init();
  void Zoomup();
  void Zoomdown();
  void SetScall(double scall) { Scall = scall; }
  void SetScallLenge(double step) { ScallLenge = step; }
  void SetAfine(const AXIS& angles) { Afine = angles; }
  void SetOrigin(const TPoint& origin) { Origin = origin; }
  void SetOffset(const TPoint& offset) { Offset = offset; }
  void SetButton(TMouseButton button) { UseButton = button; }
  void SetMouseUse(bool use) { MouseUse = use; }
  void SetCashDraw(bool on);
  void Bilt();

  void MRectStart(TMouseButton Button, int X, int Y);
  void MRect(TShiftState Shift, int X, int Y);
  void MRectEnd(TMouseButton Button, int X, int Y);

 protected:
  void Resize() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;

 private:
  void StepZoom(bool in);
  void DrawBandOutline();
  bool HoldsTrackingButton(TShiftState shift) const;
};
