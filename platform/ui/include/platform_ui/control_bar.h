// A bar of bands (tool bars) laid side by side at their preferred widths, wrapping onto a new row
// where the next band does not fit; a band wider than the whole bar gets the bar's width.
#pragma once

#include <QWidget>
#include <initializer_list>
#include <vector>

class TControlBar : public QWidget {
 public:
  explicit TControlBar(std::initializer_list<QWidget*> bands, QWidget* parent = nullptr);

  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  QSize sizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Places the bands in rows within the width; returns the height they take.
  int Arrange(int width, bool place) const;

  std::vector<QWidget*> Bands;
};
