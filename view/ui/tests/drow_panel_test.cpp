// The drawing panel: scroll bars, relayed events and forwarded view operations.
#include "view/drow_panel.h"

#include <gtest/gtest.h>

#include <QScrollBar>
#include <string>
#include <vector>

#include "view/view_fit.h"
#include "view_test_support.h"

namespace {

class DrowPanel : public testing::Test {
 protected:
  DrowPanel() {
    // The panel is shown and events are processed before Init, so Init centres the origin on the
    // box's laid-out size. The handlers are assigned before ReadState, since handlers set
    // afterwards do not reach the box (see the late-handler test).
    Panel.resize(400, 300);
    Panel.SetXMin(-1000);
    Panel.SetXMax(1000);
    Panel.SetYMin(-1000);
    Panel.SetYMax(1000);
    Panel.SetDScall(1);
    Panel.SetMouseUse(true);
    Panel.OnMouseDown = [this](QObject* sender, TMouseButton, TShiftState, int x, int y) {
      Log.push_back("down " + Who(sender) + " " + std::to_string(x) + "," + std::to_string(y));
    };
    // Logging the origin at call time shows whether a recentring has already happened when
    // mouse-up runs.
    Panel.OnMouseUp = [this](QObject* sender, TMouseButton, TShiftState, int, int) {
      const TPoint origin = Box()->Origin;
      Log.push_back("up " + Who(sender) + " origin " + std::to_string(origin.x) + "," +
                    std::to_string(origin.y));
    };
    Panel.OnPaint = [this](QObject*) {
      Box()->Cls(clWhite);
      Box()->DrawCanvas->Pen.Color = clBlack;
      Box()->Line(LPoint(0, 10), LPoint(0, -10));
    };
    // Pain repaints after each scroll, so Ink reflects the new offset straight away.
    Panel.OnHScroll = [this](QObject* sender, TScrollCode, int& position) {
      Log.push_back("hscroll " + Who(sender) + " " + std::to_string(position));
      Panel.Pain();
    };
    Panel.ReadState();
    Panel.show();
    QApplication::processEvents();
    Panel.Init();
  }

  TDrawBox* Box() const { return Panel.DrawBox; }
  std::string Who(QObject* sender) const {
    return sender == &Panel ? "panel" : sender == Panel.DrawBox ? "box" : "other";
  }
  // Columns holding the vertical line of world x = 0.
  QRect Ink() const { return InkBounds(Box()->DrawCanvas->Image(), clWhite); }

