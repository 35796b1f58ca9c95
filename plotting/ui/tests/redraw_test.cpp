// The path tab's picture: what each path mode draws, in which colour.
#include <QToolButton>

#include "contours/edge_root_queries.h"
#include "drawing_fixtures.h"
#include "path_tab_fixture.h"
#include "test_support_ui/pixel_counts.h"
#include "view/draw_frame.h"

namespace {

// The colour the tests expect for drawn blocks other than rapids, for the tool band and for the
// held line.
const TColor kBuffer = 0xFF0000;

class Redraw : public PathTab {
 protected:
  // This start point is drawn in red in trim mode; the first test checks within 2 of (180, -180).
  Redraw() { Now.StarPoint = Pt(180, -180, "start"); }
  // Each check reads the frame's image, so every change of state must be followed by a redraw
  // before ColourAt or CountNear.
  void Redrawn() { Frame.DrawAll(0); }
  // The closed square -50..50 of four drawing lines, counter-clockwise.
  IEdgeRoot Square() {
    // The drawing lines must exist in Cal, because the edge root only refers to them: corner i
    // goes with the triple {1, i, 0}.
    AddPolygon(Cal, {{-50, -50}, {50, -50}, {50, 50}, {-50, 50}});
    IEdgeRoot root;
    const double corners[][2] = {{-50, -50}, {50, -50}, {50, 50}, {-50, 50}};
    for (int i = 0; i < 4; ++i) {
      root.Append(Pt(corners[i][0], corners[i][1]), {1, i, 0});
    }
    // This corner order runs counter-clockwise, and EdgeRootDirection returns 1 for it in the
    // picked-loop test.
    root.Closed = 1;
    return root;
  }
};

TEST_F(Redraw, TrimModeDrawsRapidsRedAndOtherBlocksInTheBufferColour) {
  AddBlock(Straight(-200, 100, -100, 100), "G1a");
  TRIMLINE rapid = Straight(-100, 100, 0, 100);
  rapid.G = kRapidMotion;
  AddBlock(rapid, "G0b");
  AddBlock(Straight(0, 100, 100, 100), "G1c");
  TRIMLINE follow = Straight(0, 150, 100, 150);
  follow.G = kFollowSplineForward;
  AddBlock(follow, "G6d");
  // The arc's end equals its start, so it is drawn whole: both checked points, (200, -150) and
  // (100, -150), lie 50 from (150, -150).
  AddBlock(ArcElement(150, -100, 150, -100, 150, -150, 50, kClockwiseArc), "G2e");
  Stock.AddTrimLine(Straight(-200, -200, -100, -200));
  Offset.AddTrimLine(Straight(-200, -220, -100, -220));
  Bind();
  Redrawn();
  EXPECT_EQ(ColourAt(-150, 100), kBuffer);
  EXPECT_EQ(ColourAt(-50, 100), clRed);
  EXPECT_EQ(ColourAt(50, 100), kBuffer);
  // The spline-following block (kFollowSplineForward) gets no pixels anywhere within 3 of its
  // midpoint.
  EXPECT_EQ(CountNear(50, 150, 3, kBuffer), 0);
  EXPECT_GT(CountNear(200, -150, 1, kBuffer), 0);  // an arc that ends where it starts is whole
  EXPECT_GT(CountNear(100, -150, 1, kBuffer), 0);
  EXPECT_EQ(ColourAt(-150, -200), clYellow);
  EXPECT_EQ(ColourAt(-150, -220), clLime);
  EXPECT_GT(CountNear(180, -180, 2, clRed), 0);  // the start point
}

TEST_F(Redraw, GeometryModeDrawsNoBlocks) {
  AddBlock(Straight(-200, 100, -100, 100), "G1a");
  Bind();
  // The mode is changed after Bind, and it still takes effect at the next redraw.
  Now.Mode = PlotModeGeometry;
  Redrawn();
  EXPECT_EQ(CountNear(-150, 100, 2, kBuffer), 0);
}

TEST_F(Redraw, AraModeDrawsTheToolBandBetweenPoints) {
  Bind();
  Now.Mode = PlotModeAra;
  Now.Points.Add(Pt(-100, 0, "a"));
  Now.Points.Add(Pt(100, 0, "b"));
  Frame.ToolRadius = 20;
  Stock.AddTrimLine(Straight(-200, -200, -100, -200));
  Redrawn();
  // With points at y 0 and radius 20, the band's edges at y 20 and -20 and its centre line are
  // drawn, while (30, 10) between them stays white.
  for (double y : {20.0, 0.0, -20.0}) {
    EXPECT_EQ(ColourAt(30, y), kBuffer) << y;
  }
  EXPECT_EQ(ColourAt(30, 10), clWhite);
  // (-100, 20) lies one radius above point a, and (120, 0) one radius right of point b, on their
  // tool circles.
  EXPECT_GT(CountNear(-100, 20, 1, kBuffer), 0);  // the tool circle at a point
  EXPECT_GT(CountNear(120, 0, 1, kBuffer), 0);
  EXPECT_EQ(ColourAt(-150, -200), clYellow);
}

TEST_F(Redraw, ATwoPickToolShowsOnlyTheDrawingAndItsFirstPick) {
  AddSegment(Cal, -200, 180, 200, 180, "s");
  AddBlock(Straight(-200, 100, -100, 100), "G1a");
  Bind();
  Frame.Picks.MarkPoints.Add(Pt(-50, -50));
  // With the two-pick line tool checked, only the drawing (silver) is shown, and both the blocks
  // and the mark are hidden.
  Frame.PointMakeLineSS->setChecked(true);
  Redrawn();
  EXPECT_EQ(ColourAt(30, 180), clSilver);
  EXPECT_EQ(CountNear(-150, 100, 2, kBuffer), 0);
  EXPECT_EQ(CountNear(-50, -50, 2, clRed), 0);

  // Once one pick is held, the held line at y 60 is drawn in kBuffer.
  Frame.PickCount = 1;
  Frame.FirstPickKind = 1;
  LineFromPoints(&Frame.HeldLine, Pt(-200, 60), Pt(200, 60), 1);
  Frame.HeldLine.Segment = 1;
  Redrawn();
  EXPECT_EQ(ColourAt(30, 60), kBuffer);
}

TEST_F(Redraw, MarksAndHiddenEntities) {
  AddSegment(Cal, -200, 180, 200, 180, "shown");
  AddSegment(Cal, -200, 160, 200, 160, "hidden");
  // An entity with Visible 0 gets no pixels: (30, 160) stays white.
  Cal.Lines.Data[1].Visible = 0;
  Bind();
  Frame.Picks.MarkPoints.Add(Pt(-50, -50));
  Redrawn();
  EXPECT_EQ(ColourAt(30, 180), clSilver);
  EXPECT_EQ(ColourAt(30, 160), clWhite);
  EXPECT_GT(CountNear(-50, -50, 1, clRed), 0);
}

TEST_F(Redraw, TheRedrawLeavesTheTextRecordAsItWas) {
  MText text;
  text.x = -100;
  text.y = -100;
  text.Height = 10;
  CopyField(text.Text, "AB");
  CopyField(text.AltText, "CD");
  Cal.Texts.Add(text);
  Bind();
  Redrawn();
  // Drawing the text does put silver pixels in the image, yet Length of the stored record still
  // reads 1.0 afterwards.
  EXPECT_EQ(Cal.Texts.Data[0].Length, 1.0);
  EXPECT_GT(CountPixels(Image(), Image().rect(), clSilver), 0);
}

TEST_F(Redraw, PickedLoopsInTheirDirectionColourFilledOnRequest) {
  const IEdgeRoot square = Square();
  ASSERT_EQ(EdgeRootDirection(square, Cal), 1);
  IEdgeRoot reversed;
  ReverseEdgeRoot(square, reversed);
  Bind();
  Frame.Picks.EdgeRoots.Roots.Add(square);
  Redrawn();
  // (20, -50) lies on the bottom edge; the picked loop's colour follows its direction, purple for
  // direction 1 and lime reversed.
  EXPECT_EQ(ColourAt(20, -50), clPurple);
  EXPECT_EQ(ColourAt(10, 10), clWhite);

  Frame.Picks.EdgeRoots.Roots.Data[0] = reversed;
  Redrawn();
  EXPECT_EQ(ColourAt(20, -50), clLime);

  // Fill on request: the inside (10, 10) turns silver, and (60, 10) outside the square stays
  // white.
  Frame.ShowEdgeRoots(Frame.Picks.EdgeRoots, 0, true);
  EXPECT_EQ(ColourAt(10, 10), clSilver);
  EXPECT_EQ(ColourAt(60, 10), clWhite);
  // With one loop picked, the indices 5 and -2 leave the earlier fill as it was.
  Frame.ShowEdgeRoots(Frame.Picks.EdgeRoots, 5, true);
  Frame.ShowEdgeRoots(Frame.Picks.EdgeRoots, -2, true);
  EXPECT_EQ(ColourAt(10, 10), clSilver);
}

// The outline of a loop that runs out of the view is open in the view's clip margin; the fill
// stays inside all the same.
TEST_F(Redraw, TheFillOfALoopLargerThanTheViewStaysInside) {
  // The loop runs 2000 above and below the view, yet only the strip -50..50 in x is filled.
  AddPolygon(Cal, {{50, -2000}, {50, 2000}, {-50, 2000}, {-50, -2000}});
  IEdgeRoot tall;
  const double corners[][2] = {{50, -2000}, {50, 2000}, {-50, 2000}, {-50, -2000}};
  for (int i = 0; i < 4; ++i) {
    tall.Append(Pt(corners[i][0], corners[i][1]), {1, i, 0});
  }
  tall.Closed = 1;
  Bind();
  Frame.Picks.EdgeRoots.Roots.Add(tall);
  Frame.ShowEdgeRoots(Frame.Picks.EdgeRoots, 0, true);
  EXPECT_EQ(ColourAt(20, 100), clSilver);
  EXPECT_EQ(ColourAt(100, 100), clWhite);
  EXPECT_EQ(ColourAt(-100, -100), clWhite);
}

TEST_F(Redraw, AWholeCircleLoopIsFilledFromItsCentre) {
  AddCircle(Cal, -100, 0, 30, "ring");
  IEdgeRoot ring;
  // One element, the whole circle, starting at (-70, 0), its point one radius right of the centre
  // (-100, 0).
  ring.Append(Pt(-70, 0), {2, 0, 0});
  ring.Closed = 1;
  Bind();
  Frame.Picks.EdgeRoots.Roots.Add(ring);
  Frame.ShowEdgeRoots(Frame.Picks.EdgeRoots, 0, true);
  // 15 from the centre is inside the radius of 30, and 40 is outside it.
  EXPECT_EQ(ColourAt(-100, 15), clSilver);
  EXPECT_EQ(ColourAt(-100, 40), clWhite);
}

TEST_F(Redraw, AProposedBlockIsShownInAqua) {
  Bind();
  Frame.ShowTrimLine(Straight(-100, -120, 100, -120));
  EXPECT_EQ(ColourAt(30, -120), clAqua);
  TrimRoots loops;
  loops.Loops.Add(PolygonLoop({{-150, -150}, {-120, -150}, {-120, -130}}));
  // Showing trim roots replaces the proposed line, which turns white; (-135, -150), the middle of
  // the loop's first side, is aqua.
  Frame.ShowTrimRoots(loops, 0);
  EXPECT_EQ(ColourAt(30, -120), clWhite);
  EXPECT_EQ(ColourAt(-135, -150), clAqua);
}

}  // namespace
