#include "platform_ui/control_bar.h"

#include <gtest/gtest.h>

#include <QVBoxLayout>

namespace {

class Band : public QWidget {
 public:
  Band(int width, int height) : Hint(width, height) {}
  QSize sizeHint() const override { return Hint; }

 private:
  QSize Hint;
};

// Bands of 300, 200 and 400 pixels, 30, 20 and 25 high, in a bar of the given width.
struct Bar {
  Band* A = new Band(300, 30);
  Band* B = new Band(200, 20);
  Band* C = new Band(400, 25);
  TControlBar Control{{A, B, C}};
  Bar() { Control.show(); }
};

TEST(ControlBar, BandsSitSideBySideWhileTheyFit) {
  Bar bar;
  EXPECT_EQ(bar.Control.sizeHint(), QSize(900, 30));
  EXPECT_EQ(bar.Control.heightForWidth(900), 30);
  bar.Control.resize(1000, 30);
  EXPECT_EQ(bar.A->geometry(), QRect(0, 0, 300, 30));
  EXPECT_EQ(bar.B->geometry(), QRect(300, 0, 200, 20));
  EXPECT_EQ(bar.C->geometry(), QRect(500, 0, 400, 25));
}

// A band that does not fit starts a new row below the tallest band of the row before; a band
// wider than the bar gets the bar's width.
TEST(ControlBar, ABandThatDoesNotFitWrapsOntoANewRow) {
  Bar bar;
  EXPECT_EQ(bar.Control.heightForWidth(899), 55);
  bar.Control.resize(600, 55);
  EXPECT_EQ(bar.B->geometry(), QRect(300, 0, 200, 20));
  EXPECT_EQ(bar.C->geometry(), QRect(0, 30, 400, 25));
  EXPECT_EQ(bar.Control.heightForWidth(350), 75);
  bar.Control.resize(250, 75);
  EXPECT_EQ(bar.A->geometry(), QRect(0, 0, 250, 30));
  EXPECT_EQ(bar.B->geometry(), QRect(0, 30, 200, 20));
  EXPECT_EQ(bar.C->geometry(), QRect(0, 50, 250, 25));
}

TEST(ControlBar, HiddenBandsTakeNoPlace) {
  Bar bar;
  bar.B->hide();
  EXPECT_EQ(bar.Control.sizeHint(), QSize(700, 30));
  bar.Control.resize(700, 30);
  EXPECT_EQ(bar.C->geometry(), QRect(300, 0, 400, 25));
}

// In a window's layout the bar is given the height its rows need at the window's width.
TEST(ControlBar, ALayoutGivesTheBarTheHeightOfItsRows) {
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  layout->setContentsMargins(0, 0, 0, 0);
  Bar* bar = new Bar;
  layout->addWidget(&bar->Control);
  layout->addStretch();
  window.resize(600, 400);
  window.show();
  EXPECT_EQ(bar->Control.height(), 55);
  EXPECT_EQ(bar->C->geometry(), QRect(0, 30, 400, 25));
  window.resize(1000, 400);
  layout->activate();
  EXPECT_EQ(bar->Control.height(), 30);
  layout->removeWidget(&bar->Control);
  bar->Control.setParent(nullptr);
  delete bar;
}

}  // namespace
