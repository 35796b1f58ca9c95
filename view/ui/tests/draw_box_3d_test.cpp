/*
 * Exercises the 3D drawing box: projecting points through rotation angles, scale and origin onto
 * pixels, and drawing clipped lines, polylines, polygons and points. It also covers the zoom steps
 * and their bounds, rubber-band zoom driven by mouse events or by direct MRect calls, and an
 * optional cache bitmap. The fixture's Show resizes and shows the box before calling Init, and the
 * cases then expect the origin at the centre of that size with scale 1. Drawing checks read single
 * pixels or count painted pixels in the canvas image, whose untouched background is white.
 */
#include "view/draw_box_3d.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <string>
#include <vector>

namespace {

// A shown box of the size, with Init done.
class Box3D : public ::testing::Test {
 protected:
  void Show(int width, int height) {
    Box.resize(width, height);
    Box.show();
    // Init comes after the resize; the cases expect the origin at the final size's centre, (100,
    // 50) for 200 by 100.
    Box.Init();
  }

  // button is the one that changed; held is the set of buttons still down after the event.
  void Send(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, QPoint at) {
    QMouseEvent event(type, QPointF(at), QPointF(Box.mapToGlobal(at)), button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(&Box, &event);
  }

  // Counts pixels that differ from the background once each pixel is converted to TColor.
  int Painted(const QImage& image, TColor background) const {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        count += FromRgb32(image.pixel(x, y)) != background ? 1 : 0;
      }
    }
    return count;
  }

  TDrawBox3D Box;
};

TEST_F(Box3D, ProjectionExamples) {
  Show(200, 100);
  Box.SetScall(10);
  // Scale 10 with origin (100, 50). Turning 90 about z sends (1, 0, 0) straight up by 10 pixels,
  // since screen y grows downward. z has no effect without a turn, and fractional offsets drop
  // toward zero: 1.55 * 10 = 15.5 gives 15 and -25.5 gives -25.
  const struct {
    AXIS Angles;
    AXIS Point;
    TPoint FromOrigin;
  } cases[] = {
      {{0, 0, 90}, {1, 0, 0}, {0, -10}},       {{90, 0, 0}, {0, 0, 1}, {0, 10}},
      {{90, 0, 0}, {0, 1, 0}, {0, 0}},         {{0, 90, 0}, {0, 0, 1}, {10, 0}},
      {{0, 0, 0}, {1.55, 2.55, 7}, {15, -25}}, {{0, 0, 0}, {-1.55, -2.55, 0}, {-15, 25}},
      {{0, 0, 180}, {1, 2, 0}, {-10, 20}},
  };
  for (const auto& c : cases) {
    Box.SetAfine(c.Angles);
    const TPoint pixel = Box.Gposi(c.Point);
    EXPECT_EQ(pixel, TPoint(100 + c.FromOrigin.x, 50 + c.FromOrigin.y))
        << c.Angles.x << " " << c.Angles.y << " " << c.Angles.z;
  }
  Box.SetAfine({90, 0, 0});
  // Gaxis returns the turned point with x and y already in pixels: after 90 about x, (0, 1, 0)
  // lands on the origin and its depth becomes 10, scaled like the others.
  const AXIS turned = Box.Gaxis({0, 1, 0});
  EXPECT_EQ(turned.x, 100);
  EXPECT_EQ(turned.y, 50);
  EXPECT_EQ(turned.z, 10);
  // Offset adds to the origin: (100, 50) + (3, -4) = (103, 46).
  Box.SetOffset(TPoint(3, -4));
  EXPECT_EQ(Box.Gposi({0, 0, 0}), TPoint(103, 46));
}

TEST_F(Box3D, HugeCoordinatesStayInThePixelRange) {
  Show(100, 100);
  // At scale 1e20 the coordinates 1e10 give 1e30 pixels; both axes are limited to INT_MAX, y as
  // well because -1e10 flips to positive on screen.
  Box.SetScall(1e20);
  EXPECT_EQ(Box.Gposi({1e10, -1e10, 0}), TPoint(INT_MAX, INT_MAX));
  // No check follows; drawing such a line and clearing only have to return.
  Box.Line({-1e10, 0, 0}, {1e10, 0, 0});
  Box.Cls(clWhite);
}

