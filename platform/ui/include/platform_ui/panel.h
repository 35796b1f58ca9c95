// A panel: a raised box with a caption, a colour and mouse events.
#pragma once

#include <QLabel>

#include "platform_ui/color.h"
#include "platform_ui/events.h"

class TPanel : public QLabel {
 public:
  explicit TPanel(QWidget* parent = nullptr);

  QString Caption() const { return text(); }
  void SetCaption(const QString& caption) { setText(caption); }
  TColor Color() const { return PanelColor; }
  void SetColor(TColor color);
  void SetFontColor(TColor color);

  // A left press and release over the panel is a click: MouseDown, Click, MouseUp.
  TNotifyEvent OnClick;
  TMouseEvent OnMouseDown;
  TMouseMoveEvent OnMouseMove;
  TMouseEvent OnMouseUp;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  TColor PanelColor = clSilver;
  bool ClickPending = false;
};
