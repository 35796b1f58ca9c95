// The path tab of the main window. Until it is built, it is a frame that shows the current
// drawing and carries the tab's status bar, with the calls the main window makes on it.
#pragma once

#include <QWidget>
#include <array>

#include "document/document.h"

class QLabel;
class QStatusBar;
class TDrawFrame;

// A tab with the five-panel status bar "StatusBar1".
class TTabFrame : public QWidget {
 public:
  explicit TTabFrame(QWidget* owner = nullptr);

  void SetPanelText(int panel, const QString& text);
  QString PanelText(int panel) const;

  QStatusBar* StatusBar1;

 protected:
  // Where the tab's own controls go, above the status bar.
  QWidget* Body;

 private:
  std::array<QLabel*, 5> Panels;
};

// A tab that draws the current drawing.
class TDrawingTabFrame : public TTabFrame {
 public:
  explicit TDrawingTabFrame(QWidget* owner = nullptr);

  // Binds the tab to the data module's drawing and resets its view.
  void InitFromData();
  // Redraws the drawing.
  void DrawAll();
  // Zooms out for a negative delta, else in, and shows the zoom factor in panel 2.
  void WheelZoom(int delta);

  TDrawFrame* DrawFrame;
  TCal* Cal = nullptr;
  // How often the tab was bound to the data module.
  int InitCount = 0;

 private:
  void Paint();
};

// Path editing.
class TPlotFrame : public TDrawingTabFrame {
 public:
  using TDrawingTabFrame::TDrawingTabFrame;
  void RefreshAll() { DrawAll(); }
  void ActivatePage() { RefreshAll(); }
};
