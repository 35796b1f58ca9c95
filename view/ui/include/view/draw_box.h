// TDrawBox: the surface that shows a two-dimensional drawing. World millimetres (y up) are
// mapped through one of eight axis modes and the zoom to pixels, and mouse pixels back; its
// own mouse handling zooms into a dragged rectangle and re-centres on a click.
#pragma once

#include <memory>
#include <string>

#include "platform_ui/bitmap.h"
#include "platform_ui/paint_box.h"
#include "tangrel/records.h"
#include "view/world_surface.h"

struct WorldMapping;

// DrawCanvas is the box's own canvas or the cache bitmap's, never null.
class TDrawBox : public TPaintBox, public TWorldSurface {
 public:
  explicit TDrawBox(QWidget* owner = nullptr);
  ~TDrawBox() override;

  TPoint BandStart;
  TPoint BandEnd;
  // Last mouse position taken by the band handling.
  TPoint MousePos;
  bool BandActive = false;
  // Guards the move handling against being entered again.
  bool BandBusy = false;
  double Scall = 1.0;
  double ScallLenge = 1.5;
  double PrintScall = 1.0;
  // Screen pixels per millimetre.
  double DispScall = 1.0;
  // Pixel of world (0, 0) before the scroll offset.
  TPoint Origin;
  // Scroll offset, added to Origin.
  TPoint Offset;
  int AxisMode = 1;
  int PrintOrgMode = 0;
  TMouseButton UseButton = mbLeft;
  bool MouseUse = false;
  bool CashDraw = false;
  std::unique_ptr<TBitmap> CashBitmap;
  // 0 none; 1 the right button went down without the left; 2 with the left.
  int ClickPan = 0;

  // Replaces p's x and y by the mapped coordinates (snapped), z 0, the head of a fresh point.
  void AxisChange(LPoint* p) const;
  // World x and y under a screen pixel; the rest of out is kept.
  void GetNowPoint(const TPoint& pixel, LPoint* out) const;
  // p's screen pixel, and that pixel's colour on DrawCanvas (clInvalid outside).
  TColor GetDispPoint(const LPoint& p, TPoint* out);
  // p's pixel on the current surface; true when it lies inside the clip rectangle.
  bool PointL2T(const LPoint& p, TPoint* out) const;
  // 2: the box's own canvas; any other kind: the cache bitmap when CashDraw is set, else the
  // own canvas. There is no printer surface: kind 1 selects the screen surface too.
  void SetCanvas(int kind);
  void SetPrintOrg(int mode) { PrintOrgMode = mode; }
  // Switches the cache bitmap (of the box's size) on or off.
  void SetCashDraw(bool on);
  // Copies the cache bitmap onto the box (only while CashDraw is set).
  void Bilt();
  void SetOrigin(const TPoint& origin) { Origin = origin; }
  void SetOffset(const TPoint& offset) { Offset = offset; }
  void SetScall(double scall) { Scall = scall; }
  void SetScallLenge(double step) { ScallLenge = step; }
  void SetPrintScall(double scall) { PrintScall = scall; }
  void SetMouseUse(bool use) { MouseUse = use; }
  void SetButton(TMouseButton button) { UseButton = button; }

  // Scall 1.0, the origin at the centre, no offset; no repaint.
  void Init();
  // One zoom step in or out about the box centre, then a repaint.
  void Zoomup();
  void Zoomdown();

  // Band handling of a press, a move and a release.
  void MRectStart(TMouseButton button, int x, int y);
  void MRect(TShiftState shift, int x, int y);
  void MRectEnd(TMouseButton button, int x, int y);
  // The whole release handling, for a caller outside the box.
  void MUp(TMouseButton button, TShiftState shift, int x, int y);

  // Drawing operations in world coordinates.
  void Cls(TColor color);
  void DrawOrgLine(TColor color);
  // Texts and faces are CP932.
  double TextWidth(const std::string& text, const char* face);
  double AngleTextWidth(double angle, const std::string& text, double height, const char* face);

 protected:
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void Resize() override;
  WorldMapping DrawingMapping() override;

 private:
  WorldMapping Mapping() const;
  void Zoom(double scall);
  // The band outline, drawn in not-XOR mode on the box's own canvas: drawing it again
  // erases it.
  void DrawBand();
  void ZoomToBand();
};
