// The drawing surface widget: a picture that the widget shows, drawn through its canvas.
#pragma once

#include <QImage>
#include <QWidget>

#include "platform_ui/canvas.h"
#include "platform_ui/events.h"

// Drawing on the canvas shows at the next refresh. Invalidate asks for a repaint: the next
// paint raises OnPaint (through Paint) before the picture is shown; so do the first show and
// every size change. Mouse events arrive in the original order: a left click gives
// MouseDown, Click, MouseUp; a double click then gives DblClick, MouseDown (with ssDouble),
// MouseUp.
class TPaintBox : public QWidget {
 public:
  explicit TPaintBox(QWidget* parent = nullptr);
  ~TPaintBox() override;

  TCanvas* Canvas() { return &SurfaceCanvas; }
  // The picture, with all painting finished.
  const QImage& Image() { return SurfaceCanvas.Image(); }
  void Invalidate();

  TNotifyEvent OnPaint;
  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  TNotifyEvent OnResize;
  TMouseEvent OnMouseDown;
  TMouseMoveEvent OnMouseMove;
  TMouseEvent OnMouseUp;

 protected:
  // Each raises its event with this box as sender.
  virtual void Paint();
  virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
  virtual void MouseMove(TShiftState shift, int x, int y);
  virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
  virtual void Click();
  virtual void DblClick();
  virtual void Resize();

  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void QueueRefresh();

  QImage Surface;
  TCanvas SurfaceCanvas{&Surface};
  bool RepaintRequested = true;
  bool RefreshQueued = false;
  // A left press that a release over the box turns into a click.
  bool ClickPending = false;
};
