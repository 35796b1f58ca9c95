// A bar that lays its items left to right and wraps them onto further rows where it is too
// narrow, instead of hiding what does not fit. The bars built on it say what their items are,
// how far apart they sit and where an item goes within its cell.
#pragma once

#include <QWidget>
#include <vector>

#include "platform_ui/row_arrangement.h"

class TWrappingBar : public QWidget {
 public:
  explicit TWrappingBar(QWidget* parent = nullptr);

  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  QSize sizeHint() const override;
  // As wide as the widest item.
  QSize minimumSizeHint() const override;

 protected:
  virtual std::vector<QWidget*> Items() const = 0;
  virtual int Spacing() const = 0;
  virtual void Place(const RowCell& place) const = 0;

  // An item's size changed: places the items again and tells the layout above.
  bool event(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void Rearrange();

 private:
  void Arrange(int width) const;
};
