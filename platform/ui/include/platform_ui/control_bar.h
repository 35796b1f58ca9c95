// A bar of bands (tool bars) laid side by side at their preferred widths, wrapping onto a new row
// where the next band does not fit; a band wider than the whole bar gets the bar's width.
#pragma once

#include <initializer_list>
#include <vector>

#include "platform_ui/wrapping_bar.h"

class TControlBar : public TWrappingBar {
 public:
  explicit TControlBar(std::initializer_list<QWidget*> bands, QWidget* parent = nullptr);

 protected:
  std::vector<QWidget*> Items() const override { return Bands; }
  int Spacing() const override { return 0; }
  // A band sits at the top of its row, as high as it wants to be at its width.
  void Place(const RowCell& place) const override;

 private:
  std::vector<QWidget*> Bands;
};
