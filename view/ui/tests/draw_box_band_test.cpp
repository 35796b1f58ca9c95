// The drawing box's own mouse handling: rubber band, zoom into it and click-pan.
#include <gtest/gtest.h>

#include <vector>

#include "view/draw_box.h"
#include "view_test_support.h"

namespace {

// Shows a 600 by 400 box with its own mouse use on, so drags draw a band and zoom and clicks pan.
// Each paint is counted so a case can check how many repaints an action requested.
class DrawBoxBand : public testing::Test {
 protected:
  DrawBoxBand() {
    Box->SetMouseUse(true);
    Box->OnPaint = [this](QObject*) { ++Paints; };
  }

  // Press, moves and release of one button, the button held in between.
  void Drag(Qt::MouseButton button, QPoint from, const std::vector<QPoint>& moves, QPoint to) {
    SendMouse(Box.get(), QEvent::MouseButtonPress, button, button, from);
    for (const QPoint& at : moves) {
      SendMouse(Box.get(), QEvent::MouseMove, Qt::NoButton, button, at);
    }
    SendMouse(Box.get(), QEvent::MouseButtonRelease, button, Qt::NoButton, to);
  }

  // Paints requested since the last call.
  int TakePaints() {
    // Paint requests are queued, so pending events are processed before the count is read.
    QApplication::processEvents();
    const int paints = Paints;
    Paints = 0;
    return paints;
  }

