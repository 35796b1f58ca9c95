/*
 * A row of sunken text panels, one for each given width, used as a status bar. The widths are
 * minimums, and a stretch after the last panel keeps the panels at the left. The index-based
 * accessors ignore indexes out of range, and PanelText returns an empty string for them.
 */
#include "platform_ui/status_bar.h"

#include <QHBoxLayout>

TStatusBar::TStatusBar(std::initializer_list<int> widths, bool lastRightAligned, QWidget* parent)
    : QWidget(parent) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  for (int width : widths) {
    auto* panel = new QLabel(this);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setMinimumWidth(width);
    layout->addWidget(panel);
    Panels.push_back(panel);
  }
  if (lastRightAligned) {
    // With no widths the index is -1, which AlignPanelRight ignores.
    AlignPanelRight(PanelCount() - 1);
  }
  layout->addStretch();
}

QString TStatusBar::PanelText(int index) const {
  return index >= 0 && index < PanelCount() ? Panels[index]->text() : QString();
}

void TStatusBar::SetPanelText(int index, const QString& text) {
  if (index >= 0 && index < PanelCount()) {
    Panels[index]->setText(text);
  }
}

void TStatusBar::AlignPanelRight(int index) {
  if (index >= 0 && index < PanelCount()) {
    Panels[index]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }
}