TEST_F(Box3D, PolylineDrawsPointsZeroToLast) {
  Show(100, 100);
  Box.SetScall(10);
  // At scale 10 with origin (50, 50) these fall at pixels (20, 20), (20, 80), (80, 80), (80, 20)
  // and (50, 50).
  const AXIS u[] = {{-3, 3, 0}, {-3, -3, 0}, {3, -3, 0}, {3, 3, 0}, {0, 0, 0}};
  // 3 is the last index drawn, not a count, so four points make three edges and the fifth point,
  // the centre, stays white.
  Box.Polyline(u, 3);
  const QImage& image = Box.Canvas()->Image();
  EXPECT_EQ(FromRgb32(image.pixel(20, 40)), clBlack);
  EXPECT_EQ(FromRgb32(image.pixel(50, 80)), clBlack);
  EXPECT_EQ(FromRgb32(image.pixel(80, 40)), clBlack);
  EXPECT_EQ(FromRgb32(image.pixel(65, 65)), clWhite);
  EXPECT_EQ(FromRgb32(image.pixel(50, 50)), clWhite);
}

TEST_F(Box3D, PolygonPSetClsAndColours) {
  Show(100, 100);
  Box.SetScall(10);
  Box.Cls(clSilver);
  // After Cls the pen is black and the brush white, whatever the fill colour.
  EXPECT_EQ(Box.DrawCanvas->Pen.Color, clBlack);
  EXPECT_EQ(Box.DrawCanvas->Brush.Color, clWhite);
  Box.SetColor(clRed);
  Box.SetBColor(clBlue);
  const AXIS square[] = {{-2, 2, 0}, {2, 2, 0}, {2, -2, 0}, {-2, -2, 0}};
  // As with Polyline, 3 is the last index: the four corners at pixels 30 and 70 give a red outline
  // around a blue inside.
  Box.Polygon(square, 3);
  // A point of size 3 at pixel (80, 20), drawn in the fill colour; the corner (5, 5) keeps the Cls
  // colour.
  Box.PSet({3, 3, 0}, 3);
  const QImage& image = Box.Canvas()->Image();
  EXPECT_EQ(FromRgb32(image.pixel(50, 50)), clBlue);
  EXPECT_EQ(FromRgb32(image.pixel(30, 50)), clRed);
  EXPECT_EQ(FromRgb32(image.pixel(80, 20)), clBlue);
  EXPECT_EQ(FromRgb32(image.pixel(5, 5)), clSilver);
}

TEST_F(Box3D, LinesAreClippedToTheBox) {
  Show(100, 80);
  // From the origin far out to the right: it ends on the clip rectangle's right edge.
  Box.Line({0, 0, 0}, {1000, 0, 0});
  // Both ends outside, crossing the box from top to bottom.
  Box.Line({-20, 100, 0}, {-20, -100, 0});
  // Beside the box.
  Box.Line({-100, 100, 0}, {100, 100, 0});
  const QImage& image = Box.Canvas()->Image();
  EXPECT_EQ(FromRgb32(image.pixel(50, 40)), clBlack);
  EXPECT_EQ(FromRgb32(image.pixel(97, 40)), clBlack);
  EXPECT_EQ(FromRgb32(image.pixel(98, 40)), clWhite);
  EXPECT_EQ(FromRgb32(image.pixel(30, 0)), clBlack);
  EXPECT_EQ(FromRgb32(image.pixel(30, 77)), clBlack);
  EXPECT_EQ(FromRgb32(image.pixel(30, 78)), clWhite);
  // With origin (50, 40), the first line covers x 50 to 97, which is 48 pixels. The second runs
  // down column 30 from y 0 to 77, which is 78 pixels. The third lies at pixel y -60 and paints
  // none.
  EXPECT_EQ(Painted(image, clWhite), 48 + 78);
}

TEST_F(Box3D, ALineFromTheClipEdgeAcrossTheBoxIsDrawn) {
  Show(100, 80);
  // From x = -50, the pixel 0 on the left edge, out past the right edge.
  Box.Line({-50, 0, 0}, {1000, 0, 0});
  // And from far outside to a pixel on the top edge.
  Box.Line({0, -1000, 0}, {0, 40, 0});
  const QImage& image = Box.Canvas()->Image();
  // The first line starts at pixel 0 on the left edge and runs to 97; the second starts far below,
  // at pixel y 1040, and fills column 50 up to the top edge.
  EXPECT_EQ(FromRgb32(image.pixel(0, 40)), clBlack);
  EXPECT_EQ(FromRgb32(image.pixel(97, 40)), clBlack);
  EXPECT_EQ(FromRgb32(image.pixel(50, 78)), clBlack);
  EXPECT_EQ(FromRgb32(image.pixel(50, 1)), clBlack);
}

