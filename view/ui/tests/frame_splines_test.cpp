// Spline curves built and drawn by the drawing frame on an off-screen surface.
#include <gtest/gtest.h>

#include <cmath>

#include "curves/ipol_build.h"
#include "view_test_support.h"

namespace {

// One pixel per millimetre and a white background, set before the frame takes its scales.
bool UseSplineSettings() {
  SysSetting.DisplayScall = 1;
  SysSetting.bkgrand = clWhite;
  return true;
}

class FrameSplines : public testing::Test {
 protected:
  FrameSplines() { F.Box()->DrawCanvas->Pen.Color = clBlack; }
  QPoint PixelOf(double x, double y) const {
    TPoint pixel;
    F.Box()->GetDispPoint(LPoint(x, y), &pixel);
    return QPoint(pixel.x, pixel.y);
  }
  // Ink within r pixels of the world point.
  int InkNear(const QImage& image, double x, double y, int r = 2) const {
    const QPoint p = PixelOf(x, y);
    return CountOtherPixels(image, QRect(p.x() - r, p.y() - r, 2 * r + 1, 2 * r + 1), clWhite);
  }
  QImage Render(const std::function<void()>& draw) { return Rendered(F, draw); }

  ScopedSetting Saved;
  bool Ready = UseSplineSettings();
  FrameFixture F;
};

// Five points from x -150 to 150. Where |x| mod 150 is 0 (x = -150, 0, 150) y is -60; at x = ±75 y
// is 60.
MSpline Wave(int kind) {
  MSpline spline;
  spline.Kind = kind;
  for (double x : {-150.0, -75.0, 0.0, 75.0, 150.0}) {
    spline.Spline::Points.Add(LPoint(x, std::fmod(std::fabs(x), 150.0) == 0 ? -60 : 60));
  }
  return spline;
}

// A cached curve of ready-made pieces: a clockwise piece from (40, 0) round to (0, 40).
MSpline Pieces(int kind) {
  MSpline spline;
  spline.Kind = kind;
  CIRCLE piece;
  CircleFromXY(&piece, 0, 0, 40, 1);
  piece.Ps = LPoint(40, 0);
  piece.Pe = LPoint(0, 40);
  // A negative R marks the piece clockwise.
  piece.R = -40;
  piece.Arc = 1;
  spline.Arcs.Add(piece);
  // Ready 1 makes the drawer use the given pieces instead of building new ones.
  spline.Points.Ready = 1;
  return spline;
}

// Kind 1 is built on the first draw at a pitch of one pixel, one unit at this scale, so the curve
// over 300 units of x needs more than 300 points.
TEST_F(FrameSplines, SplineIsBuiltAtOnePixelAndDrawnThroughItsPoints) {
  MSpline spline = Wave(1);
  const QImage image = Render([&] { F.Frame.DrawMSpline(&spline); });
  EXPECT_EQ(spline.Points.Ready, 1);
  ASSERT_GT(spline.Points.Count, 300);
  for (int i = 1; i < spline.Points.Count; ++i) {
    const LPoint& a = spline.Points.Data[i - 1];
    const LPoint& b = spline.Points.Data[i];
    EXPECT_LE(std::hypot(b.x - a.x, b.y - a.y), 1.0 + 1e-8);
  }
  for (int i = 0; i < 5; ++i) {
    const LPoint& p = spline.Spline::Points.Data[i];
    EXPECT_GT(InkNear(image, p.x, p.y), 0) << i;
  }
  // The curve passes through (0, -60), so nothing lies within 10 pixels of the origin.
  EXPECT_EQ(InkNear(image, 0, 0, 10), 0);
}

// Once built, zooming in draws the same points until the spline's data change.
TEST_F(FrameSplines, ZoomingInKeepsTheBuiltPoints) {
  MSpline spline = Wave(1);
  Render([&] { F.Frame.DrawMSpline(&spline); });
  const int count = spline.Points.Count;
  // Ten times the zoom. The points are kept while Ready stays 1; clearing Ready rebuilds them at
  // the finer pitch.
  F.Frame.DrawBox1->SetScall(10);
  Render([&] { F.Frame.DrawMSpline(&spline); });
  EXPECT_EQ(spline.Points.Count, count);
  spline.Points.Ready = 0;
  Render([&] { F.Frame.DrawMSpline(&spline); });
  EXPECT_GT(spline.Points.Count, 5 * count);
}

// However far the view zooms in, the pitch floor keeps the point count bounded.
TEST_F(FrameSplines, ExtremeZoomGivesABoundedCurve) {
  MSpline spline = Wave(3);
  F.Frame.DrawBox1->SetScall(1e9);
  // Builds the curve without drawing it.
  F.Frame.RefreshSplineCurve(&spline);
  EXPECT_EQ(spline.Points.Ready, 1);
  EXPECT_LE(spline.Points.Count, kMaxDrawnSplinePoints + 1);
}

// Clockwise from (40, 0) to (0, 40) passes (0, -40) and (-40, 0). The short quarter through
// (28.28, 28.28), radius 40 at 45 degrees, stays empty.
TEST_F(FrameSplines, ClockwisePieceRunsFromItsEndCounterClockwise) {
  MSpline spline = Pieces(7);
  const QImage image = Render([&] { F.Frame.DrawMSpline(&spline); });
  EXPECT_GT(InkNear(image, 0, -40), 0);
  EXPECT_GT(InkNear(image, -40, 0), 0);
  EXPECT_EQ(InkNear(image, 28.28, 28.28), 0);
}

TEST_F(FrameSplines, SplineArcKindsMarkWherePiecesStart) {
  MSpline plain = Pieces(7);
  MSpline marked = Pieces(8);
  const QImage without = Render([&] { F.Frame.DrawMSpline(&plain); });
  const QImage with = Render([&] { F.Frame.DrawMSpline(&marked); });
  // Kind 8 adds ink where the piece starts, at (40, 0), and nothing where it ends.
  EXPECT_GT(InkNear(with, 40, 0, 3), InkNear(without, 40, 0, 3));
  EXPECT_EQ(InkNear(with, 0, 40, 3), InkNear(without, 0, 40, 3));
}

TEST_F(FrameSplines, ArcKindsDrawTheirFittedPieces) {
  // Kind 9 fits arcs within these tolerances; the wave yields more than 4 pieces.
  MSpline spline = Wave(9);
  spline.LineTol = 0.01;
  spline.ArcTol = 0.5;
  const QImage image = Render([&] { F.Frame.DrawMSpline(&spline); });
  EXPECT_EQ(spline.Points.Ready, 1);
  EXPECT_GT(spline.Arcs.Count, 4);
  for (int i = 0; i < 5; ++i) {
    const LPoint& p = spline.Spline::Points.Data[i];
    EXPECT_GT(InkNear(image, p.x, p.y), 0) << i;
  }
}

TEST_F(FrameSplines, UnknownKindBuildsAndDrawsNothing) {
  // Kinds 12 and -1 both leave the points empty and not ready.
  for (int kind : {12, -1}) {
    MSpline spline = Wave(kind);
    const QImage image = Render([&] { F.Frame.DrawMSpline(&spline); });
    EXPECT_EQ(spline.Points.Count, 0);
    EXPECT_EQ(spline.Points.Ready, 0);
    EXPECT_EQ(CountOtherPixels(image, image.rect(), clWhite), 0) << kind;
  }
}

// A group draws its splines through working copies: the document's spline stays unbuilt.
TEST_F(FrameSplines, GroupDrawsItsSplinesOnTheLayer) {
  MGroup group;
  MSpline spline = Wave(1);
  spline.Layer = 3;
  group.Splines.Add(spline);
  // Key 3 matches the spline's layer, and (75, 60) is one of its points; key 4 draws nothing.
  const QImage drawn = Render([&] { F.Frame.DrawGroup(&group, 3); });
  EXPECT_GT(InkNear(drawn, 75, 60), 0);
  EXPECT_EQ(group.Splines.Data[0].Points.Ready, 0);
  const QImage hidden = Render([&] { F.Frame.DrawGroup(&group, 4); });
  EXPECT_EQ(CountOtherPixels(hidden, hidden.rect(), clWhite), 0);
}

}  // namespace
