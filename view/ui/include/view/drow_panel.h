// TDrowPanel: a panel holding one TDrawBox and two scroll bars that set the box's scroll
// offset in pixels. It relays the box's mouse, click and paint events to the handlers given to
// the panel and offers the box's view and drawing operations under the same names.
#pragma once

#include <QFrame>

#include "platform_ui/events.h"
#include "platform_ui/scroll_code.h"
#include "view/draw_box.h"

class QScrollBar;

class TDrowPanel : public QFrame {
 public:
  explicit TDrowPanel(QWidget* owner = nullptr);
  ~TDrowPanel() override;

  TNotifyEvent OnPaint;
  // Raised after a scroll bar moved the offset.
  TScrollEvent OnVScroll;
  TScrollEvent OnHScroll;
  TMouseEvent OnMouseDown;
  TMouseMoveEvent OnMouseMove;
  TMouseEvent OnMouseUp;
  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;

  TDrawBox* DrawBox;
  // Horizontal, along the bottom.
  QScrollBar* ScrollBar1;
  // Vertical, along the right.
  QScrollBar* ScrollBar2;

  // Hands the handlers assigned so far to the box: mouse-down, mouse-move, click, double-click
  // and paint reach the box's events with the box as sender; mouse-up goes through
  // DrawBoxMouseUp with the panel as sender. Handlers assigned later do not reach the box.
  void ReadState();
  void DrawBoxMouseUp(QObject* sender, TMouseButton button, TShiftState shift, int x, int y);
  // The release handling of the panel's own border area.
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
  void ScrollBar1Scroll(QObject* sender, TScrollCode code, int& position);
  void ScrollBar2Scroll(QObject* sender, TScrollCode code, int& position);

  // The box's operation, then both scroll bars at 0.
  void Init();
  void Zoomup();
  void Zoomdown();
  // Raises OnPaint with the panel as sender.
  void Pain();
  TDrawBox* GetDrawBox() const { return DrawBox; }

  int GetXMin() const;
  void SetXMin(int v);
  int GetXMax() const;
  void SetXMax(int v);
  int GetYMin() const;
  void SetYMin(int v);
  int GetYMax() const;
  void SetYMax(int v);
  int GetXPos() const;
  void SetXPos(int v);
  int GetYPos() const;
  void SetYPos(int v);

  // Forwarded to the box.
  void Cls(TColor color) { DrawBox->Cls(color); }
  void DrawOrgLine(TColor color) { DrawBox->DrawOrgLine(color); }
  void InitColor() { DrawBox->InitColor(); }
  void SetColor(const TColor& color) { DrawBox->SetColor(color); }
  void MoveTo(const LPoint& p) { DrawBox->MoveTo(p); }
  void LineTo(const LPoint& p) { DrawBox->LineTo(p); }
  void Line(const LPoint& a, const LPoint& b) { DrawBox->Line(a, b); }
  void PSet(const LPoint& p, double r, bool fill) { DrawBox->PSet(p, r, fill); }
  void Circle(const LPoint& c, double r) { DrawBox->Circle(c, r); }
  void Arc(const LPoint& c, double r, const LPoint& ps, const LPoint& pe) {
    DrawBox->Arc(c, r, ps, pe);
  }
  void Chord(const LPoint& c, double r, const LPoint& ps, const LPoint& pe) {
    DrawBox->Chord(c, r, ps, pe);
  }
  void Rectangle(const LPoint& a, const LPoint& b) { DrawBox->Rectangle(a, b); }
  void FloodFill(const LPoint& p, TColor color, TFillStyle style) {
    DrawBox->FloodFill(p, color, style);
  }
  void PolyLine(const LPoint* pts, int n, TPoint* buf = nullptr) { DrawBox->PolyLine(pts, n, buf); }
  void PolyLine2(const TPoint* pts, int last) { DrawBox->PolyLine2(pts, last); }
  void Polygon(const LPoint* pts, int n, TPoint* buf = nullptr) { DrawBox->Polygon(pts, n, buf); }
  void Bezier(const LPoint* pts, int n, TPoint* buf = nullptr) { DrawBox->Bezier(pts, n, buf); }
  void Bezier(const LPoint& p1, const LPoint& p2, const LPoint& p3, const LPoint& p4) {
    DrawBox->Bezier(p1, p2, p3, p4);
  }
  void GetNowPoint(const TPoint& pixel, LPoint* out) const { DrawBox->GetNowPoint(pixel, out); }
  void SetCanvas(int kind) { DrawBox->SetCanvas(kind); }
  void SetCashDraw(bool on) { DrawBox->SetCashDraw(on); }
  bool GetCashDraw() const { return DrawBox->CashDraw; }
  void SetMouseUse(bool use) { DrawBox->SetMouseUse(use); }
  bool GetMouseUse() const { return DrawBox->MouseUse; }
  void SetButton(TMouseButton button) { DrawBox->SetButton(button); }
  TMouseButton GetButton() const { return DrawBox->UseButton; }
  void Setaxismode(int mode) { DrawBox->AxisMode = mode; }
  int Getaxismode() const { return DrawBox->AxisMode; }
  void SetPScall(double scall) { DrawBox->SetPrintScall(scall); }
  double GetPScall() const { return DrawBox->PrintScall; }
  void SetDScall(double scall) { DrawBox->DispScall = scall; }
  double GetDScall() const { return DrawBox->DispScall; }
  void SetScall(double scall) { DrawBox->SetScall(scall); }
  double GetScall() const { return DrawBox->Scall; }
  void SetScallLenge(double step) { DrawBox->SetScallLenge(step); }
  double GetScallLenge() const { return DrawBox->ScallLenge; }
  void SetOrigin(const TPoint& origin) { DrawBox->SetOrigin(origin); }
  TPoint GetOrigin() const { return DrawBox->Origin; }

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  // Both scroll bars at the box's offset, without raising their scroll events.
  void ShowOffset();
  void ResetScrollBars();
};
