/*
 * Hosts a fixed list of bands that are reparented to the bar, and places each band in its row
 * cell.
 */
#include "platform_ui/control_bar.h"

TControlBar::TControlBar(std::initializer_list<QWidget*> bands, QWidget* parent)
    : TWrappingBar(parent), Bands(bands) {
  for (QWidget* band : Bands) {
    band->setParent(this);
  }
}

void TControlBar::Place(const RowCell& place) const {
  const QRect& cell = place.Cell;
  // The height comes from HeightAtWidth for the cell's width, not from the cell's own height.
  place.Item->setGeometry(cell.x(), cell.y(), cell.width(),
                          HeightAtWidth(*place.Item, cell.width()));
}