TEST_F(Box3D, SegmentCrossings) {
  Show(100, 100);
  TPoint out;
  // ss returns whether two segments cross and writes the crossing: the diagonals of a 10 square
  // meet at (5, 5).
  EXPECT_TRUE(Box.ss(&out, {0, 0}, {10, 10}, {0, 10}, {10, 0}));
  EXPECT_EQ(out, TPoint(5, 5));
  // Touching at an end counts as a crossing.
  EXPECT_TRUE(Box.ss(&out, {0, 0}, {10, 0}, {10, -5}, {10, 5}));
  EXPECT_EQ(out, TPoint(10, 0));
  // Parallel segments, overlapping segments on one line, or a segment stopping short of the other
  // give false.
  EXPECT_FALSE(Box.ss(&out, {0, 0}, {10, 0}, {0, 1}, {10, 1}));
  EXPECT_FALSE(Box.ss(&out, {0, 0}, {10, 0}, {2, 0}, {5, 0}));
  EXPECT_FALSE(Box.ss(&out, {0, 0}, {10, 0}, {11, -5}, {11, 5}));
  // For a 100-pixel box, x 98 is inside the clip area, while 99 and -1 are not.
  EXPECT_TRUE(Box.IsClip(98, 1));
  EXPECT_FALSE(Box.IsClip(99, 1));
  EXPECT_FALSE(Box.IsClip(-1, 0));
}

TEST_F(Box3D, ZoomStepsAndTheirBounds) {
  Show(200, 100);
  Box.SetScall(2800);
  // From 2800 a step up stops at the upper bound 3000 and stays there; at 0.0001 a step down
  // changes nothing.
  Box.Zoomup();
  EXPECT_EQ(Box.Scall, 3000);
  Box.Zoomup();
  EXPECT_EQ(Box.Scall, 3000);
  Box.SetScall(0.0001);
  Box.Zoomdown();
  EXPECT_EQ(Box.Scall, 0.0001);

  Box.Init();
  Box.SetOrigin(TPoint(40, 30));
  Box.SetOffset(TPoint(10, 0));
  Box.SetScallLenge(2);
  // After SetScallLenge(2), one Zoomup takes scale 1 to 2 and folds Offset into Origin.
  Box.Zoomup();
  EXPECT_EQ(Box.Scall, 2);
  EXPECT_EQ(Box.Offset, TPoint(0, 0));
  // (100 - 50) / 1 = 50 units right of the origin stay under the centre: 100 - 50 * 2.
  EXPECT_EQ(Box.Origin, TPoint(0, 10));
  // y follows the same rule, 50 - (50 - 30) * 2 = 10; Zoomdown back to scale 1 puts the origin at
  // 100 - 50 = 50 and 50 - 20 = 30.
  Box.Zoomdown();
  EXPECT_EQ(Box.Scall, 1);
  EXPECT_EQ(Box.Origin, TPoint(50, 30));
}

TEST_F(Box3D, EachMouseEventReachesTheHandlerOnce) {
  Show(200, 100);
  std::vector<std::string> log;
  Box.OnMouseDown = [&](QObject*, TMouseButton, TShiftState, int, int) { log.push_back("down"); };
  Box.OnMouseMove = [&](QObject*, TShiftState, int, int) { log.push_back("move"); };
  Box.OnMouseUp = [&](QObject*, TMouseButton, TShiftState, int, int) { log.push_back("up"); };
  // The box's own mouse handling must not add a second call to any handler.
  Send(QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, {10, 10});
  Send(QEvent::MouseMove, Qt::NoButton, Qt::RightButton, {20, 20});
  Send(QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, {20, 20});
  EXPECT_EQ(log, (std::vector<std::string>{"down", "move", "up"}));
}

TEST_F(Box3D, DraggingTheOtherButtonZoomsToTheBand) {
  Show(200, 100);
  // With the right button as the use button, a left drag draws the band.
  Box.SetButton(mbRight);
  const QImage before = Box.Canvas()->Image().copy();
  Send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {20, 10});
  EXPECT_TRUE(Box.BandActive);
  Send(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, {70, 30});
  // The outline changes the image during the drag, and the pen mode is pmCopy again once it is
  // drawn.
  EXPECT_NE(Box.Canvas()->Image(), before);
  EXPECT_EQ(Box.Canvas()->Pen.Mode, pmCopy);
  Send(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, {70, 30});
  // 50 by 20 pixels: the width decides, 200 / 50 = 4.
  EXPECT_EQ(Box.Scall, 4);
  // The new origin puts the band's top-left corner (20, 10) at pixel (0, 0): 320 + (20 - 100) * 4
  // = 0.
  EXPECT_EQ(Box.Origin, TPoint(-(20 - 100) * 4, -(10 - 50) * 4));
  EXPECT_EQ(Box.Offset, TPoint(0, 0));
  EXPECT_FALSE(Box.BandActive);
}

