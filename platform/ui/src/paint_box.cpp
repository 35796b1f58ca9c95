/*
 * A widget that draws on an offscreen picture and shows that picture at each paint. The OnPaint
 * handler runs from paintEvent only after Invalidate or a resize has set RepaintRequested; any
 * other paint only copies SurfaceCanvas's image to the screen. Changes to the canvas call
 * QueueRefresh, which asks for at most one update until the next paint clears RefreshQueued. Qt
 * mouse events are mapped to a button and shift state and passed to the On* handlers. Click fires
 * on a left release inside the widget that follows a left press on it.
 */
#include "platform_ui/paint_box.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform_ui/bitmap.h"

TPaintBox::TPaintBox(QWidget* parent) : QWidget(parent) {
  // Qt skips erasing the background before paintEvent.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Move events then arrive even with no button held, so OnMouseMove sees hover moves too.
  setMouseTracking(true);
  Surface = ResizedPicture(QImage(), width(), height());
  SurfaceCanvas.OnChange = [this] { QueueRefresh(); };
}

TPaintBox::~TPaintBox() {
  SurfaceCanvas.EndPaint();
}

void TPaintBox::Invalidate() {
  RepaintRequested = true;
  update();
}

void TPaintBox::QueueRefresh() {
  if (!RefreshQueued) {
    RefreshQueued = true;
    update();
  }
}

void TPaintBox::Paint() {
  if (OnPaint) {
    OnPaint(this);
  }
}

void TPaintBox::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (OnMouseDown) {
    OnMouseDown(this, button, shift, x, y);
  }
}

void TPaintBox::MouseMove(TShiftState shift, int x, int y) {
  if (OnMouseMove) {
    OnMouseMove(this, shift, x, y);
  }
}

void TPaintBox::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (OnMouseUp) {
    OnMouseUp(this, button, shift, x, y);
  }
}

void TPaintBox::Click() {
  if (OnClick) {
    OnClick(this);
  }
}

void TPaintBox::DblClick() {
  if (OnDblClick) {
    OnDblClick(this);
  }
}

void TPaintBox::Resize() {
  if (OnResize) {
    OnResize(this);
  }
}

void TPaintBox::paintEvent(QPaintEvent*) {
  // Drawing done by the paint handler is shown by this paint itself.
  RefreshQueued = true;
  if (RepaintRequested) {
    RepaintRequested = false;
    Paint();
  }
  // Cleared before the image is copied, so a canvas change made after this paint queues a new
  // update.
  RefreshQueued = false;
  QPainter painter(this);
  painter.drawImage(0, 0, SurfaceCanvas.Image());
}

void TPaintBox::resizeEvent(QResizeEvent*) {
  // The new picture is made from the current image at the widget's new size; the paint handler
  // then redraws it at the next paint.
  Surface = ResizedPicture(SurfaceCanvas.Image(), width(), height());
  RepaintRequested = true;
  Resize();
}

void TPaintBox::mousePressEvent(QMouseEvent* event) {
  TMouseButton button;
  // Buttons MouseButtonOf cannot map are ignored and reach no handler.
  if (!MouseButtonOf(event->button(), button)) {
    return;
  }
  if (button == mbLeft) {
    ClickPending = true;
  }
  const QPoint at = event->position().toPoint();
  MouseDown(button, ShiftStateOf(event->buttons(), event->modifiers()), at.x(), at.y());
}

void TPaintBox::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  MouseMove(ShiftStateOf(event->buttons(), event->modifiers()), at.x(), at.y());
}

void TPaintBox::mouseReleaseEvent(QMouseEvent* event) {
  TMouseButton button;
  if (!MouseButtonOf(event->button(), button)) {
    return;
  }
  const QPoint at = event->position().toPoint();
  // A click needs an earlier left press on this widget and a release inside its rectangle; a drag
  // that ends outside raises only MouseUp.
  if (button == mbLeft && ClickPending) {
    ClickPending = false;
    if (rect().contains(at)) {
      Click();
    }
  }
  MouseUp(button, ShiftStateOf(event->buttons(), event->modifiers()), at.x(), at.y());
}

void TPaintBox::mouseDoubleClickEvent(QMouseEvent* event) {
  TMouseButton button;
  if (!MouseButtonOf(event->button(), button)) {
    return;
  }
  if (button == mbLeft) {
    DblClick();
  }
  const QPoint at = event->position().toPoint();
  TShiftState shift = ShiftStateOf(event->buttons(), event->modifiers());
  // A double click reaches the handlers as a MouseDown whose shift state has ssDouble added.
  MouseDown(button, shift << ssDouble, at.x(), at.y());
}