  // Its centre, (300, 200), is the origin the cases expect after Init with scale 1.
  std::unique_ptr<TDrawBox> Box = ShownBox(600, 400);
  int Paints = 0;
};

TEST_F(DrawBoxBand, BandIsDrawnAndErasedRestoringEveryPixel) {
  TCanvas* canvas = Box->Canvas();
  canvas->Pen.Color = clRed;
  // Red diagonal lines give the picture varied pixels, so the inversion shows.
  for (int y = 0; y < 400; y += 7) {
    canvas->MoveTo(0, y);
    canvas->LineTo(600, y + 50);
  }
  // The band is drawn with the canvas pen: black inverts each pixel.
  canvas->Pen.Color = clBlack;
  const QImage before = canvas->Image().copy();
  SendMouse(Box.get(), QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {100, 100});
  EXPECT_TRUE(Box->BandActive);
  SendMouse(Box.get(), QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, {300, 200});
  const QImage dragging = canvas->Image().copy();
  // The outline shows inverted on the picture, and only there.
  EXPECT_EQ(PixelAt(dragging, 200, 100), ~PixelAt(before, 200, 100) & 0xFFFFFF);
  EXPECT_EQ(PixelAt(dragging, 300, 150), ~PixelAt(before, 300, 150) & 0xFFFFFF);
  EXPECT_EQ(PixelAt(dragging, 200, 150), PixelAt(before, 200, 150));
  // Moving the corner erases the old outline, restoring (280, 100) on its former top edge, and
  // draws the new one through (250, 250).
  SendMouse(Box.get(), QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, {250, 300});
  EXPECT_EQ(PixelAt(canvas->Image(), 280, 100), PixelAt(before, 280, 100));
  EXPECT_NE(PixelAt(canvas->Image(), 250, 250), PixelAt(before, 250, 250));
  SendMouse(Box.get(), QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, {250, 300});
  EXPECT_FALSE(Box->BandActive);
  // Release erases the outline, restores every pixel and leaves the pen in pmCopy.
  EXPECT_TRUE(canvas->Image() == before);
  EXPECT_EQ(canvas->Pen.Mode, pmCopy);
}

TEST_F(DrawBoxBand, BandZoomsByAWholeFactorAndPutsItsCornerTopLeft) {
  const struct {
    double scall;
    QPoint from;
    QPoint to;
    double expected;
  } cases[] = {
      {1, {100, 100}, {200, 150}, 6},   // 600 / 100
      {1, {100, 100}, {130, 110}, 10},  // 600 / 30 = 20, at most 10
      {50000, {100, 100}, {130, 110}, 100000},
      {1, {100, 100}, {500, 110}, 1},  // longer than half the box: factor 1
      {2, {100, 100}, {140, 300}, 4},  // the taller extent: 400 / 200 = 2
      {1, {300, 300}, {200, 290}, 6},  // dragged up and left: the magnitudes compare
      {1, {10, 10}, {700, 20}, 1},     // beyond the box: no zoom of 0
  };
  for (const auto& c : cases) {
    Box->Init();
    Box->Scall = c.scall;
    LPoint corner;
    // The world point under the band's top-left pixel, taken before the drag, must land within a
    // pixel of (0, 0) after it, with Offset folded to zero and one repaint.
    Box->GetNowPoint(TPoint(std::min(c.from.x(), c.to.x()), std::min(c.from.y(), c.to.y())),
                     &corner);
    Drag(Qt::LeftButton, c.from, {c.to}, c.to);
    EXPECT_DOUBLE_EQ(Box->Scall, c.expected) << c.from.x() << "," << c.from.y();
    EXPECT_EQ(Box->Offset, TPoint(0, 0));
    TPoint pixel;
    Box->GetDispPoint(corner, &pixel);
    EXPECT_NEAR(pixel.x, 0, 1);
    EXPECT_NEAR(pixel.y, 0, 1);
    EXPECT_EQ(TakePaints(), 1);
  }
}

TEST_F(DrawBoxBand, BandWithoutWidthOrHeightDoesNotZoom) {
  // Bands of zero width, zero height or both leave scale, origin and paint count untouched.
  for (const QPoint to : {QPoint(100, 180), QPoint(250, 100), QPoint(100, 100)}) {
    Box->Init();
    Drag(Qt::LeftButton, {100, 100}, {to}, to);
    EXPECT_EQ(Box->Scall, 1.0);
    EXPECT_EQ(Box->Origin, TPoint(300, 200));
    EXPECT_EQ(TakePaints(), 0);
  }
}

TEST_F(DrawBoxBand, RightClickCentresTheClickedPoint) {
  Box->SetButton(mbRight);
  Box->Offset = TPoint(12, -8);
  LPoint clicked;
  // A right click without moving pans the view: the clicked world point lands on the centre (300,
  // 200), Offset folds to zero and the scale stays.
  Box->GetNowPoint(TPoint(150, 100), &clicked);
  Drag(Qt::RightButton, {150, 100}, {}, {150, 100});
  EXPECT_EQ(Box->Offset, TPoint(0, 0));
  TPoint pixel;
  Box->GetDispPoint(clicked, &pixel);
  EXPECT_EQ(pixel, TPoint(300, 200));
  EXPECT_EQ(Box->Scall, 1.0);
  EXPECT_EQ(TakePaints(), 1);
}

TEST_F(DrawBoxBand, RightClickOnTheOriginPixelChangesNothing) {
  Box->SetButton(mbRight);
  Box->Origin = TPoint(250, 120);
  Box->Offset = TPoint(10, 5);
  // Drops the paints from setup, so only the click's paints are counted.
  TakePaints();
  // (260, 125) is origin plus offset, the pixel of the world origin; clicking it leaves Origin and
  // Offset as they are and requests no repaint.
  Drag(Qt::RightButton, {260, 125}, {}, {260, 125});
  EXPECT_EQ(Box->Origin, TPoint(250, 120));
  EXPECT_EQ(Box->Offset, TPoint(10, 5));
  EXPECT_EQ(TakePaints(), 0);
}

TEST_F(DrawBoxBand, RightDragZoomsAndLeftClicksPassUntouched) {
  Box->SetButton(mbRight);
  // A right drag over 100 by 50 pixels zooms by 600 / 100 = 6.
  Drag(Qt::RightButton, {100, 100}, {{150, 120}, {200, 150}}, {200, 150});
  EXPECT_EQ(Box->Scall, 6.0);
  const TPoint origin = Box->Origin;
  int downs = 0;
  Box->OnMouseDown = [&](QObject* sender, TMouseButton, TShiftState, int, int) {
    EXPECT_EQ(sender, Box.get());
    ++downs;
  };
  // A left drag reaches OnMouseDown once, with the box as sender, and neither zooms nor pans.
  Drag(Qt::LeftButton, {10, 10}, {{60, 60}}, {60, 60});
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(Box->Scall, 6.0);
  EXPECT_EQ(Box->Origin, origin);
}

TEST_F(DrawBoxBand, WithoutMouseUseEventsAreRaisedAndNothingElseHappens) {
  // With mouse use off, the handlers still run in order, but no band is drawn and the view stays
  // as it was.
  Box->SetMouseUse(false);
  const QImage before = Box->Image().copy();
  std::vector<std::string> log;
  Box->OnMouseDown = [&](QObject*, TMouseButton, TShiftState, int, int) { log.push_back("down"); };
  Box->OnMouseMove = [&](QObject*, TShiftState, int, int) { log.push_back("move"); };
  Box->OnMouseUp = [&](QObject*, TMouseButton, TShiftState, int, int) { log.push_back("up"); };
  Drag(Qt::LeftButton, {100, 100}, {{200, 200}}, {200, 200});
  EXPECT_EQ(log, (std::vector<std::string>{"down", "move", "up"}));
  EXPECT_FALSE(Box->BandActive);
  EXPECT_EQ(Box->Scall, 1.0);
  EXPECT_EQ(Box->Origin, TPoint(300, 200));
  EXPECT_TRUE(Box->Image() == before);
}

TEST_F(DrawBoxBand, MouseUpHandlerSeesTheViewBeforeTheZoom) {
  double seen = 0;
  // The handler runs before the zoom is applied, so it still sees scale 1.
  Box->OnMouseUp = [&](QObject*, TMouseButton, TShiftState, int, int) { seen = Box->Scall; };
  Drag(Qt::LeftButton, {100, 100}, {{200, 150}}, {200, 150});
  EXPECT_EQ(seen, 1.0);
  EXPECT_EQ(Box->Scall, 6.0);
}

TEST_F(DrawBoxBand, ReleasedButtonDuringAMoveEndsTheBandWithoutZoom) {
  const QImage before = Box->Image().copy();
  SendMouse(Box.get(), QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {100, 100});
  SendMouse(Box.get(), QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, {200, 150});
  // A move reporting no held button ends the band and erases it, so the later release does not
  // zoom.
  SendMouse(Box.get(), QEvent::MouseMove, Qt::NoButton, Qt::NoButton, {220, 170});
  EXPECT_FALSE(Box->BandActive);
  EXPECT_TRUE(Box->Image() == before);
  SendMouse(Box.get(), QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, {220, 170});
  EXPECT_EQ(Box->Scall, 1.0);
}

}  // namespace
