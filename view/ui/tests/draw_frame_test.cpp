// The drawing frame: set-up, zoom, canvas state, output modes, pan and background.
#include "view/draw_frame.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

#include "view_test_support.h"

namespace {

// Settings of these tests: one pixel per millimetre and colours easy to find.
bool UseTestSettings() {
  SysSetting.DisplayScall = 1;
  SysSetting.PrinterScall = 14.158;
  SysSetting.scallleng = 1.25;
  SysSetting.matorix = 10;
  SysSetting.org = clRed;
  SysSetting.gage = clAqua;
  SysSetting.bkgrand = clWhite;
  // The returned value only exists to initialise the fixture's Ready member.
  return true;
}

class DrawFrame : public testing::Test {
 protected:
  TDrawBox* Box() const { return F.Box(); }
  TDrowPanel* Panel() const { return F.Frame.DrawBox1; }
  // Pixel where the world origin shows: Origin shifted by Offset, as DrawOrgLine places its cross.
  TPoint OriginPixel() const {
    return TPoint(Box()->Origin.x + Box()->Offset.x, Box()->Origin.y + Box()->Offset.y);
  }

  ScopedSetting Saved;
  // Members are built in declaration order. Saved comes first, then Ready applies the test
  // settings, then F builds the frame, so the frame exists only under the test settings.
  bool Ready = UseTestSettings();
  FrameFixture F;
};

TEST(DrawFrameCreation, PanelStartsWithTheFrameDesign) {
  TDrawFrame frame;
  // A frame built without any setting applied shows its design values: panel ranges, zoom step
  // 1.2, left button, cache on, and output mode 0.
  EXPECT_EQ(frame.size(), QSize(591, 318));
  EXPECT_EQ(frame.DrawBox1->GetXMin(), -1000);
  EXPECT_EQ(frame.DrawBox1->GetYMax(), 1000);
  EXPECT_EQ(frame.DrawBox1->GetScallLenge(), 1.2);
  EXPECT_TRUE(frame.DrawBox1->GetMouseUse());
  EXPECT_EQ(frame.DrawBox1->GetButton(), mbLeft);
  EXPECT_TRUE(frame.DrawBox1->GetCashDraw());
  EXPECT_EQ(frame.OutputMode, 0);
  ASSERT_NE(frame.WorldCanvas, nullptr);
  EXPECT_EQ(frame.CurrentCanvas(), frame.DrawBox1->DrawBox->CashBitmap->Canvas());
}

TEST(DrawFrameCreation, HostSwitchingTheCacheOffLeavesNoStaleCanvas) {
  TDrawFrame frame;
  // Once the host turns the cache off, CurrentCanvas follows to the box's canvas, and
  // SaveCanvasState reads the pen width from that canvas rather than from the released cache.
  frame.DrawBox1->SetCashDraw(false);
  EXPECT_EQ(frame.CurrentCanvas(), frame.DrawBox1->DrawBox->Canvas());
  frame.CurrentCanvas()->Pen.Width = 3;
  frame.SaveCanvasState();
  EXPECT_EQ(frame.SavedPenWidth, 3);
}

TEST_F(DrawFrame, InitTakesTheSettingsAndResetsTheView) {
  Panel()->SetButton(mbLeft);
  F.Frame.ZoomIn();
  F.Frame.ZoomIn();
  Box()->SetOffset(TPoint(4, 5));
  // After two zoom steps, a new button and an offset, InitDrawFrame puts the zoom back to 1,
  // centres the origin, clears the offset and switches to the right button. It takes the display,
  // printer and step values from SysSetting. The world canvas is 2000 pixels larger than the frame
  // each way, with its origin at its centre.
  F.Frame.InitDrawFrame();
  EXPECT_EQ(Panel()->GetScall(), 1.0);
  EXPECT_EQ(Box()->Origin, TPoint(Box()->width() / 2, Box()->height() / 2));
  EXPECT_EQ(Box()->Offset, TPoint(0, 0));
  EXPECT_EQ(Panel()->GetButton(), mbRight);
  EXPECT_EQ(Panel()->GetDScall(), 1);
  EXPECT_EQ(Panel()->GetPScall(), 14.158);
  EXPECT_EQ(Panel()->GetScallLenge(), 1.25);
  const TRealCanvas& world = *F.Frame.WorldCanvas;
  EXPECT_EQ(world.SurfaceWidth, F.Frame.width() + 2000);
  EXPECT_EQ(world.SurfaceHeight, F.Frame.height() + 2000);
  EXPECT_EQ(world.Origin, TPoint(world.SurfaceWidth / 2, world.SurfaceHeight / 2));
  EXPECT_EQ(world.DispScall, 1);
}

TEST_F(DrawFrame, WorldCanvasFollowsTheZoomSteps) {
  for (bool in : {true, true, false, true}) {
    in ? F.Frame.ZoomIn() : F.Frame.ZoomOut();
    // In, in, out, in leaves a net two steps: 1.25 × 1.25 = 1.5625.
    EXPECT_EQ(F.Frame.WorldCanvas->Scall, Panel()->GetScall());
  }
  EXPECT_DOUBLE_EQ(Panel()->GetScall(), 1.25 * 1.25);
}

TEST_F(DrawFrame, MiddleDragPansByTheMouseMovement) {
  const TPoint origin = Box()->Origin;
  // The middle-button drag moves from (100, 100) through (130, 90) to (125, 110). The origin
  // follows the total movement, (25, 10), not just the last step.
  SendMouse(Box(), QEvent::MouseButtonPress, Qt::MiddleButton, Qt::MiddleButton, {100, 100});
  SendMouse(Box(), QEvent::MouseMove, Qt::NoButton, Qt::MiddleButton, {130, 90});
  SendMouse(Box(), QEvent::MouseMove, Qt::NoButton, Qt::MiddleButton, {125, 110});
  EXPECT_EQ(Box()->Origin, TPoint(origin.x + 25, origin.y + 10));
  SendMouse(Box(), QEvent::MouseButtonRelease, Qt::MiddleButton, Qt::NoButton, {125, 110});
  // Moving without the middle button neither pans nor takes the position.
  SendMouse(Box(), QEvent::MouseMove, Qt::NoButton, Qt::NoButton, {200, 200});
  EXPECT_EQ(Box()->Origin, TPoint(origin.x + 25, origin.y + 10));
  // The move without the middle button leaves the last position at the release point.
  EXPECT_EQ(F.Frame.LastMouseX, 125);
  EXPECT_EQ(F.Frame.LastMouseY, 110);
}

TEST_F(DrawFrame, DrawersLeaveTheCanvasStateAsTheyFoundIt) {
  TCanvas* canvas = F.Frame.CurrentCanvas();
  canvas->Pen.Color = clGreen;
  canvas->Pen.Width = 2;
  canvas->Pen.Style = psDot;
  canvas->Brush.Color = clYellow;
  canvas->Font.Color = clPurple;
  MCircle circle;
  CircleFromXY(&circle, 0, 0, 30, 1);
  circle.Width = 4;
  circle.LineType = psDash;
  // Each drawer sets its own width, style and colours, but the state found on the canvas is back
  // in place afterwards. RestoreDrawColor instead resets to the default colours.
  F.Frame.DrawMCircle(&circle);
  F.Frame.DrawBackground(7);
  F.Frame.DrawPointLabel(LPoint(5, 5), "p1");
  EXPECT_EQ(canvas->Pen.Color, clGreen);
  EXPECT_EQ(canvas->Pen.Width, 2);
  EXPECT_EQ(canvas->Pen.Style, psDot);
  EXPECT_EQ(canvas->Brush.Color, clYellow);
  EXPECT_EQ(canvas->Font.Color, clPurple);
  F.Frame.RestoreDrawColor();
  EXPECT_EQ(canvas->Pen.Color, clBlack);
  EXPECT_EQ(canvas->Brush.Color, clWhite);
  EXPECT_EQ(canvas->Font.Color, clBlack);
}

TEST_F(DrawFrame, OutputModeOneDrawsOnTheWorldCanvas) {
  TRealCanvas& world = *F.Frame.WorldCanvas;
  EXPECT_FALSE(world.Drawn);
  // Mode 1 marks the world canvas as drawn and sends drawing to its bitmap.
  F.Frame.SetOutputMode(1);
  EXPECT_TRUE(world.Drawn);
  EXPECT_EQ(F.Frame.CurrentCanvas(), world.Bitmap->Canvas());
  F.Frame.Line(LPoint(0, 0), LPoint(100, 0));
  F.Frame.SetOutputMode(0);
  EXPECT_EQ(F.Frame.CurrentCanvas(), Box()->DrawCanvas);
  // The 100-unit line reached the bitmap as 100 pixels from the world canvas's origin, and the
  // screen image stayed blank.
  EXPECT_EQ(CountOtherPixels(F.Image(), F.Image().rect(), clWhite), 0);
  const QImage& bitmap = world.Bitmap->Canvas()->Image();
  EXPECT_EQ(CountOtherPixels(bitmap, QRect(world.Origin.x, world.Origin.y, 100, 1), clWhite), 100);
}

TEST_F(DrawFrame, BackgroundShowsGridOriginLinesAndAxisSign) {
  // Flags 7 is 1 | 2 | 4: grid, origin lines and axis sign.
  F.Frame.DrawBackground(7);
  const QImage& image = F.Image();
  const TPoint o = OriginPixel();
  EXPECT_EQ(PixelAt(image, o.x, 20), clRed);
  EXPECT_EQ(PixelAt(image, 80, o.y), clRed);
  // Grid lines every 10 pixels from the origin.
  EXPECT_EQ(PixelAt(image, o.x + 10, o.y + 37), clAqua);
  EXPECT_EQ(PixelAt(image, o.x - 40, o.y + 37), clAqua);
  EXPECT_EQ(PixelAt(image, o.x + 37, o.y - 30), clAqua);
  EXPECT_EQ(PixelAt(image, o.x + 5, o.y + 37), clWhite);
  // The axis sign's upright and foot.
  EXPECT_EQ(PixelAt(image, 11, 45), clAqua);
  EXPECT_EQ(PixelAt(image, 20, 55), clAqua);
}

TEST_F(DrawFrame, BackgroundFlagsChooseItsParts) {
  const struct {
    unsigned char flags;
    bool grid;
    bool origin;
    bool sign;
  } cases[] = {{0, false, false, false},
               // The grid draws its origin lines first and its own line through 0 over them.
               {1, true, false, false},
               {2, false, true, false},
               {4, false, false, true},
               {3, true, true, false}};
  for (const auto& c : cases) {
    // F.Clear before each case keeps one case's parts from showing in the next.
    F.Clear();
    F.Frame.DrawBackground(c.flags);
    const QImage& image = F.Image();
    const TPoint o = OriginPixel();
    EXPECT_EQ(PixelAt(image, o.x + 10, o.y + 37) == clAqua, c.grid) << int(c.flags);
    EXPECT_EQ(PixelAt(image, o.x, o.y + 37) == clRed, c.origin) << int(c.flags);
    EXPECT_EQ(PixelAt(image, 11, 45) == clAqua, c.sign) << int(c.flags);
  }
}

TEST_F(DrawFrame, GridIsLeftOutWhenItsLinesWouldLieCloserThanTwoPixels) {
  // The grid spacing in pixels is pitch × zoom × DispScall: 1 × 2.0 × 1 = 2 pixels is drawn, while
  // 1.99 is under two pixels and is left out. The origin lines are drawn either way, red where the
  // grid is missing.
  SysSetting.matorix = 1;
  const struct {
    double zoom;
    bool grid;
  } cases[] = {{2.0, true}, {1.99, false}, {1.0, false}, {0.0001, false}};
  for (const auto& c : cases) {
    F.Clear();
    Panel()->SetScall(c.zoom);
    F.Frame.DrawGrid();
    const QImage& image = F.Image();
    const int gage = CountPixels(image, image.rect(), clAqua);
    EXPECT_EQ(gage > 0, c.grid) << c.zoom;
    const TPoint o = OriginPixel();
    EXPECT_EQ(PixelAt(image, o.x, 5), c.grid ? clAqua : clRed) << c.zoom;
  }
  // The last case left no grid, so the column two pixels right of the origin line is still
  // background.
  EXPECT_EQ(PixelAt(F.Image(), OriginPixel().x + 2, 7), clWhite);
}

// The grid is its origin lines and one unbounded line per pitch from the view's top-left corner,
// right and down, each drawn as DrawMLine draws it, whatever the zoom, pitch and view position.
TEST_F(DrawFrame, GridIsItsLinesEachDrawnAsALine) {
  const struct {
    double zoom;
    double pitch;
    TPoint shift;
  } views[] = {{1, 10, {0, 0}}, {2.5, 7, {13, -21}}, {0.37, 13.3, {-170, 95}}, {3, 1, {1, 1}}};
  for (const auto& v : views) {
    SysSetting.matorix = v.pitch;
    Panel()->SetScall(v.zoom);
    Box()->SetOrigin(TPoint(200 + v.shift.x, 150 + v.shift.y));
    const QImage grid = Rendered(F, [&] { F.Frame.DrawGrid(); });
    const QImage lines = Rendered(F, [&] {
      Box()->DrawOrgLine(SysSetting.org);
      F.Frame.CurrentCanvas()->Pen.Color = SysSetting.gage;
      LPoint a;
      LPoint b;
      // The world points of the view's top-left and bottom-right corners bound the lines.
      Panel()->GetNowPoint(TPoint(0, 0), &a);
      Panel()->GetNowPoint(TPoint(Panel()->width(), Panel()->height()), &b);
      auto draw = [&](const LPoint& from, const LPoint& to) {
        MLine line;
        LineFromPoints(&line, from, to, 1);
        F.Frame.DrawMLine(&line);
      };
      const double p = v.pitch;
      // floor(|b.x - a.x| / p) + 1 lines, starting at the pitch multiple at or left of the view's
      // left edge.
      for (long long i = 0; i <= (long long)(std::fabs(b.x - a.x) / p); ++i) {
        const double x = std::floor(a.x / p) * p + i * p;
        draw(LPoint(x, a.y), LPoint(x, b.y));
      }
      for (long long i = 0; i <= (long long)(std::fabs(b.y - a.y) / p); ++i) {
        // y steps downward because the top-left corner has the larger world y.
        const double y = std::floor(a.y / p) * p - i * p;
        draw(LPoint(a.x, y), LPoint(b.x, y));
      }
    });
    // QImage equality compares every pixel, so the grid must match the hand-drawn lines exactly.
    EXPECT_EQ(grid, lines) << v.zoom << " " << v.pitch;
    EXPECT_GT(CountPixels(grid, grid.rect(), clAqua), 0);
  }
}

TEST_F(DrawFrame, GridOfPitchZeroIsNoGrid) {
  SysSetting.matorix = 0;
  // With a pitch of 0 there are no aqua lines, but the origin lines are still drawn red.
  F.Frame.DrawGrid();
  EXPECT_EQ(CountPixels(F.Image(), F.Image().rect(), clAqua), 0);
  EXPECT_GT(CountPixels(F.Image(), F.Image().rect(), clRed), 0);
}

}  // namespace