TEST_F(Box3D, PressingUseButtonCancelsTheBand) {
  Show(200, 100);
  Box.SetButton(mbRight);
  const QImage before = Box.Canvas()->Image().copy();
  Send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {20, 10});
  Send(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, {70, 30});
  // Pressing the use button during a band cancels it and erases the outline, so the later releases
  // zoom nothing.
  Send(QEvent::MouseButtonPress, Qt::RightButton, Qt::LeftButton | Qt::RightButton, {70, 30});
  EXPECT_FALSE(Box.BandActive);
  EXPECT_EQ(Box.Canvas()->Image(), before);
  Send(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::RightButton, {70, 30});
  Send(QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, {70, 30});
  EXPECT_EQ(Box.Scall, 1);
}

TEST_F(Box3D, ReleasingTheButtonBeforeTheMoveEndsTheBand) {
  Show(200, 100);
  const QImage before = Box.Canvas()->Image().copy();
  Box.MRectStart(mbRight, 20, 10);
  // A move with no button held ends the band and erases its outline.
  Box.MRect({ssRight}, 40, 40);
  Box.MRect({}, 60, 50);
  EXPECT_FALSE(Box.BandActive);
  EXPECT_EQ(Box.Canvas()->Image(), before);
}

TEST_F(Box3D, AZeroSizedBandLeavesItsOutlineAndDoesNotZoom) {
  Show(200, 100);
  const QImage before = Box.Canvas()->Image().copy();
  Box.MRectStart(mbRight, 20, 10);
  Box.MRect({ssRight}, 20, 60);
  // The band has no width, so release does not zoom and the origin stays at the centre, yet the
  // outline drawn on the move remains.
  Box.MRectEnd(mbRight, 20, 60);
  EXPECT_EQ(Box.Scall, 1);
  EXPECT_EQ(Box.Origin, TPoint(100, 50));
  EXPECT_NE(Box.Canvas()->Image(), before);
}

TEST_F(Box3D, TheLongerSideOfTheBandDecidesTheZoom) {
  Show(200, 100);
  // Up and to the left: 10 wide, 40 high; the height decides, 100 / 40 = 2.
  Box.MRectStart(mbRight, 150, 90);
  Box.MRectEnd(mbRight, 140, 50);
  EXPECT_EQ(Box.Scall, 2);
  // The band's top-left (140, 50) again goes to pixel (0, 0).
  EXPECT_EQ(Box.Origin, TPoint(-(140 - 100) * 2, -(50 - 50) * 2));
}

TEST_F(Box3D, ABandLargerThanTheBoxNeverZoomsToZero) {
  Show(200, 100);
  Box.MRectStart(mbRight, -100, 10);
  Box.MRectEnd(mbRight, 300, 20);
  // A 400-pixel band is wider than the box, so the factor stays 1 rather than 0, yet its corner
  // (-100, 10) still moves to the top left, giving origin (200, 40).
  EXPECT_EQ(Box.Scall, 1);
  EXPECT_EQ(Box.Origin, TPoint(200, 40));
  // 1 by 1 pixel bands zoom by 100 each, up to the bound.
  for (int i = 0; i < 3; ++i) {
    Box.MRectStart(mbRight, 10, 10);
    Box.MRectEnd(mbRight, 11, 11);
  }
  // 100, then 10000, then the bound 100000 instead of 1000000.
  EXPECT_EQ(Box.Scall, 100000);
}

TEST_F(Box3D, CacheBitmapTakesTheDrawingUntilBilt) {
  Show(60, 40);
  Box.SetCashDraw(true);
  ASSERT_NE(Box.CashBitmap, nullptr);
  EXPECT_EQ(Box.DrawCanvas, Box.CashBitmap->Canvas());
  // With caching on, Cls paints into the bitmap and the window canvas stays white until Bilt
  // copies it across.
  Box.Cls(clRed);
  EXPECT_EQ(Box.Canvas()->GetPixel(10, 10), clWhite);
  Box.Bilt();
  EXPECT_EQ(Box.Canvas()->GetPixel(10, 10), clRed);
  Box.resize(80, 50);
  EXPECT_EQ(Box.CashBitmap->Width(), 80);
  EXPECT_EQ(Box.CashBitmap->Height(), 50);
  // Turning caching off frees the bitmap and sends drawing to the window canvas again.
  Box.SetCashDraw(false);
  EXPECT_EQ(Box.CashBitmap, nullptr);
  EXPECT_EQ(Box.DrawCanvas, Box.Canvas());
}

}  // namespace
