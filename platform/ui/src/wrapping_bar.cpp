/*
 * Lays its items out in rows that wrap at its width and reports height-for-width, so a parent
 * layout gives it the height those rows need. Its preferred size is all items in one row, and its
 * minimum width is the widest item's minimum.
 */
#include "platform_ui/wrapping_bar.h"

#include <QEvent>
#include <QResizeEvent>

TWrappingBar::TWrappingBar(QWidget* parent) : QWidget(parent) {
  QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
}

int TWrappingBar::heightForWidth(int width) const {
  return RowsHeight(ArrangeInRows(Items(), width, Spacing()));
}

QSize TWrappingBar::sizeHint() const {
  return OneRowSize(Items(), Spacing());
}

QSize TWrappingBar::minimumSizeHint() const {
  return {WidestMinimum(Items()), 0};
}

bool TWrappingBar::event(QEvent* event) {
  if (event->type() == QEvent::LayoutRequest) {
    Rearrange();
  }
  return QWidget::event(event);
}

void TWrappingBar::resizeEvent(QResizeEvent* event) {
  Arrange(event->size().width());
  QWidget::resizeEvent(event);
}

void TWrappingBar::Rearrange() {
  Arrange(width());
  // Makes the parent layout ask heightForWidth again, since the rows may have changed.
  updateGeometry();
}

void TWrappingBar::Arrange(int width) const {
  for (const RowCell& place : ArrangeInRows(Items(), width, Spacing())) {
    Place(place);
  }
}