  TDrowPanel Panel;
  std::vector<std::string> Log;
};

TEST_F(DrowPanel, NewScrollBarsRunFromZeroToAHundred) {
  TDrowPanel fresh;
  // A panel without the fixture's setup starts with the range 0..100 and the thumb at 0.
  EXPECT_EQ(fresh.GetXMin(), 0);
  EXPECT_EQ(fresh.GetXMax(), 100);
  EXPECT_EQ(fresh.GetYPos(), 0);
  EXPECT_EQ(fresh.ScrollBar1->orientation(), Qt::Horizontal);
  EXPECT_EQ(fresh.ScrollBar2->orientation(), Qt::Vertical);
}

TEST_F(DrowPanel, BoxFillsThePanelAboveAndLeftOfTheScrollBars) {
  const QRect box = Box()->geometry();
  EXPECT_LE(box.bottom(), Panel.ScrollBar1->geometry().top());
  EXPECT_LE(box.right(), Panel.ScrollBar2->geometry().left());
  EXPECT_GE(Panel.ScrollBar1->width(), box.width());
  EXPECT_GT(box.width(), 300);
}

TEST_F(DrowPanel, HorizontalThumbShiftsThePictureRight) {
  Panel.Pain();
  const int before = Ink().left();
  // Thumb positions become the box offset directly, with the same sign on both bars, so the
  // picture moves by the same 25 pixels.
  Panel.ScrollBar1->setSliderPosition(25);
  EXPECT_EQ(Box()->Offset, TPoint(25, 0));
  EXPECT_EQ(Ink().left(), before + 25);
  EXPECT_EQ(Log.back(), "hscroll panel 25");
  Panel.ScrollBar2->setSliderPosition(-40);
  EXPECT_EQ(Box()->Offset, TPoint(25, -40));
}

TEST_F(DrowPanel, ZoomStepsPutTheScrollBarsBackToZero) {
  Panel.ScrollBar1->setSliderPosition(25);
  Panel.ScrollBar2->setSliderPosition(30);
  // Zooming clears both bars and the offset; one step from zoom 1 gives 1.5 on this panel.
  Panel.Zoomup();
  EXPECT_EQ(Panel.GetXPos(), 0);
  EXPECT_EQ(Panel.GetYPos(), 0);
  EXPECT_EQ(Box()->Offset, TPoint(0, 0));
  EXPECT_DOUBLE_EQ(Panel.GetScall(), 1.5);
}

// A fit shows the box's centre at the drawing box's centre however the panel was scrolled.
TEST_F(DrowPanel, FitPutsTheScrollBarsBackToZero) {
  Panel.ScrollBar1->setSliderPosition(25);
  Panel.ScrollBar2->setSliderPosition(-30);
  // The box's centre is (5040, -2980), which must land at the drawing box's centre once the bars
  // are back at zero.
  ASSERT_TRUE(FitViewToBox(Panel, 5000, -3000, 5080, -2960));
  EXPECT_EQ(Panel.GetXPos(), 0);
  EXPECT_EQ(Panel.GetYPos(), 0);
  EXPECT_EQ(Box()->Offset, TPoint(0, 0));
  TPoint centre;
  Box()->GetDispPoint(LPoint(5040, -2980), &centre);
  EXPECT_NEAR(centre.x, Box()->width() / 2, 1);
  EXPECT_NEAR(centre.y, Box()->height() / 2, 1);
}

TEST_F(DrowPanel, MouseDownComesFromTheBoxAndMouseUpFromThePanel) {
  // A press on the box reaches the handler with the box as sender, while the release is reported
  // by the panel.
  SendMouse(Box(), QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {5, 6});
  SendMouse(Box(), QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, {5, 6});
  ASSERT_EQ(Log.size(), 2u);
  EXPECT_EQ(Log[0], "down box 5,6");
  EXPECT_EQ(Log[1].substr(0, 8), "up panel");
}

TEST_F(DrowPanel, RightClickCallsMouseUpOnceBeforeTheRecentringAndKeepsTheBars) {
  Panel.SetButton(mbRight);
  Panel.ScrollBar1->setSliderPosition(10);
  Log.clear();
  const TPoint origin = Box()->Origin;
  // The single mouse-up logs the old origin, so it runs before the right click recentres the view.
  // The offset is cleared but the horizontal bar keeps 10.
  SendMouse(Box(), QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, {40, 50});
  SendMouse(Box(), QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, {40, 50});
  ASSERT_EQ(Log.size(), 2u);
  EXPECT_EQ(Log[1], "up panel origin " + std::to_string(origin.x) + "," + std::to_string(origin.y));
  EXPECT_NE(Box()->Origin, origin);
  EXPECT_EQ(Box()->Offset, TPoint(0, 0));
  EXPECT_EQ(Panel.GetXPos(), 10);
}

TEST_F(DrowPanel, ReleaseOverTheBorderCallsMouseUpTwiceAndShowsTheOffset) {
  Box()->SetOffset(TPoint(-7, 9));
  Log.clear();
  // A release on the panel itself calls mouse-up twice, and the bars then show the box's offset
  // (-7, 9).
  SendMouse(&Panel, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, {0, 0});
  ASSERT_EQ(Log.size(), 2u);
  EXPECT_EQ(Log[0].substr(0, 8), "up panel");
  EXPECT_EQ(Log[1].substr(0, 8), "up panel");
  EXPECT_EQ(Panel.GetXPos(), -7);
  EXPECT_EQ(Panel.GetYPos(), 9);
}

TEST_F(DrowPanel, HandlersAssignedAfterReadStateDoNotReachTheBox) {
  bool late = false;
  // This handler is assigned after ReadState, so the box still calls the one set in the fixture.
  Panel.OnMouseDown = [&](QObject*, TMouseButton, TShiftState, int, int) { late = true; };
  SendMouse(Box(), QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {5, 6});
  EXPECT_FALSE(late);
  EXPECT_EQ(Log.back(), "down box 5,6");
}

TEST_F(DrowPanel, GetOriginIsACopyAndSettersReachTheBox) {
  // GetOrigin returns a copy, so changing it leaves the box alone until SetOrigin.
  TPoint origin = Panel.GetOrigin();
  origin.x += 30;
  EXPECT_NE(Box()->Origin, origin);
  Panel.SetOrigin(origin);
  EXPECT_EQ(Box()->Origin, origin);
  Panel.Setaxismode(4);
  Panel.SetPScall(14.158);
  Panel.SetScallLenge(1.25);
  Panel.SetButton(mbRight);
  EXPECT_EQ(Box()->AxisMode, 4);
  EXPECT_EQ(Box()->PrintScall, 14.158);
  EXPECT_EQ(Panel.GetScallLenge(), 1.25);
  EXPECT_EQ(Panel.GetButton(), mbRight);
}

}  // namespace
