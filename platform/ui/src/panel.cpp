/*
 * A raised, centred plain-text label used as a coloured panel with mouse handlers. Colours go
 * through the palette: SetColor sets the background and records PanelColor, SetFontColor sets the
 * text colour. Presses and releases of buttons that MouseButtonOf maps go to the handlers, and
 * OnClick fires on a left release inside the panel after a left press. Other buttons go to QLabel.
 */
#include "platform_ui/panel.h"

#include <QMouseEvent>

TPanel::TPanel(QWidget* parent) : QLabel(parent) {
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  setLineWidth(1);
  setAlignment(Qt::AlignCenter);
  setTextFormat(Qt::PlainText);
  // Without auto fill the Window colour from SetColor would not be painted behind the text.
  setAutoFillBackground(true);
  setMouseTracking(true);
  SetColor(clSilver);
}

void TPanel::SetColor(TColor color) {
  PanelColor = color;
  QPalette colours = palette();
  colours.setColor(QPalette::Window, ToQColor(color));
  setPalette(colours);
}

void TPanel::SetFontColor(TColor color) {
  QPalette colours = palette();
  colours.setColor(QPalette::WindowText, ToQColor(color));
  setPalette(colours);
}

void TPanel::mousePressEvent(QMouseEvent* event) {
  TMouseButton button;
  if (!MouseButtonOf(event->button(), button)) {
    // Buttons with no mapping keep QLabel's own handling.
    QLabel::mousePressEvent(event);
    return;
  }
  if (button == mbLeft) {
    ClickPending = true;
  }
  if (OnMouseDown) {
    const QPoint at = event->position().toPoint();
    OnMouseDown(this, button, ShiftStateOf(event->buttons(), event->modifiers()), at.x(), at.y());
  }
}

void TPanel::mouseMoveEvent(QMouseEvent* event) {
  if (OnMouseMove) {
    const QPoint at = event->position().toPoint();
    OnMouseMove(this, ShiftStateOf(event->buttons(), event->modifiers()), at.x(), at.y());
  }
}

void TPanel::mouseReleaseEvent(QMouseEvent* event) {
  TMouseButton button;
  if (!MouseButtonOf(event->button(), button)) {
    QLabel::mouseReleaseEvent(event);
    return;
  }
  const QPoint at = event->position().toPoint();
  // The release must follow a left press here and lie inside the panel for OnClick to fire.
  if (button == mbLeft && ClickPending) {
    ClickPending = false;
    if (rect().contains(at) && OnClick) {
      OnClick(this);
    }
  }
  if (OnMouseUp) {
    OnMouseUp(this, button, ShiftStateOf(event->buttons(), event->modifiers()), at.x(), at.y());
  }
}
