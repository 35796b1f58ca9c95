#include "platform_ui/control_bar.h"

#include <QResizeEvent>
#include <algorithm>

TControlBar::TControlBar(std::initializer_list<QWidget*> bands, QWidget* parent)
    : QWidget(parent), Bands(bands) {
  for (QWidget* band : Bands) {
    band->setParent(this);
  }
  QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
}

int TControlBar::Arrange(int width, bool place) const {
  int x = 0;
  int y = 0;
  int rowHeight = 0;
  for (QWidget* band : Bands) {
    if (band->isHidden()) {
      continue;
    }
    const QSize hint = band->sizeHint();
    const int bandWidth = std::min(hint.width(), std::max(width, 1));
    if (x > 0 && x + bandWidth > width) {
      x = 0;
      y += rowHeight;
      rowHeight = 0;
    }
    if (place) {
      band->setGeometry(x, y, bandWidth, hint.height());
    }
    x += bandWidth;
    rowHeight = std::max(rowHeight, hint.height());
  }
  return y + rowHeight;
}

int TControlBar::heightForWidth(int width) const {
  return Arrange(width, false);
}

QSize TControlBar::sizeHint() const {
  int width = 0;
  int height = 0;
  for (QWidget* band : Bands) {
    if (!band->isHidden()) {
      width += band->sizeHint().width();
      height = std::max(height, band->sizeHint().height());
    }
  }
  return {width, height};
}

void TControlBar::resizeEvent(QResizeEvent* event) {
  Arrange(event->size().width(), true);
  QWidget::resizeEvent(event);
}
