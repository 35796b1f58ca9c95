// A status bar of text panels with fixed widths; the last panel, or any other, may be
// right-aligned.
#pragma once

#include <QLabel>
#include <QWidget>
#include <initializer_list>
#include <vector>

class TStatusBar : public QWidget {
 public:
  TStatusBar(std::initializer_list<int> widths, bool lastRightAligned, QWidget* parent = nullptr);

  int PanelCount() const { return static_cast<int>(Panels.size()); }
  // Empty for a panel that does not exist.
  QString PanelText(int index) const;
  // Nothing for a panel that does not exist.
  void SetPanelText(int index, const QString& text);
  // Shows a panel's text at its right edge; nothing for a panel that does not exist.
  void AlignPanelRight(int index);

 private:
  std::vector<QLabel*> Panels;
};
